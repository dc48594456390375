#pragma once
// Local calendar arithmetic for one calculation without a QDateTime per instant.
// Prepare() asks QDateTime once per day of the range (and once more on a day whose UTC offset
// changes, to find the transition), so that every later question is arithmetic on milliseconds:
// the local wall time of an instant is instant + offset, its day number is that divided by a day.
// Day numbers count local calendar days from 1970-01-01 (QDate's Julian day minus 2,440,588).
// Outside the prepared range the answers fall back to QDateTime (correct, only slower).
// Read-only after Prepare(), so one prepared clock may be read from any thread.

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

namespace Horalux {

class LocalDayClock {
public:
    static constexpr int64_t kDayMs = 86400000;

    // Prepares the days from the day of `from` minus margin to the day of `to` plus margin.
    void Prepare(int64_t from, int64_t to, int marginDays = 3);

    int64_t OffsetAt(int64_t instant) const;    // local minus UTC, ms
    int32_t DayNumber(int64_t instant) const;   // local calendar day of the instant
    int64_t MsOfDay(int64_t instant) const;     // whole seconds of the local time of day, ms; 0 for 0
    int64_t Midnight(int32_t dayNumber) const;  // first instant of that local day
    int64_t AtTimeOfDay(int32_t dayNumber, int64_t msOfDay) const;  // local wall time on that day
    QString DateText(int32_t dayNumber) const;                      // "yyyy-MM-dd"

    static QDate DateOf(int32_t dayNumber) { return QDate::fromJulianDay(dayNumber + kJulianOfEpoch); }
    static int32_t DayOfDate(const QDate& date) { return int32_t(date.toJulianDay() - kJulianOfEpoch); }
    static int WeekdayMondayFirst(int32_t dayNumber);  // 0 Monday .. 6 Sunday
    // The date of a "yyyy-MM-dd" text as QDate::fromString with that format reads it (invalid when
    // it is none), without that parser's consultation of the C library's local time for a plain
    // text of ten characters.
    static QDate DateOfText(const QString& text);

private:
    static constexpr int64_t kJulianOfEpoch = 2440588;
    struct Segment {
        int64_t begin;   // first instant with this offset
        int64_t offset;  // ms
    };
    bool Covers(int64_t instant) const { return !m_segments.empty() && instant >= m_from && instant < m_to; }
    int64_t SlowOffset(int64_t instant) const;

    int64_t m_from = 0;
    int64_t m_to = 0;
    int32_t m_firstDay = 0;
    std::vector<int64_t> m_midnights;  // per day from m_firstDay, plus one
    std::vector<Segment> m_segments;   // ascending begin
    std::vector<QString> m_dateTexts;  // per day from m_firstDay
};

}  // namespace Horalux
