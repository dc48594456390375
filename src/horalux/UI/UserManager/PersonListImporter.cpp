#include "PersonListImporter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AttUserManagerWidget.h"
#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/AxExcelFunction.h"
#include "PersonListCsv.h"
#include "UI/Common/DepartmentLevels.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {
constexpr int kShownErrors = 5;
constexpr int kMaxLevels = 5;
constexpr uint32_t kCompanyDepartment = 1;
constexpr int kValidityYears = 10;
const QChar kLevelSeparator = QLatin1Char('\\');
const char kDefaultDepartment[] = "Default Department";
const char kNumberTitle[] = "Num";
const char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int kFiveColumns = 5;
constexpr int kListColumns = 12;

// The five-column sheet: number, name, sex, certificate type, certificate number.
enum FiveColumnField {
    FiveNumber = 0,
    FiveName = 1,
    FiveSex = 2,
    FiveCertificateType = 3,
    FiveCertificate = 4
};
constexpr int kOtherCertificate = 4;

enum Field {
    FieldNumber = 0,
    FieldName = 1,
    FieldCard = 2,
    FieldCardType = 3,
    FieldDepartment = 4,
    FieldFinger1Name = 5,
    FieldFinger1Text = 6,
    FieldFinger2Name = 7,
    FieldFinger2Text = 8,
    FieldFinger3Name = 9,
    FieldFinger3Text = 10,
    FieldPicture = 11
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("Horalux::AttUserManagerWidget", text);
}

QString FieldAt(const QStringList& fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}
}  // namespace

PersonListImporter::PersonListImporter(CorvModel::ACSUserDataManager* manager, const QString& photoFolder)
    : m_manager(manager), m_photoFolder(photoFolder)
{
}

QString PersonListImporter::ImportErrorText(const QStringList& errors)
{
    QString text;
    for (int i = 0; i < errors.size(); ++i) {
        text += errors.at(i) + QStringLiteral(";\r\n");
        if (i + 1 == kShownErrors) {
            text += QStringLiteral("......\r\n");
            break;
        }
    }
    if (!errors.isEmpty()) text += QStringLiteral("Total Error Counter:") + QString::number(errors.size());
    return text;
}

void PersonListImporter::AddImportError(const QString& text)
{
    if (!text.isEmpty()) m_errors << text;
}

QString PersonListImporter::PersonText(const char* message, const CorvModel::_PERSON& person,
                                       bool andSoOn) const
{
    // Sheets name the person straight after the message.
    if (andSoOn && m_layout != Layout::Text)
        return QStringLiteral("%1%2(%3)").arg(Tr(message), person.strName, person.strPersonID);
    if (andSoOn)
        return QStringLiteral("%1:%2(%3) %4")
            .arg(Tr(message), person.strName, person.strPersonID, Tr("and so on"));
    return QStringLiteral("%1:%2(%3)").arg(Tr(message), person.strName, person.strPersonID);
}

int PersonListImporter::ImportCsv(const QString& filePath)
{
    m_errors.clear();
    QFile file(filePath);
    if (!m_manager || !file.open(QIODevice::ReadOnly)) {
        AddImportError(Tr("Cannot open file for writing."));
        return 0;
    }
    Begin(filePath, Layout::Text);
    const QList<QStringList> rows = PersonListCsv::ParseRows(QString::fromUtf8(file.readAll()));
    file.close();
    if (rows.isEmpty()) {
        AddImportError(Tr("There are no data to import!"));
        return 0;
    }
    if (rows.first().size() < kMinHeaderFields) {
        AddImportError(Tr("The format of the import file is incorrect!"));
        return 0;
    }
    const int lines = rows.size() - 1;
    if (lines < 1) {
        AddImportError(Tr("There are no data to import!"));
        return 0;
    }
    m_nextCode = m_manager->GetTableAutoIncrementID(0);
    m_hostCount = m_manager->GetAllPersonCount();
    LoadStoredNumbersAndCards();
    for (int i = 1; i < rows.size(); ++i) {
        if (m_batch.size() >= kBatchSize) SendBatch();
        const LineResult result = ReadLine(rows.at(i));
        if (m_progress) m_progress(i, lines);
        if (result == LineResult::LimitReached) break;
    }
    SendBatch();
    return m_stored;
}

void PersonListImporter::Begin(const QString& filePath, Layout layout)
{
    m_errors.clear();
    m_importFolder = QFileInfo(filePath).absolutePath();
    m_layout = layout;
}

