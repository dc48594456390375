#include "PunchRecordImport.h"

#include <QCoreApplication>

#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/Common/DepartmentLevels.h"
#include "UI/Dialogs/ExportFileDialog.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {
constexpr int kClientColumns = 8;
constexpr int kDeviceColumns = 7;
constexpr int kShortMinColumns = 5;
constexpr int kShortHeaderRows = 3;
constexpr int kProgressParts = 100;
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString Tr(const char* text)
{
    return QCoreApplication::translate("Horalux::AttendanceQuery", text);
}
}  // namespace

PunchRecordImport::PunchRecordImport(CorvLogic::IAccessControl* logic, CorvLogic::IDeviceManager* devices,
                                     CorvModel::ACSUserDataManager* users)
    : m_logic(logic), m_devices(devices), m_users(users)
{
}

int PunchRecordImport::MethodCodeFromText(const QString& text)
{
    static const std::vector<std::pair<QString, int>> words = {
        {QStringLiteral("FP"), 4},
        {QStringLiteral("PWD"), 2},
        {QStringLiteral("CARD"), 3},
        {QStringLiteral("Card"), 3},
        {QStringLiteral("\u6307\u7eb9"), 4},
        {QStringLiteral("\u5bc6\u7801"), 2},
        {QStringLiteral("\u5237\u5361"), 3},
        {QStringLiteral("\u5361"), 3},
        {QStringLiteral("\u4eba\u8138"), 15},
        {QStringLiteral("\u5361+\u6307+\u8138+\u5bc6"), 27},
        {QStringLiteral("\u5361+\u6307+\u8138"), 26}};
    for (const auto& word : words) {
        if (text == word.first) return word.second;
    }
    return 0;
}

int PunchRecordImport::CodeInBrackets(const QString& text)
{
    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.indexOf(QLatin1Char(']'));
    const int from = open < 0 ? 0 : open + 1;
    const int to = close < 0 ? text.size() : close;
    return to > from ? text.mid(from, to - from).toInt() : 0;
}

QDateTime PunchRecordImport::DeviceTime(QString text)
{
    const int t = text.indexOf(QLatin1Char('T'));
    if (t >= 0) text[t] = QLatin1Char(' ');
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) text.truncate(dot);
    return QDateTime::fromString(text, kTimeFormat);
}

void PunchRecordImport::Run(const QString& path, int choice, bool createPersons)
{
    if (ExportFileDialog::SuffixOf(path) != QLatin1String(".xlsx")) {
        emit sgnTextNotify(Tr("The file error!"));
        return;
    }
    Toleron::CXlntExcelAPI book;
    if (!book.OpenExcel(path.toUtf8().toStdString(), false)) {
        emit sgnTextNotify(Tr("Failure to open,be sure to close file."));
        return;
    }
    const int columns = book.GetColumnCout();
    const int rows = book.GetRowCout();
    if (choice == ChoiceClient) {
        if (columns != kClientColumns)
            emit sgnTextNotify(Tr("Unrecognized file!"));
        else if (rows < 2)
            emit sgnTextNotify(Tr("There are no data to import!"));
        else if (createPersons)
            ImportClientFileWithPersons(book);
        else
            ImportClientFile(book);
    } else if (choice == ChoiceDevice) {
        if (columns > kDeviceColumns)
            emit sgnTextNotify(Tr("Unrecognized file!"));
        else if (columns == kDeviceColumns && rows < 2)
            emit sgnTextNotify(Tr("There are no data to import!"));
        else if (columns == kDeviceColumns && createPersons)
            ImportDeviceFileWithPersons(book);
        else if (columns == kDeviceColumns)
            ImportDeviceFile(book);
        else if (rows <= kShortHeaderRows)
            emit sgnTextNotify(Tr("There are no data to import!"));
        else if (columns < kShortMinColumns)
            emit sgnTextNotify(Tr("The format of the import file is incorrect!"));
        else if (createPersons)
            ImportDeviceFileShortWithPersons(book);
        else
            ImportDeviceFileShort(book);
    }
}

bool PunchRecordImport::ReadCells(const Toleron::CXlntExcelAPI& book, int row, int columns, bool allReadable,
                                  QStringList& cells) const
{
    cells.clear();
    bool readable = true;
    for (int column = 1; column <= columns; ++column) {
        std::string text;
        if (!book.GetCellValue(row, column, text)) readable = false;  // the other cells are still read
        cells << QString::fromStdString(text).trimmed();
    }
    return readable || !allReadable;
}

