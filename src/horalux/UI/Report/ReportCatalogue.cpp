/*
 * Holds the fixed table of reports and the list of groups they are shown under. A report's number
 * is its row in the table, and Entry returns that row by reference. Each row names its group by
 * text, which users compare with kGroups to find the page. Titles, group names and messages are
 * stored as source texts and translated where they are shown.
 */
#include "ReportCatalogue.h"

#include <QtGlobal>

namespace Horalux {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and yields the plain literal.
// The later translate call must use the same context and the same letters, so rewording a text
// here also cuts it off from its existing translation.
const char* const kNoRecord =
    QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "Get any attendance recode, please check choose data.");

// Rows stand in ReportIndex order, since nothing but the position ties a row to its report. Too
// many rows do not compile, but too few leave null pointers in the last ones. The list names are
// spelled differently from row to row (baseInfo, basicInfo, BasicInfo) and must not be made
// uniform here alone. Early-Out and Late-In share one definition file and both lists, so only the
// title and the index tell them apart.
const ReportCatalogueEntry kEntries[ReportCount] = {
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "TransactionRt"), "Normal", "transaction.ncr",
     "baseInfo", "transaction", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Device Attendance State Summary"), "Normal",
     "outbound.ncr", "baseInfo", "detailInfo", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Daily Total"), "Normal", "dailyTotal.ncr", "baseInfo",
     "personnel", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Time Card"), "Normal", "timeCard.ncr", "baseInfo",
     "timeCard", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Total Time Card"), "Normal", "totalTimeCard.ncr",
     "baseInfo", "totalTimeCard", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Time Summary"), "Normal", "timeSummary.ncr",
     "basicInfo", "detailInfo",
     QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "No time summary recode, please check database.")},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Time Card List"), "Normal", "timeCardList.ncr",
     "baseInfo", "timeCardList", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Daily Attendance"), "Normal", "dailyAttendance.ncr",
     "baseInfo", "dailyAttendance", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Monthly Summary"), "Normal", "monthlySummary.ncr",
     "baseInfo", "monthlySummary", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Attendance Card"), "Normal", "attendanceCard.ncr",
     "baseInfo", "attendanceCard", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Flexible Schedule"), "Normal", "flexibleSchedule.ncr",
     "baseInfo", "flexibleScheduleInfo",
     QT_TRANSLATE_NOOP("Horalux::AttendanceReport",
                       "No any flexibleSchedule recode, please choose report data.")},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Early-Out"), "Exception", "earlyOut_lateIn.ncr",
     "baseInfo", "earlyOutLateIn", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Late-In"), "Exception", "earlyOut_lateIn.ncr",
     "baseInfo", "earlyOutLateIn", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Absence"), "Exception", "absence.ncr", "baseInfo",
     "absence", kNoRecord},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Attendance Process"), "Exception", "exception.ncr",
     "basicInfo", "detailInfo",
     QT_TRANSLATE_NOOP("Horalux::AttendanceReport",
                       "No attendance processing recode, please check database.")},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Overtime Statistics"), "Work Overtime",
     "overtime.ncr", "baseInfo", "detailInfo",
     QT_TRANSLATE_NOOP("Horalux::AttendanceReport",
                       "No any work overtime recode, please check choose data.")},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Employee Detail"), "Employee", "employee.ncr",
     "basicInfo", "detailInfo",
     QT_TRANSLATE_NOOP("Horalux::AttendanceReport",
                       "No employee information record, please check database.")},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Employee Information"), "Employee",
     "employeeInformation.ncr", "basicInfo", "detailInfo",
     QT_TRANSLATE_NOOP("Horalux::AttendanceReport",
                       "No employee detail information record, please check database.")},
    {QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Employee Shift"), "Employee", "employeeShift.ncr",
     "BasicInfo", "Shift",
     QT_TRANSLATE_NOOP("Horalux::AttendanceReport", "No any employee shift recode, please check database.")},
};

}  // namespace

// The position in this list serves as the page number, and the texts must equal the group texts of
// the table letter for letter.
const char* const ReportCatalogue::kGroups[] = {
    QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Normal"),
    QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Exception"),
    QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Work Overtime"),
    QT_TRANSLATE_NOOP("Horalux::ReportPageContainer", "Employee"),
};
// Kept by hand: the header declares the array without a size, so loops elsewhere rely on this
// number and it must change along with the list.
const int ReportCatalogue::kGroupCount = 4;

const ReportCatalogueEntry& ReportCatalogue::Entry(int index)
{
    // An index out of range is clamped, not reported: -3 gives the first report and 40 the last,
    // number 18. The returned reference is thus valid for any input.
    return kEntries[qBound(0, index, int(ReportCount) - 1)];
}

}  // namespace Horalux
