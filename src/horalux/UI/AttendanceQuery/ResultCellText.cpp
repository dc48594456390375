/*
 * Turns times, durations and counts into cell texts, with zero values mostly giving an empty cell.
 */
#include "ResultCellText.h"

#include <cmath>
#include <limits>

namespace Horalux {

namespace {
constexpr int64_t kMsPerHour = 3600000;
constexpr int64_t kMsPerMinute = 60000;
constexpr double kMinutesPerHour = 60.0;
}  // namespace

QString ResultCellText::TimeText(int64_t msOfDay)
{
    const int64_t hours = msOfDay / kMsPerHour;
    // For 91800000 ms the hours are 25 and 1800000 ms remain, which makes 30 minutes; left-over
    // seconds are dropped.
    const int64_t minutes = (msOfDay - hours * kMsPerHour) / kMsPerMinute;
    return QStringLiteral("%1%2%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(tr(":"))
        .arg(minutes, 2, 10, QLatin1Char('0'));
}

QString ResultCellText::TimeOrMissing(int64_t msOfDay, const QString& missing)
{
    return msOfDay == 0 ? missing : TimeText(msOfDay);
}

QString ResultCellText::MinutesToHoursText(int64_t minutes)
{
    // The double divisor keeps the fraction: 90 minutes give "1.50".
    return minutes == 0 ? QString() : QString::number(minutes / kMinutesPerHour, 'f', 2);
}

QString ResultCellText::Hours(double hours)
{
    return std::fabs(hours) < std::numeric_limits<double>::epsilon() ? QString()
                                                                     : QString::number(hours, 'f', 2);
}

QString ResultCellText::TimesHours(uint32_t count, const QString& hoursText)
{
    // The hours text alone decides: 0 with "1.50" gives "0/1.50", 3 with an empty text gives
    // nothing.
    return hoursText.isEmpty() ? QString() : QStringLiteral("%1/").arg(count) + hoursText;
}

QString ResultCellText::Count(uint32_t count)
{
    return count == 0 ? QString() : QString::number(count);
}

}  // namespace Horalux