// Pass 1: every number of the file, resolved in one host call. A row without a number is
// skipped, and the numbers of the rows below it are still collected. Only the rows that hold
// cells are read: the others have no number.
void PunchRecordImport::CollectNumbers(const Toleron::CXlntExcelAPI& book, int headerRows, int numberColumn)
{
    for (int row = book.NextRow(headerRows); row != 0; row = book.NextRow(row)) {
        std::string text;
        if (!book.GetCellValue(row, numberColumn, text)) continue;
        const QString number = QString::fromStdString(text).trimmed();
        if (number.isEmpty()) continue;
        m_numbers[number] = 0;
        Progress();
    }
    m_users->GetuPersonID(m_numbers);
}

void PunchRecordImport::Progress(int steps)
{
    const int before = m_counter / m_step;
    m_counter += steps;
    // One signal for each multiple of the step that the counter reaches or passes.
    if (m_counter / m_step != before) emit SignalWaitRateValue(m_counter / m_step);
}

int64_t PunchRecordImport::DeviceIdByName(const QString& name) const
{
    for (const auto& device : m_deviceNames) {
        if (device.first == name) return device.second;
    }
    return 0;
}

void PunchRecordImport::Flush(std::vector<PunchRecord>& batch)
{
    if (!batch.empty()) m_logic->AddPunchRecord(batch);
    batch.clear();
}

// With persons the name is not needed: the person exists or was created in pass 1.
PunchRecordImport::RowOutcome PunchRecordImport::ReadRow(const Toleron::CXlntExcelAPI& book, Layout layout,
                                                         int row, int columns, bool withPersons)
{
    RowOutcome outcome;
    QStringList cells;
    const bool readable = ReadCells(book, row, columns, layout != Layout::Client, cells);
    if (!readable) return outcome;
    PunchRecord& record = outcome.record;
    QDateTime time;
    if (layout == Layout::Client) {
        time = QDateTime::fromString(cells.value(0), kTimeFormat);
        outcome.number = cells.value(1);
        outcome.name = cells.value(2);
        record.deviceId = DeviceIdByName(cells.value(4));
        record.eventCode = static_cast<uint32_t>(CodeInBrackets(cells.value(5)));
        record.methodCode = static_cast<uint32_t>(CodeInBrackets(cells.value(6)));
        record.remark = Tr("import client attendance data").toStdString();
    } else {
        const bool device = layout == Layout::Device;
        outcome.number = cells.value(device ? 2 : 1);
        outcome.name = cells.value(device ? 3 : 2);
        const QString timeText = cells.value(device ? 5 : 3);
        time = timeText.isEmpty() ? QDateTime() : DeviceTime(timeText);
        record.methodCode = static_cast<uint32_t>(MethodCodeFromText(cells.value(4)));
        record.remark = Tr("device import attendance data").toStdString();
    }
    if (!time.isValid() || outcome.number.isEmpty()) return outcome;
    if (outcome.name.isEmpty() && !withPersons) return outcome;
    record.time = time.toMSecsSinceEpoch();
    const auto found = m_numbers.find(outcome.number);
    const unsigned long personId = found == m_numbers.end() ? 0 : found->second;
    if (personId == 0) {
        outcome.unknown = !withPersons;
        return outcome;
    }
    record.personId = static_cast<int64_t>(personId);
    outcome.stored = true;
    return outcome;
}

void PunchRecordImport::ReadDevices()
{
    std::vector<CorvLogic::DeviceInfo> devices;
    m_devices->QueryDeviceInfo(devices);
    for (const CorvLogic::DeviceInfo& info : devices)
        m_deviceNames.emplace_back(QString::fromStdString(info.name), info.id);
}

