#pragma once
// The inputs of the merged months of many persons (ScheduleCalendar::BuildMonth), read in one pass
// over the schedule tables inside the caller's read: every person's department, every person and
// department entry, and the temporary days of one month, each indexed by its owner. The entries
// keep their stored order within an owner, as the single-person queries give them.

#include <QDate>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "store/ScheduleCalendar.h"

namespace HoraluxHost {

class StatementCache;

class CalendarMonthReader {
public:
    using TemporaryDays = std::map<QDate, std::vector<int64_t>>;

    // Reads the month that begins on first (a valid first day of a month).
    CalendarMonthReader(StatementCache& statements, const QDate& first);

    // The person's department; 1 (the company) for a person without one or unknown.
    int64_t DepartmentOf(int64_t personId) const;
    const std::vector<ScheduleEntry>& PersonEntries(int64_t personId) const;
    const std::vector<ScheduleEntry>& DepartmentEntries(int64_t departmentId) const;
    const TemporaryDays& Temporary(int64_t personId) const;

private:
    using Entries = std::unordered_map<int64_t, std::vector<ScheduleEntry>>;
    static Entries LoadEntries(StatementCache& statements, const char* sql);
    void LoadDepartments(StatementCache& statements);
    void LoadTemporary(StatementCache& statements, const QDate& first);

    std::unordered_map<int64_t, int64_t> m_departments;
    Entries m_personEntries;
    Entries m_departmentEntries;
    std::unordered_map<int64_t, TemporaryDays> m_temporary;
};

}  // namespace HoraluxHost
