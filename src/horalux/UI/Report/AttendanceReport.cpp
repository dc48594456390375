/*
 * Runs the attendance report page, from the choice of persons and dates to a preview window.
 * OnShowAttendacneReport snapshots the selection, lets RunReportJob fill the calculator under a
 * wait dialog, and then calls the generator of the chosen report. A generator loads the
 * definition, fetches rows, turns them into comma-separated header and detail texts and hands
 * these to the preview. One NCReport engine serves all reports, so the old preview is closed
 * before the engine is reset. Init must supply the registry before calculated reports can find
 * persons and devices.
 */
#include "AttendanceReport.h"

#include <QPalette>
#include <QStandardItem>
#include <algorithm>

#include "AtdReportPreviewWindow.h"
#include "Core/AttendanceSetDataManage.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/TreeItemRole.h"
#include "Engine/AttendanceCalculator.h"
#include "Lumenkit/CIniFile.h"
#include "NCReport.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "Registry/CResourceRegistry.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportResultOrder.h"
#include "StatisticsItem.h"
#include "Toleron/QSystem.h"
#include "Toleron/ReportFolder.h"
#include "Toleron/UserConfFolder.h"
#include "UI/Common/AttEventNames.h"
#include "UI/Common/OwnStyleSheet.h"
#include "UI/Common/SaveFolder.h"
#include "UI/Widgets/ATTDeptComboBox.h"
#include "UI/Widgets/DepTreeWidget.h"
#include "kwl/Clock.h"
#include "ui_AttendanceReport.h"

namespace Horalux {

namespace {

const int kMaxRangeDays = 31;
const int kCheckedState = 2;
const int kLimitedMinutes = 5;
const int kEventCount = 19;
// Lies outside the table of event names, so GetEventName handles it before its range check.
const int kFaceRecognitionCode = 999;
const QColor kScrollBackground(41, 45, 50);
const char* const kTimeTextFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kDateFormat = "yyyy-MM-dd";
const char* const kEventNameFileName = "AttendanceEventName.ini";
const char* const kPunchTimeFormat = "yyyy/MM/dd hh:mm:ss";

// The position in this table is the event code, so the order must not change: code 4 is "sign
// out". The macro just marks the texts for translation; InitDefaultEventNames translates them at
// run time.
const char* const kDefaultEventNames[kEventCount] = {
    QT_TRANSLATE_NOOP("QObject", "punch the clock"),
    QT_TRANSLATE_NOOP("QObject", "sign in"),
    QT_TRANSLATE_NOOP("QObject", "go out"),
    QT_TRANSLATE_NOOP("QObject", "come back"),
    QT_TRANSLATE_NOOP("QObject", "sign out"),
    QT_TRANSLATE_NOOP("QObject", "work OverTime Sign in"),
    QT_TRANSLATE_NOOP("QObject", "work OverTime Sign Out"),
    QT_TRANSLATE_NOOP("QObject", "Change Check"),
    QT_TRANSLATE_NOOP("QObject", "Day off"),
    QT_TRANSLATE_NOOP("QObject", "Travel"),
    QT_TRANSLATE_NOOP("QObject", "PaidLeave"),
    QT_TRANSLATE_NOOP("QObject", "Change Check In"),
    QT_TRANSLATE_NOOP("QObject", "Change Check Out"),
    QT_TRANSLATE_NOOP("QObject", "Day off Start"),
    QT_TRANSLATE_NOOP("QObject", "Day off End"),
    QT_TRANSLATE_NOOP("QObject", "Travel Start"),
    QT_TRANSLATE_NOOP("QObject", "Travel End"),
    QT_TRANSLATE_NOOP("QObject", "PaidLeave Start"),
    QT_TRANSLATE_NOOP("QObject", "PaidLeave End"),
};

// The names of the statistics items 0 to 9, translated in the page's context.
const char* const kDefaultItemNames[ItemCount] = {
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "Require Work"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "Round Work"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "Actual Work"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "LeaveTrip"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "Late-In"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "Early-Out"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "Absence"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "OverLevel1"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "OverLevel2"),
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "OverLevel3"),
};

}  // namespace

AttendanceReport::AttendanceReport(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AttendanceReport>()), m_report(new NCReport)
{
    InitWidgets();
    setObjectName("AttendanceReport");
    OwnStyleSheet::Apply(this);
}

