/*
 * Turns instants into local days and times of day, and back, from tables built once per
 * calculation. Prepare must run first to gain the speed: it records each day's midnight and date
 * text, then the stretches of constant UTC offset. Later questions look up an offset and do
 * integer arithmetic, or ask QDateTime when the tables do not reach. Prepare rebuilds all the
 * tables, so it must not overlap with readers.
 */
#include "LocalDayClock.h"

#include <QDateTime>
#include <algorithm>

namespace Horalux {

namespace {
int64_t FloorDiv(int64_t a, int64_t b)
{
    // Plain division rounds toward zero, which would put instants just before the epoch on day 0.
    // With a = -1 and b = 86,400,000 the quotient 0 is lowered to -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
int64_t LocalMidnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
}
}  // namespace

QDate LocalDayClock::DateOfText(const QString& text)
{
    constexpr int kLength = 10;
    constexpr int kMonthDash = 4, kDayDash = 7;
    const auto digitsAt = [&text](int from, int count, int& value) {
        value = 0;
        for (int i = from; i < from + count; ++i) {
            const ushort c = text[i].unicode();
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0;
    // The length is tested first, so the indexing that follows stays inside the text. Ten
    // well-formed characters with an impossible month or day still give an invalid QDate.
    if (text.size() == kLength && text[kMonthDash] == QLatin1Char('-') &&
        text[kDayDash] == QLatin1Char('-') && digitsAt(0, 4, year) && digitsAt(kMonthDash + 1, 2, month) &&
        digitsAt(kDayDash + 1, 2, day))
        return QDate(year, month, day);
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));  // any other text as the parser reads it
}

int64_t LocalDayClock::SlowOffset(int64_t instant) const
{
    return int64_t(QDateTime::fromMSecsSinceEpoch(instant).offsetFromUtc()) * 1000;
}

void LocalDayClock::Prepare(int64_t from, int64_t to, int marginDays)
{
    m_segments.clear();
    m_midnights.clear();
    m_dateTexts.clear();
    // Taking min and max lets the two bounds come in either order.
    const QDate first = QDateTime::fromMSecsSinceEpoch(std::min(from, to)).date().addDays(-marginDays);
    const QDate last = QDateTime::fromMSecsSinceEpoch(std::max(from, to)).date().addDays(marginDays);
    m_firstDay = DayOfDate(first);
    const int days = int(first.daysTo(last)) + 1;
    m_midnights.reserve(days + 1);
    m_dateTexts.reserve(days);
    // One midnight more than there are days is stored, so that the last day has an end, which
    // becomes the exclusive bound m_to.
    for (int i = 0; i <= days; ++i) {
        const QDate date = first.addDays(i);
        m_midnights.push_back(LocalMidnight(date));
        if (i < days) m_dateTexts.push_back(date.toString(QStringLiteral("yyyy-MM-dd")));
    }
    m_from = m_midnights.front();
    m_to = m_midnights.back();
    int64_t offset = SlowOffset(m_from);
    m_segments.push_back({m_from, offset});
    for (int i = 1; i <= days; ++i) {
        const int64_t next = SlowOffset(m_midnights[i]);
        if (next == offset) continue;
        // The offset changed during day i - 1: find the first instant (whole second) of the new one.
        int64_t lo = m_midnights[i - 1] / 1000;
        int64_t hi = m_midnights[i] / 1000;
        // Bisection in whole seconds: lo keeps the old offset and hi has left it, so when they are
        // one second apart hi is the first second of the new offset. A day takes about 17 steps.
        while (hi - lo > 1) {
            const int64_t mid = lo + (hi - lo) / 2;
            if (SlowOffset(mid * 1000) == offset)
                lo = mid;
            else
                hi = mid;
        }
        m_segments.push_back({hi * 1000, next});
        offset = next;
    }
}

int64_t LocalDayClock::OffsetAt(int64_t instant) const
{
    if (!Covers(instant)) return SlowOffset(instant);
    // The first segment begins at m_from and Covers has ruled out earlier instants, so upper_bound
    // never returns begin() and std::prev is valid.
    auto it = std::upper_bound(m_segments.begin(), m_segments.end(), instant,
                               [](int64_t t, const Segment& s) { return t < s.begin; });
    return std::prev(it)->offset;
}

int32_t LocalDayClock::DayNumber(int64_t instant) const
{
    return int32_t(FloorDiv(instant + OffsetAt(instant), kDayMs));
}

int64_t LocalDayClock::MsOfDay(int64_t instant) const
{
    // 0 stands for no time; without this test an offset of one hour would turn it into 3,600,000.
    if (instant == 0) return 0;
    const int64_t wall = instant + OffsetAt(instant);
    // Flooring keeps the result within the day before 1970 too: wall -1 is day -1 and 86,399,999
    // ms, cut to 86,399,000.
    const int64_t ms = wall - FloorDiv(wall, kDayMs) * kDayMs;
    return ms - ms % 1000;
}

int64_t LocalDayClock::Midnight(int32_t dayNumber) const
{
    const int64_t index = int64_t(dayNumber) - m_firstDay;
    if (index >= 0 && index < int64_t(m_midnights.size())) return m_midnights[size_t(index)];
    return LocalMidnight(DateOf(dayNumber));
}

int64_t LocalDayClock::AtTimeOfDay(int32_t dayNumber, int64_t msOfDay) const
{
    // Wall time on that day; the offset is taken at the estimate, then corrected once.
    const int64_t wall = int64_t(dayNumber) * kDayMs + msOfDay;
    // If the offset goes from +1 h to +2 h at 02:00, a request for 08:00 is first estimated with
    // +1 h as 07:00 UTC. The offset there is +2 h, so the second pass gives 06:00 UTC, which is
    // 08:00 local. A msOfDay of a day or more runs into the following day.
    int64_t instant = wall - OffsetAt(Midnight(dayNumber));
    instant = wall - OffsetAt(instant);
    return instant;
}

QString LocalDayClock::DateText(int32_t dayNumber) const
{
    const int64_t index = int64_t(dayNumber) - m_firstDay;
    if (index >= 0 && index < int64_t(m_dateTexts.size())) return m_dateTexts[size_t(index)];
    return DateOf(dayNumber).toString(QStringLiteral("yyyy-MM-dd"));
}

int LocalDayClock::WeekdayMondayFirst(int32_t dayNumber)
{
    // 1970-01-01 was a Thursday (3 when Monday is 0).
    return int(((int64_t(dayNumber) + 3) % 7 + 7) % 7);
}

}  // namespace Horalux
