#include "PersonListExporter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/AxExcelFunction.h"
#include "PersonListCsv.h"
#include "kwl/DPrintLog.h"

namespace Horalux {

namespace {
constexpr int kFingerCount = 3;
constexpr int kListColumns = 12;
constexpr uint32_t kCompanyDepartment = 1;

uint32_t DepartmentOf(const CorvModel::_PERSON& person)
{
    return person.uDepartmentID == 0 ? kCompanyDepartment : person.uDepartmentID;
}
}  // namespace

PersonListExporter::PersonListExporter(CorvModel::ACSUserDataManager* manager, const QString& photoFolder,
                                       Progress progress)
    : m_manager(manager), m_photoFolder(photoFolder), m_progress(std::move(progress))
{
}

QString PersonListExporter::CardTypeName(int cardType)
{
    static const char* const kNames[] = {QT_TR_NOOP("Normal Card"),    QT_TR_NOOP("VIP Card"),
                                         QT_TR_NOOP("Visitor Card"),   QT_TR_NOOP("Patrol Card"),
                                         QT_TR_NOOP("Blacklist Card"), QT_TR_NOOP("Intimidate Card")};
    if (cardType < 0 || cardType >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0]))) return QString();
    return tr(kNames[cardType]);
}

QStringList PersonListExporter::Header()
{
    return {tr("Num"),
            tr("Name"),
            tr("Card No."),
            tr("Card Type"),
            tr("Department"),
            tr("Finger Name 1"),
            tr("Finger Property 1"),
            tr("Finger Name 2"),
            tr("Finger Property 2"),
            tr("Finger Name 3"),
            tr("Finger Property 3"),
            tr("Pic Path")};
}

PersonListExporter::Outcome PersonListExporter::WriteCsv(const QString& filePath,
                                                         const std::vector<CorvModel::_PERSON>& persons)
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Outcome::NotOpened;
    const QString folder = QFileInfo(filePath).absolutePath();
    const std::map<uint32_t, QString> paths = DepartmentPaths();

    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << PersonListCsv::JoinLine(Header()) << '\n';
    m_progress.begin();
    int written = 0;
    for (const CorvModel::_PERSON& person : persons) {
        const auto department = paths.find(DepartmentOf(person));
        if (department == paths.end()) continue;
        out << PersonListCsv::JoinLine(ExportRow(person, department->second, true, folder)) << '\n';
        if (++written % kBatch == 0) m_progress.step(written, static_cast<int>(persons.size()));
    }
    out.flush();
    m_progress.end();
    return file.commit() ? Outcome::Written : Outcome::NotSaved;
}

PersonListExporter::Outcome PersonListExporter::WriteSheet(const QString& filePath,
                                                           const std::vector<CorvModel::_PERSON>& persons,
                                                           int total)
{
    bool split = total > kMaxXlsRows &&
                 Lumenkit::AxExcelFunction::CheckExcelVersion() == Lumenkit::AxExcelFunction::LimitedRows;
    Lumenkit::AxExcelFunction book;
    if (!OpenSheetForExport(book, filePath)) return Outcome::NotOpened;
    const QString folder = QFileInfo(filePath).absolutePath();
    const std::map<uint32_t, QString> paths = DepartmentPaths();
    m_progress.begin();
    int written = 0;
    bool writable = true;
    for (const CorvModel::_PERSON& person : persons) {
        const auto department = paths.find(DepartmentOf(person));
        if (department == paths.end()) continue;
        if (split && written == kSplitRows) {
            // The first book is full: the rest goes into "1_" and the file's name beside it.
            split = false;
            book.EndAddMemoryAndSave();
            writable = book.SaveExcel();
            const QFileInfo first(filePath);
            writable =
                OpenSheetForExport(book, first.absoluteDir().filePath("1_" + first.fileName())) && writable;
        }
        for (const QString& cell : ExportRow(person, department->second, false, folder))
            book.AddCellValue(cell);
        if (++written % kBatch == 0) m_progress.step(written, static_cast<int>(persons.size()));
    }
    book.EndAddMemoryAndSave();
    const bool saved = book.SaveExcel() && writable;
    m_progress.end();
    return saved ? Outcome::Written : Outcome::NotSaved;
}

std::map<uint32_t, QString> PersonListExporter::DepartmentPaths() const
{
    // One look-up for all departments rather than one per exported person.
    std::map<uint32_t, CorvModel::_DepartmentnodeInfo> departments;
    m_manager->GetMapDepartmentInfo(departments);
    std::map<uint32_t, QString> paths;
    for (const auto& entry : departments) paths[entry.first] = m_manager->ChangeDepStuToString(entry.second);
    return paths;
}

QStringList PersonListExporter::ExportRow(const CorvModel::_PERSON& person, const QString& department,
                                          bool blankUnnamed, const QString& folder)
{
    const QString fingerNames[kFingerCount] = {person.strFingerPrint1Name, person.strFingerPrint2Name,
                                               person.strFingerPrint3Name};
    const QString fingerTexts[kFingerCount] = {person.strFingerPrint1Property, person.strFingerPrint2Property,
                                               person.strFingerPrint3Property};
    QStringList fields{
        person.strPersonID, person.strName,
        person.strCardNumber.isEmpty() ? QString() : m_manager->GetShowCardNumber(person.strCardNumber),
        CardTypeName(person.iCardType), department};
    for (int f = 0; f < kFingerCount; ++f) {
        const bool named = !fingerNames[f].isEmpty();
        // Once the limit is reached every finger cell stays empty; before it, an unnamed pair is
        // written as stored in a sheet and as two empty fields in the text form.
        const bool open = m_fingers < kMaxExportedFingers;
        const bool keep = open && (named || !blankUnnamed);
        if (named) ++m_fingers;
        fields << (keep ? fingerNames[f] : QString()) << (keep ? fingerTexts[f] : QString());
    }
    if (!person.strPhoto.isEmpty()) CopyPhotoForExport(person, folder);
    fields << person.strPhoto;
    return fields;
}

bool PersonListExporter::OpenSheetForExport(Lumenkit::AxExcelFunction& book, const QString& path)
{
    if (!book.OpenExcel(path, true)) return false;
    book.SetCellHeaderProperty();
    book.BeginAddMemory(kListColumns, 1, 1);
    for (const QString& title : Header()) book.AddCellValue(title);
    book.EndAddMemoryAndSave();
    book.SetCellContextProperty();
    book.BeginAddMemory(kListColumns, 2, 1);
    return true;
}

void PersonListExporter::CopyPhotoForExport(const CorvModel::_PERSON& person, const QString& folder) const
{
    // Photo names are bare file names; anything naming another folder is not copied.
    if (person.strPhoto.isEmpty() || QFileInfo(person.strPhoto).fileName() != person.strPhoto) return;
    const QString source = ATTCommon::JoinPath(m_photoFolder, person.strPhoto);
    if (!QFileInfo::exists(source)) return;
    if (!QDir().mkpath(folder)) return;
    CopyFileW(source, ATTCommon::JoinPath(folder, person.strPhoto));
}

void PersonListExporter::CopyFileW(const QString& source, QString target)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == target || !QFileInfo::exists(source) || QFileInfo::exists(target)) return;
    constexpr int kLogDebug = 2;
    if (!QFile::copy(source, target))
        kwl::DPrintLog::Log("UI\\UserManager\\UserManagerWidget", __LINE__,
                            "Horalux::AttUserManagerWidget::CopyFileW", "", kLogDebug,
                            "copy file failed: %s-> %s", source.toLocal8Bit().constData(),
                            target.toLocal8Bit().constData());
}

}  // namespace Horalux