// The preview goes first because it still refers to the report engine. The definition cache is
// released just when AcquireCalculator took it.
AttendanceReport::~AttendanceReport()
{
    delete m_preview;
    delete m_report;
    if (m_cache) AttendanceSetDataManage::Release(this);
}

void AttendanceReport::InitWidgets()
{
    m_ui->setupUi(this);
    ATTDeptComboBox* picker = m_ui->cmbDeptSelect;
    picker->SetCheckable(true);
    picker->EnablePersonShow(true);
    picker->SetDefaultCheck(kCheckedState);
    picker->SetText(tr("All user"));
    // The range is worked out from the application's clock and not from the widget, so the first
    // selection ends today.
    QDateTime begin, end;
    DefaultRange(kwl::Clock::Today(), begin, end);
    m_ui->calendar->SetSelDate(begin, end);
    m_ui->calendar->SetRestrcitDateRange(kMaxRangeDays);
    m_ui->calendar->SetButtonText(QString());
    connect(m_ui->m_pReportContaier, &ReportPageContainer::SignalCreateReport, this,
            &AttendanceReport::OnShowAttendacneReport);
    connect(m_report, &NCReport::reportDefChange, this, &AttendanceReport::OnReportDefChange);
    m_ui->scrollArea->setFrameShape(QFrame::NoFrame);
    m_ui->scrollArea->setAutoFillBackground(true);
    QPalette palette = m_ui->scrollArea->palette();
    palette.setColor(QPalette::Window, kScrollBackground);
    m_ui->scrollArea->setPalette(palette);
    InitSummaries();
}

// A null registry leaves the page without managers and event names. Call it once with a registry:
// a further call would connect the check-box slot again and run it twice per click.
void AttendanceReport::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    if (!registry) return;
    m_userManager = registry->GetUserDataManager();
    m_accessControl = registry->GetAccessControl();
    m_ui->cmbDeptSelect->Init(m_userManager, false);
    m_eventNameFile =
        std::make_unique<Lumenkit::CIniFile>(Toleron::QGetUserConfDirPath() + "/" + kEventNameFileName);
    // Must run before the first LoadEventNames, which falls back on these names.
    InitDefaultEventNames();
    connect(m_ui->cmbDeptSelect, &ATTDeptComboBox::SignalCheckBoxClicked, this,
            &AttendanceReport::OnClickDepTreeItem);
}

void AttendanceReport::AcquireCalculator()
{
    // Taken at the first report, not at start-up: the engine reads the definition cache when it is
    // made, and other pages expect to be its first readers. It may not have its host objects yet.
    m_periodHours.clear();
    // The period hours above are dropped for every calculated report, while the calculator is
    // fetched and initialised once and then kept.
    if (m_calculator) return;
    m_cache = AttendanceSetDataManage::GetInstance(this);
    m_calculator = AttendanceCalculator::GetInstance();
    // The registry may already have been cleared, in which case the device manager is passed as
    // null.
    m_calculator->Init(m_accessControl, m_userManager, m_registry ? m_registry->GetDeviceManager() : nullptr);
}

// The three objects belong to the host, so they are forgotten and not deleted. Later look-ups test
// for null: the company name then stays as it was and employee numbers come back empty.
void AttendanceReport::ClearResourceRegistry()
{
    m_registry = nullptr;
    m_userManager = nullptr;
    m_accessControl = nullptr;
}

// Covers whole days from the same day of last month to the end of today. For 31 March the month
// before has no such day, so the range starts on 28 February, or 29 in a leap year, at 00:00:00
// and ends on 31 March at 23:59:59.
void AttendanceReport::DefaultRange(const QDate& today, QDateTime& begin, QDateTime& end)
{
    end = QDateTime(today, QTime(23, 59, 59));
    const QDate monthAgo = today.addMonths(-1);  // QDate lowers a missing day to the month's last
    begin = QDateTime(monthAgo, QTime(0, 0, 0));
}

void AttendanceReport::InitDefaultEventNames()
{
    m_defaultEventNames.clear();
    for (const char* name : kDefaultEventNames)
        m_defaultEventNames << QCoreApplication::translate("QObject", name);
    m_defaultItemNames.clear();
    for (const char* name : kDefaultItemNames) m_defaultItemNames << tr(name);
}

