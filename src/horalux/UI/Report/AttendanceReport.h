#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "DeviceStateRow.h"
#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceQueryParam.h"
#include "Engine/AttendanceStatistics.h"
#include "Engine/ProcessItem.h"
#include "Engine/PunchRecordRow.h"
#include "Registry/IRegistryClient.h"
#include "ReportDayRow.h"
#include "ReportDayRowIndex.h"
#include "ReportSymbolCache.h"
#include "TransactionRow.h"

class NCReport;
class NCReportDef;

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
struct _PERSON;
}  // namespace CorvModel
namespace Lumenkit {
class CIniFile;
}
namespace Ui {
class AttendanceReport;
}

namespace Horalux {

class AtdReportPreviewWindow;
class AttendanceCalculator;
class AttendanceSetDataManage;
class CResourceRegistry;

// Page 5, "Attendance Report": a date range, the checked persons or departments, and the report tiles.
// A tile runs the calculation behind the wait dialog, then the report's generator feeds the report
// engine and opens the preview.
class AttendanceReport : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    explicit AttendanceReport(QWidget* parent = nullptr);
    ~AttendanceReport() override;

    void Init(CResourceRegistry* registry);
    void ClearResourceRegistry() override;

    // The open preview window, or null.
    AtdReportPreviewWindow* PreviewWindow() const { return m_preview; }
    // The default range: the same day of the previous month (lowered to a valid day) 00:00:00 to
    // today 23:59:59.
    static void DefaultRange(const QDate& today, QDateTime& begin, QDateTime& end);

    // A field of a report string: the value with its commas escaped, then ",".
    static QString AppendFieldSeparator(const QString& value);
    static QString FormatReportDate(const QDateTime& dateTime);
    static QString FormatReportTime(const QDateTime& dateTime);
    static QString FormatReportDateTime(const QDateTime& dateTime);

    // Row merging and value texts shared by the reports.
    static bool LessDayResultByDate(const AttendanceDayResult& a, const AttendanceDayResult& b);
    static bool LessDayResultByDepartment(const AttendanceDayResult& a, const AttendanceDayResult& b);
    void MergeDayResults(const std::vector<AttendanceDayResult>& results,
                         std::vector<ReportDayRow>& rows) const;
    void DistributeLeaveHours(std::vector<ReportDayRow>& rows) const;
    static QString FormatHours(double hours);
    static QString FormatMinutesAsHours(qint64 minutes);
    static QString FormatOvertimeLevel(int level);
    static QString FormatActualHours(const ReportDayRow& row);
    QString FormatPeriodHours(int periodId) const;
    QString FormatLeaveHours(const ReportDayRow& row) const;
    QString FormatRoundHours(const ReportDayRow& row) const;
    QString FormatCafeTimeCell(const AttendanceDayResult& result) const;
    static QString FormatMsAsHourMinute(qint64 ms);
    static QString WeekdayNameOfDateText(const QString& date);
    static QString GetDepartmentLeafName(const QString& path);
    QString GetCardNumberById(int64_t personId) const;
    QString FormatCheckOutTimes(const ReportDayRow& row) const;
    QString FormatCheckInTimes(const ReportDayRow& row) const;
    // Test hook: the period cache the formatters read (the page takes it at its first report).
    void SetPeriodCache(AttendanceSetDataManage* cache) { m_cache = cache; }
    // Test hook: the process items a report reads, as the report job leaves them.
    void SetProcessItems(const std::vector<ProcessItem>& items) { m_processItems = items; }

signals:
    void SignalWaitRateValue(int value);

public slots:
    void OnShowAttendacneReport(int ReportIndex);
    void OnClickDepTreeItem(ulong);
    void OnExportDirChanged(QString dir);
    void OnReportDefChange(NCReportDef* definition);

protected:
    void showEvent(QShowEvent* event) override;

    // Scheduled summaries: the host's configuration object asks for them, the page queues the
    // requests and builds one at a time, silently, and hands the exported report to the mail sender.
    // None starts while a report, another summary or any page's wait-dialog job runs, nor before that
    // job's caller has read its results.
public:
    enum SummaryKind { SummaryDaily = 0, SummaryMonthly = 1 };
    // Limits: a period with this many punches or more is not built; a larger file is not attached.
    static const int kMaxSummaryPunches = 2000000;
    static const qint64 kMaxSummaryAttachmentBytes = 15728640;

