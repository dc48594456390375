/*
 * Numbers the reports; the catalogue table and the icon list are indexed by these values, so a
 * report inserted or moved here must be inserted or moved there too.
 */
#pragma once

namespace Horalux {

// The nineteen reports in tile order.
enum ReportIndex {
    ReportTransactionRt = 0,
    ReportDeviceAttendanceStateSummary,
    ReportDailyTotal,
    ReportTimeCard,
    ReportTotalTimeCard,
    ReportTimeSummary,
    ReportTimeCardList,
    ReportDailyAttendance,
    ReportMonthlySummary,
    ReportAttendanceCard,
    ReportFlexibleSchedule,
    ReportEarlyOut,
    ReportLateIn,
    ReportAbsence,
    ReportAttendanceProcess,
    ReportOvertimeStatistics,
    ReportEmployeeDetail,
    ReportEmployeeInformation,
    ReportEmployeeShift,
    // Must stay last: it is 19, one past the final report.
    ReportCount
};

}  // namespace Horalux