// Rebuilds the list before each calculated report, one entry per code in ascending order, so that
// GetEventName can use the code as index. Without a names file the translated defaults are used.
void AttendanceReport::LoadEventNames()
{
    m_eventNames.clear();
    const QString section = QString::fromLatin1(AttEventNames::kEventSection);
    for (int code = 0; code < kEventCount; ++code)
        m_eventNames << (m_eventNameFile ? AttEventNames::DisplayName(*m_eventNameFile, section, code,
                                                                      m_defaultEventNames)
                                         : m_defaultEventNames.value(code));
}

void AttendanceReport::showEvent(QShowEvent* event)
{
    // The tree is refreshed before the caption is worked out, since the caption counts the tree's
    // checked and unchecked items.
    if (DepTreeWidget* tree = m_ui->cmbDeptSelect->GetDepTreeWidget()) tree->OnDepPersonChange(0);
    OnClickDepTreeItem(0);
    QWidget::showEvent(event);
}

// Ignores its argument and derives the caption from the whole tree, which is why showEvent can
// call it with 0.
void AttendanceReport::OnClickDepTreeItem(ulong)
{
    DepTreeWidget* tree = m_ui->cmbDeptSelect->GetDepTreeWidget();
    if (!tree) return;
    QList<QStandardItem*> checked, unchecked;
    tree->GetCheckedItems(checked);
    tree->GetUncheckedItems(unchecked);
    // Tested first, so a tree with no items at all reads "No users selected" and not "All user".
    if (checked.isEmpty())
        m_ui->cmbDeptSelect->SetText(tr("No users selected"));
    else if (unchecked.isEmpty())
        m_ui->cmbDeptSelect->SetText(tr("All user"));
    else
        m_ui->cmbDeptSelect->SetText(tr("Part user"));
}

// The folder of a report window's export is the one the next save dialog, of any page, proposes.
void AttendanceReport::OnExportDirChanged(QString dir)
{
    SaveFolder::RememberFolder(dir);
}

// Runs through the engine's reportDefChange signal, so the sections of a newly set definition can
// grow with their text. Page header and footer are optional and may be null.
void AttendanceReport::OnReportDefChange(NCReportDef* definition)
{
    if (!definition) return;
    if (NCReportSection* header = definition->pageHeader()) header->setAutoHeight(true);
    if (NCReportSection* footer = definition->pageFooter()) footer->setAutoHeight(true);
    for (NCReportSection* section : definition->groupSections()) section->setAutoHeight(true);
    for (NCReportSection* section : definition->details()) section->setAutoHeight(true);
}

// Reduces the checked tree items to id and kind, so the calculation needs no access to the tree.
// Without a tree the result is empty, which the caller treats as nobody selected.
std::vector<AttendanceReport::CheckedItem> AttendanceReport::CheckedItems() const
{
    std::vector<CheckedItem> items;
    DepTreeWidget* tree = m_ui->cmbDeptSelect->GetDepTreeWidget();
    if (!tree) return items;
    QList<QStandardItem*> checked;
    tree->GetCheckedItems(checked);
    for (QStandardItem* item : checked)
        items.push_back({item->data(CorvModel::TreeNodeIdRole).toUInt(),
                         item->data(CorvModel::TreeNodeTypeRole).toInt()});
    return items;
}

