/*
 * Walks a month day by day, finds the deciding entry with FindCovering and lets BuildDay turn it
 * into a record through CycleIndex and the definitions maps. MonthSignature repeats the walk and
 * the choice of entry but only packs what was chosen, so owners with equal keys can share one
 * built month as long as the definitions are the same. The only state kept between calls is the
 * two conversion caches, each behind its own mutex; everything else works on the caller's data.
 */
#include "store/ScheduleCalendar.h"

#include <QDateTime>
#include <mutex>
#include <unordered_map>

namespace HoraluxHost {

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kSlotsPerMonth = 31;

int SundayBasedWeekday(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 and leaves the other
    // days as they are.
    return date.dayOfWeek() % kDaysPerWeek;
}

// The number of cycles: the stored count, or what the list's length implies when it is longer.
int CycleCount(const ClassInfo& shift, int unit)
{
    // Rounds up, so a partly filled last cycle counts: 8 weekly periods give (8 + 6) / 7 = 2
    // cycles.
    const int listed = static_cast<int>((shift.periodIds.size() + unit - 1) / unit);
    const int count = std::max(shift.cycleCount, listed);
    // Callers take a remainder by this count; an empty list with a stored count of 0 must not
    // divide by zero.
    return std::max(count, 1);
}

}  // namespace

QDate ScheduleCalendar::LocalDate(int64_t instant)
{
    constexpr size_t kMostRemembered = 100000;
    static std::mutex mutex;
    static std::unordered_map<int64_t, QDate> dates;
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = dates.find(instant);
    if (found != dates.end()) return found->second;
    // Instants are unbounded in number, so a full cache is emptied whole; later calls just convert
    // again.
    if (dates.size() >= kMostRemembered) dates.clear();
    const QDate date = QDateTime::fromMSecsSinceEpoch(instant).date();
    dates.emplace(instant, date);
    return date;
}

int64_t ScheduleCalendar::LocalMidnight(const QDate& date)
{
    static std::mutex mutex;
    static std::unordered_map<qint64, int64_t> midnights;
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = midnights.find(date.toJulianDay());
    if (found != midnights.end()) return found->second;
    // Where a clock change skips midnight, this is the first moment that exists on that date.
    const int64_t midnight = date.startOfDay().toMSecsSinceEpoch();
    midnights.emplace(date.toJulianDay(), midnight);
    return midnight;
}

int ScheduleCalendar::CycleIndex(const ClassInfo& shift, const QDate& begin, const QDate& day)
{
    // Past this check the distances below cannot be negative, so neither can the remainders.
    if (!begin.isValid() || !day.isValid() || day < begin) return -1;
    switch (shift.cycleMode) {
        case Weekly: {
            const int cycles = CycleCount(shift, kDaysPerWeek);
            // Counting from a Sunday makes cycles change on Sundays, whatever weekday the entry
            // begins. With a Wednesday begin and 2 cycles, the next Sunday is 7 days after
            // firstSunday: week 1, index 7.
            const QDate firstSunday = begin.addDays(-SundayBasedWeekday(begin));
            const qint64 weeks = firstSunday.daysTo(day) / kDaysPerWeek;
            return static_cast<int>(weeks % cycles) * kDaysPerWeek + SundayBasedWeekday(day);
        }
        case Monthly: {
            const int cycles = CycleCount(shift, kSlotsPerMonth);
            // From 20 November to 3 February of the next year: 12 + (2 - 11) = 3 months; with 2
            // cycles the index is 1 * 31 + 2 = 33.
            const int months = (day.year() - begin.year()) * 12 + (day.month() - begin.month());
            return (months % cycles) * kSlotsPerMonth + day.day() - 1;
        }
        default: {
            const int cycles = CycleCount(shift, 1);
            return static_cast<int>(begin.daysTo(day) % cycles);
        }
    }
}

PeriodInfo ScheduleCalendar::RestPeriod()
{
    return BuiltInRestPeriod();
}

