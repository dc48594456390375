#pragma once
// The device state and time-card reports' rows for 1,000 and 20,000 persons over a month.

struct ReportBenchOptions;

namespace Horalux {
class AttendanceReport;
}

void RunTimeCardReportBenches(Horalux::AttendanceReport& page, const ReportBenchOptions& options);