    // The summary period of today and the host's summary-period setting.
    static void GetSummaryPeriod(QDateTime& begin, QDateTime& end);
    // periodType 1: from the same day of the previous month (lowered to a valid day); otherwise from
    // the first of the month; both to today 23:59:59.
    static void SummaryPeriodOf(const QDate& today, int periodType, QDateTime& begin, QDateTime& end);
    QStringList BuildMonthlySummaryHeaderList(const QDateTime& begin, const QDateTime& end) const;
    QStringList BuildMonthlySummaryDetailList(const std::vector<AttendanceDayResult>& results) const;
    int QueuedSummaryCount() const { return m_summaryQueue.size(); }

signals:
    void SignalCreatSummary();

public slots:
    void OnPushQueueDailySummary();
    void OnPushQueueMonthlySummary();
    void OnCreatSummary();
    void OnCreatDailySummary();
    void OnCreatMonthlySummary();

private:
    struct SummarySpec;
    void InitSummaries();
    void PushSummary(SummaryKind kind);
    bool SummaryMayStart() const;
    void StartQueuedSummary();
    void OnWaitJobEnded();
    void CreatSummary(const SummarySpec& spec);
    void BuildAndMailSummary(const SummarySpec& spec, const QDateTime& begin, const QDateTime& end);
    void SendTooLargeSummaryMail(const SummarySpec& spec);
    void RunSummaryJob();
    void MailSummaryReport(const QString& title);

    QList<int> m_summaryQueue;  // SummaryKind values in arrival order
    bool m_summaryBusy = false;
    std::unique_ptr<NCReport> m_summaryReport;
    QPointer<QObject> m_jobCallerTicket;  // alive until another page's job caller has returned

private:
    struct CheckedItem {
        uint32_t id = 0;
        int kind = 0;  // 0 department, else person
    };

    void InitWidgets();
    void AcquireCalculator();
    void InitDefaultEventNames();
    void LoadEventNames();
    std::vector<CheckedItem> CheckedItems() const;
    void RunReportJob();
    void ReadCompanyName();
    bool LoadDefinition(int index);
    // The start of every report on the engine's rows or the punches: loads the report's definition
    // and its rows; false, once the user has been told the report's text for no rows, when there
    // are none.
    bool StartDayResultReport(int index, std::vector<AttendanceDayResult>& results);
    bool StartStatisticsReport(int index, std::vector<AttendanceStatistics>& rows);
    bool StartPunchRecordReport(int index, std::vector<PunchRecordRow>& punches);
    // True when count is not 0; else tells the user the report's text for no rows.
    bool HasRowsOrTell(int index, size_t count) const;
    // True when detail has a line; else tells the user text (a report's words for no such rows).
    static bool HasLinesOrTell(const QStringList& detail, const QString& text);
    // Hands the header and detail lists to the report and shows it in the preview.
    void ShowCatalogueReport(int index, const QStringList& header, const QStringList& detail);
    // A report of the day results alone: its header over the job's range (built before the rows
    // are ordered), the rows in order, its detail lines.
    using RangeHeaderBuilder = QStringList (AttendanceReport::*)(const QDateTime&, const QDateTime&) const;
    using DayResultDetailBuilder =
        QStringList (AttendanceReport::*)(const std::vector<AttendanceDayResult>&) const;
    void CreateDayResultReport(int index, RangeHeaderBuilder header,
                               void (*sort)(std::vector<AttendanceDayResult>&),
                               DayResultDetailBuilder detail);
    void ShowReportPreview(const QString& title);
    QString PeriodText(const QDateTime& begin, const QDateTime& end) const;
    QString PrintedAtText() const;
    QString GetEventName(int code) const;
    QString GetPersonCodeById(int64_t personId) const;

public:
    void CreateTransactionReport();
    // One row per punch row, in input order, with the person's number text.
    void BuildTransactionRows(const std::vector<PunchRecordRow>& punches,
                              std::vector<TransactionRow>& rows) const;
    QStringList BuildTransactionHeaderList(const QDateTime& begin, const QDateTime& end) const;
    QStringList BuildTransactionDetailList(const std::vector<TransactionRow>& rows) const;

private:
    double PeriodHours(int periodId) const;
    double DueSlotHours(const ReportDayRow& row) const;  // the hours of the row's slots already due

public:
    void CreateDailyTotalReport();
    QStringList BuildDailyTotalHeaderList(const QDateTime& begin, const QDateTime& end) const;
    QStringList BuildDailyTotalDetailList(const std::vector<AttendanceDayResult>& results) const;

    void CreateEarlyOutReport();
    void CreateLateInReport();
    QStringList BuildEarlyOutHeaderList() const;
    QStringList BuildLateInHeaderList() const;
    QStringList BuildEarlyOutDetailList(const std::vector<AttendanceDayResult>& results) const;
    QStringList BuildLateInDetailList(const std::vector<AttendanceDayResult>& results) const;
    // The body of both detail lists: the late person-days when lateIn, else the early ones.
    QStringList BuildLateEarlyDetailList(const std::vector<AttendanceDayResult>& results, bool lateIn) const;