// Entry point for a report request. Each way out clears m_reportBusy before it calls
// StartQueuedSummary, so a summary that had to wait gets its turn even when the report was
// refused.
void AttendanceReport::OnShowAttendacneReport(int ReportIndex)
{
    m_reportBusy = true;
    // RunReportJob reads this snapshot and the two job dates below and touches no widget, so they
    // must be filled before it starts.
    m_jobItems = CheckedItems();
    if (m_jobItems.empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Please check person!"));
        m_reportBusy = false;
        StartQueuedSummary();
        return;
    }
    // The two employee reports show no attendance results and skip the calculation, so m_query and
    // the job dates keep the values of an earlier report.
    if (ReportIndex != ReportEmployeeDetail && ReportIndex != ReportEmployeeInformation) {
        AcquireCalculator();
        LoadEventNames();
        m_ui->calendar->DateTimeRange(m_jobBegin, m_jobEnd);
        RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &AttendanceReport::RunReportJob, this);
        // Asked after the job, since the failure belongs to the reading just done. No generator
        // runs, and a preview already open stays as it is.
        if (m_calculator && m_calculator->ReadFailed()) {
            // A report over a short answer of the store would show absences that are not there.
            RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), m_calculator->ReadFailureText(),
                                                 RUZAR::KWMessageBox::Yes);
            m_reportBusy = false;
            StartQueuedSummary();
            return;
        }
    }
    // Read for each report, because the headers put the name in their first field.
    ReadCompanyName();
    switch (ReportIndex) {
        case ReportTransactionRt:
            CreateTransactionReport();
            break;
        case ReportDeviceAttendanceStateSummary:
            CreateDeviceAttendanceStateSummaryReport();
            break;
        case ReportDailyTotal:
            CreateDailyTotalReport();
            break;
        case ReportDailyAttendance:
            CreateDailyAttendanceReport();
            break;
        case ReportMonthlySummary:
            CreateMonthlySummaryReport();
            break;
        case ReportAttendanceCard:
            CreateAttendanceCardReport();
            break;
        case ReportTimeCard:
            CreateTimeCardReport();
            break;
        case ReportTotalTimeCard:
            CreateTotalTimeCardReport();
            break;
        case ReportTimeSummary:
            CreateTimeSummaryReport();
            break;
        case ReportTimeCardList:
            CreateTimeCardListReport();
            break;
        case ReportEarlyOut:
            CreateEarlyOutReport();
            break;
        case ReportLateIn:
            CreateLateInReport();
            break;
        case ReportFlexibleSchedule:
            CreateFlexibleScheduleReport();
            break;
        case ReportAbsence:
            CreateAbsenceReport();
            break;
        case ReportAttendanceProcess:
            CreateAttendanceProcessReport();
            break;
        case ReportOvertimeStatistics:
            CreateOvertimeStatisticsReport();
            break;
        case ReportEmployeeDetail:
            CreateEmployeeDetailReport();
            break;
        case ReportEmployeeInformation:
            CreateEmployeeInformationReport();
            break;
        case ReportEmployeeShift:
            CreateEmployeeShiftReport();
            break;
        default:
            break;  // the other generators are not built yet
    }
    m_reportBusy = false;
    StartQueuedSummary();
}

// Builds the query from the snapshot and runs the engine's steps in order: calculate, load the
// process items, then derive statistics and day results from those items. The generators later
// fetch the finished rows from the calculator.
void AttendanceReport::RunReportJob()
{
    // Starts from a fresh query, so the departments and persons of the previous report do not pile
    // up in the vectors.
    m_query = AttendanceQueryParam();
    m_query.strBeginTime = m_jobBegin.toString(kTimeTextFormat);
    m_query.strEndTime = m_jobEnd.toString(kTimeTextFormat);
    m_query.bDeductBreak = true;
    m_query.iLimitedMinutes = kLimitedMinutes;
    for (const CheckedItem& item : m_jobItems) {
        // Kind 0 is a department; every other kind is taken as a person.
        if (item.kind == 0)
            m_query.vecDepIDs.push_back(item.id);
        else
            m_query.vecPersonIDs.push_back(item.id);
    }
    // Emptied before the calculator test, so a run without a calculator leaves no items of the
    // previous report behind.
    m_processItems.clear();
    if (!m_calculator) return;
    m_calculator->Calculate(m_query, PageDetails);
    m_calculator->LoadProcessItems(m_processItems);
    m_calculator->BuildStatistics(m_query.strBeginTime, m_query.strEndTime, &m_processItems);
    m_calculator->BuildDayResults(&m_processItems);
}

// Takes the first company returned. The built-in name "Default Company" is shown translated, while
// a name the user entered is printed unchanged.
void AttendanceReport::ReadCompanyName()
{
    if (!m_userManager) return;
    std::vector<CorvModel::_CompanyInfo> companies;
    m_userManager->QueryAllCompanyInfoFromDB(companies);
    if (companies.empty()) return;  // the name stays as it was
    const QString& name = companies.front().strCompanyName;
    m_companyName =
        name == "Default Company" ? QCoreApplication::translate("QObject", "Default Company") : name;
}

bool AttendanceReport::LoadDefinition(int index)
{
    // A new report closes the previous preview first: it reads the engine that is about to be reset.
    if (m_preview) {
        m_preview->close();
        delete m_preview;
        m_preview = nullptr;
    }
    // The engine is shared, so what the previous report left is reset before the next definition
    // file is set. The folder is joined to the file name without a slash and must bring its own.
    m_report->reset(false);
    m_report->setReportFile(Toleron::QGetReportDirPath() + ReportCatalogue::Entry(index).definitionFile,
                            true);
    return true;
}

