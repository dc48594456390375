// The Monthly Summary report's list builders as the monthly summary calls them. These weak
// definitions stand until the report's own builders are linked in, which replace them: they give no
// lines, so the monthly summary mails no report and logs why.
#include "AttendanceReport.h"
#include "kwl/DPrintLog.h"

namespace Horalux {

namespace {
const int kLogError = 6;
}

__attribute__((weak)) QStringList AttendanceReport::BuildMonthlySummaryHeaderList(const QDateTime&,
                                                                                  const QDateTime&) const
{
    kwl::DPrintLog::Log("UI\\Report\\AttendanceReport", __LINE__, __PRETTY_FUNCTION__, "", kLogError,
                        "the Monthly Summary report is not available");
    return {};
}

__attribute__((weak)) QStringList AttendanceReport::BuildMonthlySummaryDetailList(
    const std::vector<AttendanceDayResult>&) const
{
    return {};
}

}  // namespace Horalux