    // Device Attendance State Summary, and the time-card reports: Time Card, Total Time Card, Time
    // Summary and Time Card List.
    void CreateDeviceAttendanceStateSummaryReport();
    static void SortPunchRowsByPersonAndTime(std::vector<PunchRecordRow>& rows);
    void BuildDeviceStateRows(const std::vector<PunchRecordRow>& sorted,
                              std::vector<DeviceStateRow>& out) const;
    QStringList BuildDeviceStateHeaderList(const QDateTime& begin, const QDateTime& end) const;
    QStringList BuildDeviceStateDetailList(const std::vector<DeviceStateRow>& rows) const;
    void CreateTimeCardReport();
    void CreateTotalTimeCardReport();
    void CreateTimeSummaryReport();
    void CreateTimeCardListReport();
    QStringList BuildTimeCardHeaderList() const;
    QStringList BuildTotalTimeCardHeaderList() const;
    QStringList BuildTimeSummaryHeaderList() const;
    QStringList BuildTimeCardListHeaderList() const;
    QStringList BuildTimeCardDetailList(const std::vector<AttendanceDayResult>& results) const;
    QStringList BuildTimeCardListDetailList(const std::vector<AttendanceDayResult>& results) const;
    QStringList BuildTotalTimeCardDetailList(const std::vector<AttendanceStatistics>& rows) const;
    QStringList BuildTimeSummaryDetailList(const std::vector<AttendanceStatistics>& rows) const;
    static bool LessStatisticsByDepartment(const AttendanceStatistics& a, const AttendanceStatistics& b);
    // The order of LessDayResultByDepartment (ReportResultOrder::SortByDepartment).
    static void SortDayResultsByDepartment(std::vector<AttendanceDayResult>& results);
    // The card number of the person with that number text, " " when none or no card.
    QString GetCardNumberByCode(const QString& number) const;
    // The punch pairs of a row as "in-out", two pairs to a line ("|" between them).
    static QString FormatCheckDate(const ReportDayRow& row);

private:
    QStringList BuildPlainHeaderList(const char* title) const;

public:
    // Daily Attendance, Monthly Summary and Attendance Card, and the symbols and day cells they print.
    void CreateDailyAttendanceReport();
    QStringList BuildDailyAttendanceHeaderList(const QDateTime& begin, const QDateTime& end) const;
    QStringList BuildDailyAttendanceDetailList(const std::vector<AttendanceStatistics>& statistics,
                                               const std::vector<AttendanceDayResult>& results) const;
    void CreateMonthlySummaryReport();
    // BuildMonthlySummaryHeaderList and BuildMonthlySummaryDetailList are declared with the summaries.
    void CreateAttendanceCardReport();
    QStringList BuildAttendanceCardHeaderList(const QDateTime& begin, const QDateTime& end) const;
    QStringList BuildAttendanceCardDetailList(const std::vector<AttendanceDayResult>& results) const;
    // The display symbols of a person-day's row; " " for a rest day or a day without symbols.
    QString FormatDaySymbols(const std::vector<AttendanceDayResult>& results, const ReportDayRow& row) const;
    // One cell per day of the report range for the person, each followed by ",".
    QString BuildDayCells(const std::vector<ReportDayRow>& rows,
                          const std::vector<AttendanceDayResult>& results, const QString& number,
                          const QString& departmentPath) const;
    // The names of statistics items 0 to 6, from the event names file or their defaults.
    void LoadReportEventNames(QStringList& names) const;
    static QString WeekdayName(const QDate& day);
    // Test hook: the range a report was calculated for, as the report job leaves it.
    void SetReportRange(const QDateTime& begin, const QDateTime& end)
    {
        m_jobBegin = begin;
        m_jobEnd = end;
    }

private:
    static std::vector<QDate> DaysOfRange(const QDateTime& begin, const QDateTime& end);
    void ClearReportCaches() const;
    QString SymbolLegend() const;
    QString TimetableText(int periodId) const;
    static QString PunchText(const ReportDayRow& row);
    QString AttendanceCardDayBlock(const ReportDayRow& row,
                                   const std::vector<AttendanceDayResult>& results) const;
    mutable ReportSymbolCache m_symbols;        // display symbols, asked once per report
    mutable QHash<int, QString> m_periodTexts;  // timetable texts by period id, for one report
    mutable ReportDayRowIndex m_dayRowIndex;    // merged rows by person and day, for one report
    std::unique_ptr<Lumenkit::CIniFile> m_eventNameFile;

private:
    QString FormatSlotTimes(const ReportDayRow& row, bool checkIn) const;
    QStringList BuildExceptionHeaderList(const char* title, const char* totalCaption) const;
    void CreateLateEarlyReport(int index);