// Loads the definition, fetches the day results and answers whether there is anything to print.
// Without a calculator the vector stays empty and the user gets the report's own "no rows"
// message. The statistics and punch-record starters below follow the same pattern.
bool AttendanceReport::StartDayResultReport(int index, std::vector<AttendanceDayResult>& results)
{
    LoadDefinition(index);
    results.clear();
    if (m_calculator) m_calculator->GetDayResults(results);
    return HasRowsOrTell(index, results.size());
}

bool AttendanceReport::StartStatisticsReport(int index, std::vector<AttendanceStatistics>& rows)
{
    LoadDefinition(index);
    // Once per calculation: every call adds the leave items to the engine's rows again.
    if (m_calculator) m_calculator->GetStatistics(rows);
    return HasRowsOrTell(index, rows.size());
}

// Uses m_query as RunReportJob left it, so the punches cover the same persons and dates as the
// calculation.
bool AttendanceReport::StartPunchRecordReport(int index, std::vector<PunchRecordRow>& punches)
{
    LoadDefinition(index);
    if (m_calculator) m_calculator->ListPunchRecords(m_query, punches);
    return HasRowsOrTell(index, punches.size());
}

// The message is stored untranslated in the catalogue and is translated here in this page's
// context. False tells the generator to stop before a preview opens.
bool AttendanceReport::HasRowsOrTell(int index, size_t count) const
{
    if (count > 0) return true;
    RUZAR::KWMessageNotify::AddTextNotification(tr(ReportCatalogue::Entry(index).noRowsMessage));
    return false;
}

// Counterpart of HasRowsOrTell for finished detail lines; the text is shown as given, so it must
// arrive translated.
bool AttendanceReport::HasLinesOrTell(const QStringList& detail, const QString& text)
{
    if (!detail.isEmpty()) return true;
    RUZAR::KWMessageNotify::AddTextNotification(text);
    return false;
}

// Hands both lists to the engine under the names the catalogue gives for this report, then opens
// the preview. The lists must be added first because ShowReportPreview runs the engine. The
// title's translation context matches the one AtdReportPreviewWindow uses to recognise the
// employee detail report.
void AttendanceReport::ShowCatalogueReport(int index, const QStringList& header, const QStringList& detail)
{
    const ReportCatalogueEntry& entry = ReportCatalogue::Entry(index);
    m_report->addStringList(entry.headerList, header);
    m_report->addStringList(entry.detailList, detail);
    ShowReportPreview(QCoreApplication::translate("Horalux::ReportPageContainer", entry.title));
}

// Common course of the day-result reports, which differ in three functions: header builder, sort
// order and detail builder. The sort comes before the detail builder, because that turns the
// results into lines in the order it receives them.
void AttendanceReport::CreateDayResultReport(int index, RangeHeaderBuilder header,
                                             void (*sort)(std::vector<AttendanceDayResult>&),
                                             DayResultDetailBuilder detail)
{
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(index, results)) return;
    const QStringList headerList = (this->*header)(m_jobBegin, m_jobEnd);
    sort(results);
    ShowCatalogueReport(index, headerList, (this->*detail)(results));
}

void AttendanceReport::ShowReportPreview(const QString& title)
{
    if (m_preview) m_preview->close();
    // The window has no parent, so Qt does not delete it with the page; this line and the
    // destructor do. Deleting a null pointer has no effect.
    delete m_preview;
    m_preview = new AtdReportPreviewWindow(nullptr, Qt::WindowFlags(), QString(), QString());
    connect(m_preview, &AtdReportPreviewWindow::sngExportDirChanged, this,
            &AttendanceReport::OnExportDirChanged);
    // The engine has to run before setOutput below, which passes on the output of this run.
    m_report->runReportToPreview();
    m_preview->setWindowTitle("Corvane");
    m_preview->setReport(m_report);
    m_preview->setOutput(m_report->output());
    m_preview->setWindowModality(Qt::NonModal);
    m_preview->setDefaultOutputDir(SaveFolder::Current());
    // The title serves as proposed file name and also as the mark by which the preview refuses an
    // Excel export of employee details.
    m_preview->setDefaultOutputFileName(title);
    m_preview->show();
}

