#pragma once
// The merged schedule of one person and month, from the person's and the department's entries,
// the temporary days and the stored definitions. Pure logic: the store gathers the inputs.
//
// For a day D:
// 1. a temporary record of D gives a temporary day (type 4) with its periods in stored order;
// 2. otherwise the person's entry covering D decides, else the covering entry of the person's
//    department (no inheritance from parent departments); local dates are compared;
// 3. the shift's cycle gives the day's period id (CycleIndex);
// 4. a stored period gives a work day (type 1); id 0, a position past the shift's list or a
//    deleted period give a rest day (type 2) with the built-in rest period;
// 5. no entry, or a shift that no longer exists: an unscheduled day (type 0), marker 0, no periods.
// The marker is the deciding entry's overtime flag; a temporary day's marker is kTemporaryDayMarker.
// Leave never changes a day. The work is linear in the days and the entries.

#include <QDate>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AttendanceRecords.h"

namespace HoraluxHost {

struct ScheduleEntry {
    int64_t shiftId = 0;
    QDate first;
    QDate last;  // inclusive
    uint32_t overtimeFlag = 0;
};

struct ScheduleDefinitions {
    std::map<int64_t, PeriodInfo> periods;
    std::map<int64_t, ClassInfo> shifts;
};

class ScheduleCalendar {
public:
    // Non-zero: the day type of a temporary day counts.
    static constexpr uint32_t kTemporaryDayMarker = kOvertimeValidRule;

    // The position in the shift's period list for day (>= begin); -1 when day lies before begin.
    // Daily: days(begin -> day) mod n. Weekly (lists Sunday first): (days(Sunday on or before
    // begin -> day) / 7 mod n) * 7 + weekday with Sunday 0. Monthly (31 slots a month):
    // (months(begin -> day) mod n) * 31 + day of month - 1. n is the cycle count, or the count the
    // list's length implies when the list is longer.
    static int CycleIndex(const ClassInfo& shift, const QDate& begin, const QDate& day);

    // The local date of an instant (ms), and the local midnight of a date (ms). Local time is slow
    // to convert without TZ, and every person's month asks for the same days and entry bounds,
    // so each value is converted once per process.
    static QDate LocalDate(int64_t instant);
    static int64_t LocalMidnight(const QDate& date);

    // The built-in rest period (id 0) as days carry it.
    static PeriodInfo RestPeriod();

    // Appends one record per day of the month, in date order. Entries are searched newest last:
    // among overlapping entries of one owner the one stored last wins.
    static void BuildMonth(int year, int month, const std::vector<ScheduleEntry>& personEntries,
                           const std::vector<ScheduleEntry>& departmentEntries,
                           const std::map<QDate, std::vector<int64_t>>& temporaryDays,
                           const ScheduleDefinitions& definitions, std::vector<CalendarDayRecord>& out);
    // The entries that decide each day of the month, as a key that is equal for two owners when
    // BuildMonth, without temporary days, gives them the same records.
    static std::string MonthSignature(int year, int month, const std::vector<ScheduleEntry>& personEntries,
                                      const std::vector<ScheduleEntry>& departmentEntries);

private:
    static CalendarDayRecord BuildDay(const QDate& day, const ScheduleEntry* entry,
                                      const ScheduleDefinitions& definitions);
    static const ScheduleEntry* FindCovering(const std::vector<ScheduleEntry>& entries, const QDate& day);
};

}  // namespace HoraluxHost