const ScheduleEntry* ScheduleCalendar::FindCovering(const std::vector<ScheduleEntry>& entries,
                                                    const QDate& day)
{
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // The result points into the caller's vector and is valid only while that stays unchanged.
        if (it->first <= day && day <= it->last) return &*it;
    }
    return nullptr;
}

CalendarDayRecord ScheduleCalendar::BuildDay(const QDate& day, const ScheduleEntry* entry,
                                             const ScheduleDefinitions& definitions)
{
    CalendarDayRecord record;
    record.day = LocalMidnight(day);
    record.dayType = DayUnscheduled;
    if (!entry) return record;
    const auto shift = definitions.shifts.find(entry->shiftId);
    if (shift == definitions.shifts.end()) return record;
    record.marker = entry->overtimeFlag;
    // The cycle runs from the entry's first day, not the month's, so it continues across month
    // boundaries.
    const int index = CycleIndex(shift->second, entry->first, day);
    const std::vector<int64_t>& ids = shift->second.periodIds;
    const int64_t periodId = (index >= 0 && index < static_cast<int>(ids.size())) ? ids[index] : 0;
    const auto period = periodId != 0 ? definitions.periods.find(periodId) : definitions.periods.end();
    if (period == definitions.periods.end()) {
        record.dayType = DayRest;
        record.periods.push_back(RestPeriod());
    } else {
        record.dayType = DayWork;
        record.periods.push_back(period->second);
    }
    return record;
}

void ScheduleCalendar::BuildMonth(int year, int month, const std::vector<ScheduleEntry>& personEntries,
                                  const std::vector<ScheduleEntry>& departmentEntries,
                                  const std::map<QDate, std::vector<int64_t>>& temporaryDays,
                                  const ScheduleDefinitions& definitions, std::vector<CalendarDayRecord>& out)
{
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    out.reserve(out.size() + first.daysInMonth());
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        const auto temporary = temporaryDays.find(day);
        // The entries are not consulted for such a day, even when its id list is empty.
        if (temporary != temporaryDays.end()) {
            CalendarDayRecord record;
            record.day = LocalMidnight(day);
            record.dayType = DayTemporary;
            record.marker = kTemporaryDayMarker;
            for (const int64_t id : temporary->second) {
                if (id == 0) {
                    record.periods.push_back(RestPeriod());
                    continue;
                }
                const auto period = definitions.periods.find(id);
                // A deleted period is dropped here, whereas BuildDay puts the rest period in its
                // place.
                if (period != definitions.periods.end()) record.periods.push_back(period->second);
            }
            out.push_back(std::move(record));
            continue;
        }
        const ScheduleEntry* entry = FindCovering(personEntries, day);
        if (!entry) entry = FindCovering(departmentEntries, day);
        out.push_back(BuildDay(day, entry, definitions));
    }
}

std::string ScheduleCalendar::MonthSignature(int year, int month,
                                             const std::vector<ScheduleEntry>& personEntries,
                                             const std::vector<ScheduleEntry>& departmentEntries)
{
    // What BuildDay reads of a day's entry: its shift, first day (the cycle's start) and flag.
    struct DayKey {
        int64_t shiftId;
        int64_t firstDay;
        uint32_t overtimeFlag;
        // Tells an uncovered day from an entry whose values are all zero. It also fills the struct
        // to 24 bytes without padding, which matters because the raw bytes are compared.
        uint32_t covered;
    };
    std::string key;
    const QDate first(year, month, 1);
    if (!first.isValid()) return key;
    key.reserve(sizeof(DayKey) * size_t(first.daysInMonth()));
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        // Must choose entries exactly as BuildMonth does, or equal keys could stand for different
        // months.
        const ScheduleEntry* entry = FindCovering(personEntries, day);
        if (!entry) entry = FindCovering(departmentEntries, day);
        const DayKey dayKey = entry
                                  ? DayKey{entry->shiftId, entry->first.toJulianDay(), entry->overtimeFlag, 1}
                                  : DayKey{0, 0, 0, 0};
        key.append(reinterpret_cast<const char*>(&dayKey), sizeof dayKey);
    }
    return key;
}

}  // namespace HoraluxHost