    // Flexible Schedule, Absence, Attendance Process, Overtime Statistics and the employee reports.
public:
    void CreateFlexibleScheduleReport();
    QStringList BuildFlexibleScheduleHeaderList() const;
    QStringList BuildFlexibleScheduleDetailList(const std::vector<AttendanceDayResult>& results) const;
    void CreateAbsenceReport();
    QStringList BuildAbsenceHeaderList() const;
    QStringList BuildAbsenceDetailList(const std::vector<AttendanceDayResult>& results) const;

    void CreateAttendanceProcessReport();
    QStringList BuildAttendanceProcessHeaderList() const;
    QStringList BuildAttendanceProcessDetailList(const std::vector<CorvModel::_PERSON>& persons,
                                                 const std::vector<ProcessItem>& items) const;
    // " hh:mm:ss" (with the leading blank) of an instant in ms since the epoch; "0.0" for 0.
    static QString FormatMsAsTimeText(qint64 ms);
    QString FormatProcessType(uint32_t category, int subType) const;
    void CreateOvertimeStatisticsReport();
    QStringList BuildOvertimeStatisticsHeaderList() const;
    QStringList BuildOvertimeStatisticsDetailList(const std::vector<AttendanceDayResult>& results) const;

    using PersonHeaderBuilder = QStringList (AttendanceReport::*)() const;
    using PersonDetailBuilder =
        QStringList (AttendanceReport::*)(const std::vector<CorvModel::_PERSON>&) const;
    void CreatePersonListReport(int index, PersonHeaderBuilder header, PersonDetailBuilder detail);
    void CreateEmployeeDetailReport();
    void CreateEmployeeInformationReport();
    void CreateEmployeeShiftReport();
    QStringList BuildEmployeeDetailHeaderList() const;
    QStringList BuildEmployeeInformationHeaderList() const;
    QStringList BuildEmployeeShiftHeaderList() const;
    QStringList BuildEmployeeDetailDetailList(const std::vector<CorvModel::_PERSON>& persons) const;
    QStringList BuildEmployeeInformationDetailList(const std::vector<CorvModel::_PERSON>& persons) const;
    QStringList BuildEmployeeShiftDetailList(const std::vector<AttendanceDayResult>& results,
                                             const std::vector<ProcessItem>& items) const;
    void GetCheckedPersonIds(std::vector<int64_t>& ids) const;
    void CollectCheckedPersons(std::vector<CorvModel::_PERSON>& persons) const;
    QString GetDepartmentNameById(uint32_t departmentId) const;
    static QString GetProcessCategoryName(uint32_t category);
    // The page's own period text: slot times two to a line, or "%1 hours" ("8 hours") of a free period.
    QString GetPeriodText(int64_t periodId) const;
    static bool LessPersonByDepartment(const CorvModel::_PERSON& a, const CorvModel::_PERSON& b);
    // The photo's path under the picture folder; the folder alone when the photo text names none.
    static QString PersonPhotoPath(const QString& photoText);

private:
    // Leave sub-type names by category, asked of the host once per report.
    QString LeaveTypeName(uint32_t category, int subType) const;
    mutable QHash<uint32_t, QHash<int, QString>> m_leaveTypeNames;

    std::unique_ptr<Ui::AttendanceReport> m_ui;
    CResourceRegistry* m_registry = nullptr;
    CorvModel::ACSUserDataManager* m_userManager = nullptr;
    CorvLogic::IAccessControl* m_accessControl = nullptr;
    NCReport* m_report = nullptr;
    AttendanceCalculator* m_calculator = nullptr;
    AttendanceSetDataManage* m_cache = nullptr;
    mutable QHash<int, double> m_periodHours;  // standard hours by period id, for one report
    QString m_companyName;
    AttendanceQueryParam m_query;
    std::vector<ProcessItem> m_processItems;
    QStringList m_eventNames;
    QStringList m_defaultEventNames;
    QStringList m_defaultItemNames;  // statistics items 0 to 9
    AtdReportPreviewWindow* m_preview = nullptr;
    bool m_reportBusy = false;
    // Handed to the job, read on the GUI thread before it starts.
    QDateTime m_jobBegin, m_jobEnd;
    std::vector<CheckedItem> m_jobItems;
};

}  // namespace Horalux