// Pass 2: builds and stores the rows' records; the number of records the host really stored.
// Only the rows that hold cells are read (a row without cells is skipped anyway); the progress
// still counts every data row.
int PunchRecordImport::StoreRows(const Toleron::CXlntExcelAPI& book, Layout layout, bool withPersons)
{
    const int headerRows = layout == Layout::Short ? kShortHeaderRows : 1;
    const int columns = book.GetColumnCout();
    // The reporting short reader hands everything over at the end; the others in batches.
    const bool batched = layout != Layout::Short || withPersons;
    const int before = m_logic->GetPunchRecordCount();
    std::vector<PunchRecord> batch;
    int previous = headerRows;
    for (int row = book.NextRow(headerRows); row != 0; row = book.NextRow(row)) {
        RowOutcome outcome = ReadRow(book, layout, row, columns, withPersons);
        if (outcome.stored)
            batch.push_back(outcome.record);
        else if (outcome.unknown)
            m_unknown[outcome.number] = outcome.name;
        if (batched && int(batch.size()) >= kBatchSize) Flush(batch);
        Progress(row - previous);
        previous = row;
    }
    Flush(batch);  // the last row's batch
    return m_logic->GetPunchRecordCount() - before;
}

void PunchRecordImport::ReadFile(const Toleron::CXlntExcelAPI& book, Layout layout)
{
    const int headerRows = layout == Layout::Short ? kShortHeaderRows : 1;
    const int rows = book.GetRowCout();
    const int dataRows = rows - headerRows;
    m_step = qMax((2 * rows - 2 * headerRows) / kProgressParts, 1);
    m_counter = 0;
    if (!m_logic || !m_users || (layout != Layout::Short && !m_devices)) return;
    if (layout == Layout::Client) ReadDevices();
    CollectNumbers(book, headerRows, layout == Layout::Device ? 3 : 2);
    const int imported = StoreRows(book, layout, false);
    if (!m_unknown.empty()) {
        QString text = Tr("No User");
        for (const auto& entry : m_unknown)
            text += QStringLiteral(" [%1: %2]").arg(entry.first, entry.second);
        emit sgnTextNotify(text);
    }
    emit sgnTextNotify(Tr("Import %1 attendance data!").arg(imported) + QLatin1Char('\n') +
                       Tr("Import failed %1 attendance data!").arg(dataRows - imported));
}

void PunchRecordImport::ImportClientFile(const Toleron::CXlntExcelAPI& book)
{
    ReadFile(book, Layout::Client);
}

void PunchRecordImport::ImportDeviceFile(const Toleron::CXlntExcelAPI& book)
{
    ReadFile(book, Layout::Device);
}

void PunchRecordImport::ImportDeviceFileShort(const Toleron::CXlntExcelAPI& book)
{
    ReadFile(book, Layout::Short);
}

void PunchRecordImport::ImportClientFileWithPersons(const Toleron::CXlntExcelAPI& book)
{
    ReadFileWithPersons(book, Layout::Client);
}

void PunchRecordImport::ImportDeviceFileWithPersons(const Toleron::CXlntExcelAPI& book)
{
    ReadFileWithPersons(book, Layout::Device);
}

void PunchRecordImport::ImportDeviceFileShortWithPersons(const Toleron::CXlntExcelAPI& book)
{
    ReadFileWithPersons(book, Layout::Short);
}

void PunchRecordImport::ReadFileWithPersons(const Toleron::CXlntExcelAPI& book, Layout layout)
{
    const int headerRows = layout == Layout::Short ? kShortHeaderRows : 1;
    const int rows = book.GetRowCout();
    const int dataRows = rows - headerRows;
    m_step = qMax((2 * rows - 2 * headerRows) / kProgressParts, 1);
    m_counter = 0;
    if (!m_logic || !m_users || (layout != Layout::Short && !m_devices)) return;
    if (layout == Layout::Client) ReadDevices();
    const CreatedPersons created = CreatePersons(CollectPersons(book, layout));
    const int imported = StoreRows(book, layout, true);
    if (created.created > 0) {
        // Raised from this pool thread; receivers on the GUI thread get it queued.
        qRegisterMetaType<ulong>("ulong");
        if (layout == Layout::Client)
            m_users->SendSignalDepPersonChange(0);
        else
            emit m_users->SignalDepPersonChange(0);
    }
    QString text = Tr("Import %1 new person!").arg(created.created) + QLatin1Char('\n') +
                   Tr("Import %1 attendance data!").arg(imported) + QLatin1Char('\n') +
                   Tr("Import failed %1 attendance data!").arg(dataRows - imported);
    if (created.limitReached)
        text += QLatin1Char('\n') + Tr("The number of personnel has reached the maximum.") +
                QStringLiteral("(%1)").arg(kMaxPersons);
    emit sgnTextNotify(text);
}