// Escapes the value first and adds the comma afterwards, so the comma stays a plain separator.
QString AttendanceReport::AppendFieldSeparator(const QString& value)
{
    return ReportFieldCodec::Escape(value) + ",";
}

// Follows the date format of the system settings, unlike the fixed formats used for the query and
// the punch times.
QString AttendanceReport::FormatReportDate(const QDateTime& dateTime)
{
    return dateTime.toString(Toleron::QSystem::GetInstance()->GetDateFormat());
}

QString AttendanceReport::FormatReportTime(const QDateTime& dateTime)
{
    if (!Toleron::QSystem::GetInstance()->Is12HourClock()) return dateTime.toString("hh:mm");
    const int kNoon = 12;
    const int hour = dateTime.time().hour();
    // Hours 0 and 12 both show as 12: 00:05 becomes "12:05 AM", 12:30 becomes "12:30 PM" and 13:07
    // becomes "1:07 PM". The minute is padded to two digits, the hour is not.
    const int clockHour = hour % kNoon == 0 ? kNoon : hour % kNoon;
    return QString("%1:%2 %3")
        .arg(clockHour)
        .arg(dateTime.time().minute(), 2, 10, QChar('0'))
        .arg(hour < kNoon ? QCoreApplication::translate("QObject", "AM")
                          : QCoreApplication::translate("QObject", "PM"));
}

QString AttendanceReport::FormatReportDateTime(const QDateTime& dateTime)
{
    return FormatReportDate(dateTime) + "  " + FormatReportTime(dateTime);
}

// The spaces around the dates are part of the translated texts, so a translation has to keep them.
QString AttendanceReport::PeriodText(const QDateTime& begin, const QDateTime& end) const
{
    return tr("From ") + FormatReportDate(begin) + tr(" to ") + FormatReportDate(end);
}

QString AttendanceReport::PrintedAtText() const
{
    return tr("DateTime") + FormatReportDateTime(kwl::Clock::Now());
}

// Needs LoadEventNames to have run; with an empty list every code except the face recognition one
// gives an empty text. A code outside 0 to 18 also gives an empty text and not an error.
QString AttendanceReport::GetEventName(int code) const
{
    if (code == kFaceRecognitionCode) return tr("Face Recognition");
    if (code < 0 || code >= m_eventNames.size()) return QString();
    return m_eventNames.at(code);
}

QString AttendanceReport::GetPersonCodeById(int64_t personId) const
{
    if (!m_userManager) return QString();
    CorvModel::_PERSON person;
    m_userManager->GetPersonByID(uint32_t(personId), person);
    // A uPersonCode of 0 after the look-up is taken as person not found, and the number stays
    // empty.
    return person.uPersonCode ? person.strPersonID : QString();
}

void AttendanceReport::CreateTransactionReport()
{
    std::vector<PunchRecordRow> punches;
    if (!StartPunchRecordReport(ReportTransactionRt, punches)) return;
    std::vector<TransactionRow> rows;
    BuildTransactionRows(punches, rows);
    const QStringList header = BuildTransactionHeaderList(m_jobBegin, m_jobEnd);
    // std::sort does not keep the order of rows that compare equal, so any order that matters has
    // to come from LessTransactionRow.
    std::sort(rows.begin(), rows.end(), LessTransactionRow);
    ShowCatalogueReport(ReportTransactionRt, header, BuildTransactionDetailList(rows));
}

// Adds one row per punch to what rows already holds and gives it the person's employee number. An
// empty number is remembered too, so an unknown person is looked up just once.
void AttendanceReport::BuildTransactionRows(const std::vector<PunchRecordRow>& punches,
                                            std::vector<TransactionRow>& rows) const
{
    rows.reserve(rows.size() + punches.size());
    QHash<int64_t, QString> numbers;  // one host look-up per person
    for (const PunchRecordRow& punch : punches) {
        auto found = numbers.find(punch.personId);
        if (found == numbers.end()) found = numbers.insert(punch.personId, GetPersonCodeById(punch.personId));
        TransactionRow row;
        // Copies the punch into the base part of the row; the number, which belongs to the derived
        // part, is filled next.
        static_cast<PunchRecordRow&>(row) = punch;
        row.number = found.value();
        rows.push_back(std::move(row));
    }
}