QStringList PersonListImporter::SheetRow(const Lumenkit::AxExcelFunction& book, int row, int firstColumn,
                                         int count)
{
    QStringList fields;
    fields.reserve(count);
    for (int c = 0; c < count; ++c) fields << book.GetCellValue(row, firstColumn + c);
    return fields;
}

int PersonListImporter::ImportSheet(const Lumenkit::AxExcelFunction& book, const QString& filePath)
{
    if (!m_manager) return 0;
    const bool fiveColumns = book.GetColumnCout() == kFiveColumns;
    Begin(filePath, fiveColumns ? Layout::SheetFiveColumns : Layout::Sheet);
    // The export writes the number into column 1 under "Num"; other sheets keep column 1 for
    // something else and start at column 2.
    const QString corner = book.GetCellValue(1, 1).trimmed();
    const int firstColumn =
        fiveColumns || corner == QLatin1String(kNumberTitle) || corner == Tr(kNumberTitle) ? 1 : 2;
    const int columns = fiveColumns ? kFiveColumns : kListColumns;
    const int rows = book.GetRowCout();
    m_nextCode = m_manager->GetTableAutoIncrementID(0);
    m_hostCount = m_manager->GetAllPersonCount();
    LoadStoredNumbersAndCards();
    // Row 1 is the header; rows without a text hold no person.
    for (int row = book.NextRow(1); row != 0; row = book.NextRow(row)) {
        if (m_batch.size() >= kBatchSize) SendBatch();
        const LineResult result = ReadLine(SheetRow(book, row, firstColumn, columns));
        if (m_progress) m_progress(row, rows);
        if (result == LineResult::LimitReached) break;
    }
    SendBatch();
    return m_stored;
}

bool PersonListImporter::FillFiveColumnRecord(const QStringList& fields, CorvModel::_PERSON& person)
{
    if (m_nextCode == 0) return false;
    const QString number = FieldAt(fields, FiveNumber);
    bool ok = false;
    const qulonglong value = number.toULongLong(&ok);
    if (!ok || value == 0) return false;
    person.strPersonID = number;
    person.strName = FieldAt(fields, FiveName);
    person.iSex = FieldAt(fields, FiveSex) == QLatin1String("0") ? 0 : 1;
    const QString certificate = FieldAt(fields, FiveCertificateType);
    person.iCertificateType =
        certificate == QLatin1String("0") || certificate == QLatin1String("1") ? 0 : kOtherCertificate;
    person.strCertificateNumber = FieldAt(fields, FiveCertificate);
    return true;
}

PersonListImporter::LineResult PersonListImporter::ReadLine(const QStringList& fields)
{
    CorvModel::_PERSON person;
    const bool fiveColumns = m_layout == Layout::SheetFiveColumns;
    if (!(fiveColumns ? FillFiveColumnRecord(fields, person) : FillRecord(fields, person)))
        return LineResult::Skipped;
    if (m_numbers.contains(person.strPersonID)) {
        AddImportError(PersonText("ID has existted:", person, true));
        return LineResult::Refused;
    }
    const QString card = person.strCardNumber.toUpper();
    if (!card.isEmpty() && m_cards.contains(card)) {
        AddImportError(PersonText("Number of card has existted:", person, true));
        return LineResult::Refused;
    }
    // The persons waiting in the batch count as stored.
    if (m_hostCount + m_batch.size() >= kMaxPersons) {
        AddImportError(Tr("The max count of persons is 20000."));
        return LineResult::LimitReached;
    }
    if (!fiveColumns) {
        QString path = FieldAt(fields, FieldDepartment);
        if (m_layout == Layout::Sheet && path == QLatin1String(kDefaultDepartment)) path.clear();
        person.uDepartmentID = DepartmentOfPath(path);
        if (person.uDepartmentID == 0) {
            AddImportError(PersonText("The department cannot be stored", person, false));
            return LineResult::Refused;
        }
        // Sheets always look for the picture; text lines only when they have the field.
        if (m_layout == Layout::Sheet || fields.size() > FieldPicture)
            CopyPhotoForImport(m_importFolder, FieldAt(fields, FieldPicture), person);
    }
    person.dtValidStart = QDateTime(kwl::Clock::Today(), QTime(0, 0, 0));
    person.dtValidEnd = QDateTime(kwl::Clock::Today().addYears(kValidityYears), QTime(23, 59, 59));
    person.uPersonCode = m_nextCode++;
    m_manager->AddPersonID(person.uPersonCode, person.strCardNumber);
    m_numbers.insert(person.strPersonID);
    if (!card.isEmpty()) m_cards.insert(card);
    m_batch.push_back(person);
    return LineResult::Accepted;
}