// Pass 1 with persons: number, name and (client layout) department of every row. A row whose
// cells cannot be read, whose number (or, except in the short layout, name) is empty, or whose
// department path cannot be resolved is skipped; the rows below it are still read. The last row
// of a number wins.
std::map<QString, PunchRecordImport::PersonEntry> PunchRecordImport::CollectPersons(
    const Toleron::CXlntExcelAPI& book, Layout layout)
{
    const int headerRows = layout == Layout::Short ? kShortHeaderRows : 1;
    const int numberColumn = layout == Layout::Device ? 3 : 2;
    std::map<QString, PersonEntry> persons;
    for (int row = book.NextRow(headerRows); row != 0; row = book.NextRow(row)) {
        std::string number, name, path;
        if (!book.GetCellValue(row, numberColumn, number) || !book.GetCellValue(row, numberColumn + 1, name))
            continue;
        if (layout == Layout::Client && !book.GetCellValue(row, 4, path)) continue;
        PersonEntry entry;
        const QString numberText = QString::fromStdString(number).trimmed();
        entry.name = QString::fromStdString(name).trimmed();
        if (numberText.isEmpty() || (entry.name.isEmpty() && layout != Layout::Short)) continue;
        if (layout == Layout::Client) {
            unsigned long departmentId = 0;
            if (!FindDepartmentByPath(QString::fromStdString(path).trimmed(), departmentId)) continue;
            entry.departmentId = static_cast<uint32_t>(departmentId);
        }
        persons[numberText] = entry;
        Progress();
    }
    return persons;
}

// The person step: known numbers are taken as they are, unknown ones are created while the host
// holds fewer than the maximum and the row gave a name. Fills the number map with the ids.
PunchRecordImport::CreatedPersons PunchRecordImport::CreatePersons(
    const std::map<QString, PersonEntry>& persons)
{
    CreatedPersons outcome;
    int personCount = m_users->GetAllPersonCountFromDB();
    const QDateTime now = kwl::Clock::Now();
    QVector<CorvModel::_PERSON> newPersons;
    for (const auto& entry : persons) {
        if (m_users->bCheckPersonIDIsExist(entry.first)) {
            m_numbers[entry.first] = 0;
            continue;
        }
        if (personCount >= kMaxPersons || entry.second.name.isEmpty()) continue;
        newPersons.push_back(NewPerson(entry.first, entry.second.name, entry.second.departmentId, now));
        ++personCount;
        m_numbers[entry.first] = 0;
    }
    outcome.limitReached = personCount >= kMaxPersons;
    m_users->AddPersonInfoToDB(newPersons, false);
    m_users->GetuPersonID(m_numbers);
    // Counted from the host's answer: a refused person has no id.
    for (const CorvModel::_PERSON& person : newPersons) {
        const auto found = m_numbers.find(person.strPersonID);
        if (found != m_numbers.end() && found->second != 0) ++outcome.created;
    }
    return outcome;
}

CorvModel::_PERSON PunchRecordImport::NewPerson(const QString& number, const QString& name,
                                                uint32_t departmentId, const QDateTime& now)
{
    CorvModel::_PERSON person;
    person.strPersonID = number;
    person.strName = name;
    person.uDepartmentID = departmentId;
    const QDate today = now.date();
    person.dtValidStart = QDateTime(today, QTime(0, 0, 0));
    person.dtValidEnd = QDateTime(today.addYears(10), QTime(23, 59, 59));
    person.dtPerformanceTime = now.addDays(-1);
    person.dtResigningTime = now.addYears(10);
    return person;
}

bool PunchRecordImport::FindDepartmentByPath(const QString& path, unsigned long& departmentId)
{
    departmentId = 0;
    if (!m_users) return false;
    // Paths begin with the name of the host's first company.
    std::vector<CorvModel::_CompanyInfo> companies;
    m_users->QueryAllCompanyInfoFromDB(companies);
    if (companies.empty()) return false;
    const QString companyName = companies.front().strCompanyName;
    QStringList parts = (path.isEmpty() ? companyName : path).split(QLatin1Char('\\'));
    if (parts.first() != companyName) parts.prepend(companyName);
    if (parts.size() > kMaxDepartmentLevels) return false;
    // Level k's path is the first k parts, beginning with the company. Each path is asked for
    // once an import; a level the host refuses leaves nothing behind, so no person is put there.
    departmentId = StoreDepartmentLevels(m_users, parts, m_departmentPaths);
    return departmentId != 0;
}

}  // namespace Horalux
