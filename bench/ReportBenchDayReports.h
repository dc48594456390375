#pragma once

struct ReportBenchOptions;

namespace Horalux {
class AttendanceReport;
}

// Times the Daily Attendance, Monthly Summary and Attendance Card rows (and their layout) for 1,000
// and 20,000 persons over 31 days; prints "name: value" lines.
void RunDayReportBenches(Horalux::AttendanceReport& page, const ReportBenchOptions& options);