bool PersonListImporter::FillRecord(const QStringList& fields, CorvModel::_PERSON& person)
{
    if (m_nextCode == 0) return false;
    // Sheet cells are taken as they are; text fields are trimmed.
    const bool trim = m_layout == Layout::Text;
    const QString number = trim ? FieldAt(fields, FieldNumber).trimmed() : FieldAt(fields, FieldNumber);
    bool ok = false;
    const qulonglong value = number.toULongLong(&ok);
    if (!ok || value == 0) return false;
    person.strPersonID = number;
    person.strName = FieldAt(fields, FieldName);
    const QString card = trim ? FieldAt(fields, FieldCard).trimmed() : FieldAt(fields, FieldCard);
    person.strCardNumber = card.isEmpty() ? QString() : m_manager->GetActualCardNumber(card);
    person.iCardType = CardTypeOf(FieldAt(fields, FieldCardType));
    person.strFingerPrint1Name = FieldAt(fields, FieldFinger1Name);
    person.strFingerPrint1Property = FieldAt(fields, FieldFinger1Text);
    person.strFingerPrint2Name = FieldAt(fields, FieldFinger2Name);
    person.strFingerPrint2Property = FieldAt(fields, FieldFinger2Text);
    person.strFingerPrint3Name = FieldAt(fields, FieldFinger3Name);
    person.strFingerPrint3Property = FieldAt(fields, FieldFinger3Text);
    return true;
}

int PersonListImporter::CardTypeOf(const QString& text)
{
    static const char* const kNames[] = {"VIP Card",       "Visitor Card",    "Patrol Card",
                                         "Blacklist Card", "Intimidate Card", "Mather Card"};
    for (int i = 0; i < static_cast<int>(sizeof(kNames) / sizeof(kNames[0])); ++i)
        if (text == Tr(kNames[i])) return i + 1;
    return 0;
}

// The numbers and cards in use, read once: a look-up per line would make the import quadratic.
void PersonListImporter::LoadStoredNumbersAndCards()
{
    std::vector<CorvModel::_PERSON> everyone;
    m_manager->QueryPersonInfoFromDBEx(CorvModel::_PERSON(), CorvModel::QUERY_PERSON_ALL, 0, everyone);
    m_numbers.reserve(static_cast<int>(everyone.size()));
    for (const CorvModel::_PERSON& person : everyone) {
        m_numbers.insert(person.strPersonID);
        if (!person.strCardNumber.isEmpty()) m_cards.insert(person.strCardNumber.toUpper());
    }
}

// --- Departments ----------------------------------------------------------------------------

// The path's levels from the top, joined by "\" (a trailing one is ignored). A path that does not
// start with the company's name lies below the company. Each level is looked for and, when
// missing, created in the host's steps; 0 when one cannot be (refused, or below the fifth level).
// Only levels that exist are remembered, so a refused level is asked for again by a later line.
uint32_t PersonListImporter::DepartmentOfPath(const QString& path)
{
    if (m_companyName.isNull()) {
        CorvModel::_DepartmentnodeInfo company;
        m_companyName = m_manager->GetDepartmentByDepID(kCompanyDepartment, company)
                            ? company.strLevelName[0]
                            : QString(QLatin1String(""));
    }
    QString text = path.isEmpty() ? Tr("Default Department") : path;
    if (text.endsWith(kLevelSeparator)) text.chop(1);
    QStringList levels = text.split(kLevelSeparator);
    if (levels.first() == m_companyName) levels.removeFirst();
    levels.prepend(m_companyName);
    if (levels.size() > kMaxLevels) return 0;
    return StoreDepartmentLevels(m_manager, levels, m_departmentPaths);
}

// --- Photos ---------------------------------------------------------------------------------