// Returns a single line that holds the titles, the column captions and the print time. The last
// field is escaped without a trailing comma, so no empty field follows it.
QStringList AttendanceReport::BuildTransactionHeaderList(const QDateTime& begin, const QDateTime& end) const
{
    QString header = AppendFieldSeparator(m_companyName) + AppendFieldSeparator(tr("Record Report")) +
                     AppendFieldSeparator(PeriodText(begin, end)) + AppendFieldSeparator(tr("Employee ID")) +
                     AppendFieldSeparator(tr("Full Name")) + AppendFieldSeparator(tr("Date")) +
                     AppendFieldSeparator(tr("Recode Type")) + AppendFieldSeparator(tr("Checked By")) +
                     AppendFieldSeparator(tr("Approved By")) + ReportFieldCodec::Escape(PrintedAtText());
    return {header};
}

QStringList AttendanceReport::BuildTransactionDetailList(const std::vector<TransactionRow>& rows) const
{
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (const TransactionRow& row : rows) {
        // The stored time is in milliseconds since the epoch and is shown in local time.
        const QString time = QDateTime::fromMSecsSinceEpoch(row.time).toString(kPunchTimeFormat);
        detail << AppendFieldSeparator(row.number) + AppendFieldSeparator(row.personName) +
                      AppendFieldSeparator(time) + AppendFieldSeparator(GetEventName(int(row.eventCode)));
    }
    return detail;
}

// Supplies the shared day-result course with the daily captions, the sort by date and the daily
// lines.
void AttendanceReport::CreateDailyTotalReport()
{
    CreateDayResultReport(ReportDailyTotal, &AttendanceReport::BuildDailyTotalHeaderList,
                          &ReportResultOrder::SortByDate, &AttendanceReport::BuildDailyTotalDetailList);
}

QStringList AttendanceReport::BuildDailyTotalHeaderList(const QDateTime& begin, const QDateTime& end) const
{
    QString header = AppendFieldSeparator(m_companyName) +
                     AppendFieldSeparator(tr("Daily Summary Table Report")) +
                     AppendFieldSeparator(PeriodText(begin, end));
    const QStringList captions{
        tr("Employee ID"),  tr("Full Name"),    tr("Regular Hours"), tr("Overtime"),   tr("Overtime Level"),
        tr("Reset Period"), tr("Absence"),      tr("Round Hours"),   tr("Late-In"),    tr("Early-Out"),
        tr("LeaveTrip"),    tr("Actual Hours"), tr("Checked By"),    tr("Approved By")};
    // These captions follow the three title fields, in the order in which
    // BuildDailyTotalDetailList writes its values.
    for (const QString& caption : captions) header += AppendFieldSeparator(caption);
    header += ReportFieldCodec::Escape(PrintedAtText());
    return {header};
}

// Writes one line per merged row. A line starts with the date, which has no caption in the header;
// the next twelve values follow the captions from "Employee ID" to "Actual Hours", and two fixed
// texts close the line.
QStringList AttendanceReport::BuildDailyTotalDetailList(const std::vector<AttendanceDayResult>& results) const
{
    const QString kRestDayHours = QStringLiteral("24.00");
    const QString kNoHours = QStringLiteral("0.00");
    std::vector<ReportDayRow> rows;
    MergeDayResults(results, rows);
    // Changes the merged rows in place, so it must run after the merge and before the leave hours
    // are formatted below.
    DistributeLeaveHours(rows);
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (const ReportDayRow& row : rows) {
        QString line;
        // A row with period id 0 is a rest day and shows "24.00" under "Reset Period"; a row with
        // any other id shows "0.00". A new value must be inserted at the same place in the
        // captions.
        for (const QString& value :
             {row.date, row.number, row.name, FormatPeriodHours(row.periodId),
              FormatMinutesAsHours(row.overtimeMinutes), FormatOvertimeLevel(row.overtimeLevel),
              row.periodId == 0 ? kRestDayHours : kNoHours, FormatHours(row.absenceHours),
              FormatRoundHours(row), FormatMinutesAsHours(row.lateMinutes),
              FormatMinutesAsHours(row.earlyMinutes), FormatLeaveHours(row), FormatActualHours(row),
              tr("Total"), QStringLiteral("--")})
            line += AppendFieldSeparator(value);
        detail << line;
    }
    return detail;
}

}  // namespace Horalux