void PersonListImporter::CopyPhotoForImport(const QString& folder, const QString& picture,
                                            CorvModel::_PERSON& person)
{
    // Picture names are file names inside the import file's folder; nothing else is read.
    const QString name =
        picture.isEmpty() ? QStringLiteral("%1.%2").arg(person.strPersonID, QStringLiteral("jpg")) : picture;
    if (QFileInfo(name).fileName() != name || name == QLatin1String("..") || name.contains(kLevelSeparator))
        return;
    const QString source = ATTCommon::JoinPath(folder, name);
    QFileInfo info(source);
    if (!info.isFile()) return;
    if (info.size() < kMinPhotoBytes || info.size() > kMaxPhotoBytes) {
        AddImportError(PersonText("Image size error", person, false));
        return;
    }
    if (!QDir().mkpath(m_photoFolder)) return;
    const QString target = QStringLiteral("pic_%1.%2").arg(person.strPersonID, QStringLiteral("jpg"));
    AttUserManagerWidget::CopyFileW(source, ATTCommon::JoinPath(m_photoFolder, target));
    if (QFileInfo::exists(ATTCommon::JoinPath(m_photoFolder, target))) person.strPhoto = target;
}

// --- Storing --------------------------------------------------------------------------------

// One insert statement for the batch: a group of placeholders per person, the values bound in
// the same order; no value is ever part of the statement's text.
QString PersonListImporter::InsertStatement(const char* table, const QStringList& columns, int rows)
{
    QStringList marks;
    for (int c = 0; c < columns.size(); ++c) marks << QStringLiteral("?");
    const QString group = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    QStringList groups;
    for (int r = 0; r < rows; ++r) groups << group;
    return QStringLiteral("INSERT INTO %1(%2) VALUES %3")
        .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), groups.join(QLatin1Char(',')));
}

void PersonListImporter::BindPersonRow(const CorvModel::_PERSON& person, QVariantList& values) const
{
    values << person.uPersonCode << person.strPersonID << person.strName << person.uDepartmentID;
    if (m_layout == Layout::SheetFiveColumns) {
        values << person.iSex << person.iCertificateType << person.strCertificateNumber;
        return;
    }
    values << person.strCardNumber << person.iCardType << person.dtValidStart.toString(kDateTimeFormat)
           << person.dtValidEnd.toString(kDateTimeFormat) << person.strPhoto;
}

void PersonListImporter::BindFingerRow(const CorvModel::_PERSON& person, QVariantList& values)
{
    // The finger table names each finger before its template.
    values << person.uPersonCode << person.strFingerPrint1Name << person.strFingerPrint1Property
           << person.strFingerPrint2Name << person.strFingerPrint2Property << person.strFingerPrint3Name
           << person.strFingerPrint3Property;
}

bool PersonListImporter::StoreBatch()
{
    static const QStringList kListColumnNames{"OWNER_CODE", "OWNER_ID",    "OWNER_Name",
                                              "DEPT_ID",    "CARD_NUMBER", "CARD_TYPE",
                                              "START_DATE", "END_DATE",    "OWNER_PIC"};
    static const QStringList kFiveColumnNames{"OWNER_CODE", "OWNER_ID",         "OWNER_Name",   "DEPT_ID",
                                              "OWNER_SEX",  "CERTIFICATE_TYPE", "IDENTITY_CARD"};
    static const QStringList kFingerColumnNames{
        "OWNER_CODE",           "FingerPrint1Name", "FingerPrint1Property", "FingerPrint2Name",
        "FingerPrint2Property", "FingerPrint3Name", "FingerPrint3Property"};
    const QStringList& personColumns =
        m_layout == Layout::SheetFiveColumns ? kFiveColumnNames : kListColumnNames;
    QVariantList personValues;
    QVariantList fingerValues;
    for (const CorvModel::_PERSON& person : m_batch) {
        BindPersonRow(person, personValues);
        BindFingerRow(person, fingerValues);
    }
    const int rows = m_batch.size();
    return m_manager->AddPersonInfoToDB(InsertStatement("ACM_owner", personColumns, rows), personValues,
                                        InsertStatement("Finger_table", kFingerColumnNames, rows),
                                        fingerValues) == 0;
}

void PersonListImporter::SendBatch()
{
    if (m_batch.isEmpty()) return;
    if (StoreBatch()) {
        m_stored += m_batch.size();
        m_hostCount += m_batch.size();
    } else {
        for (const CorvModel::_PERSON& person : m_batch)
            AddImportError(PersonText("The person cannot be stored", person, false));
    }
    m_manager->SetTableAutoIncrementID(0, m_nextCode);
    m_batch.clear();
}

}  // namespace Horalux
