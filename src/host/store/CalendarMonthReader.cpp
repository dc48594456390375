/*
 * Loads the schedule tables into maps once, so that the months of many persons can be built
 * without a query for each. The constructor runs all the queries; afterwards the getters only look
 * up the maps and give defaults for unknown owners. The references they return point into this
 * object or to a shared empty value, so they must not be used after the reader is gone.
 */
#include "store/CalendarMonthReader.h"

#include "store/SqlStatement.h"
#include "store/StatementCache.h"

namespace HoraluxHost {

namespace {
constexpr int64_t kCompanyDepartment = 1;  // persons without a department are listed under it
}

CalendarMonthReader::CalendarMonthReader(StatementCache& statements, const QDate& first)
{
    LoadDepartments(statements);
    m_personEntries = LoadEntries(statements,
                                  "SELECT person_id, shift_id, begin_time, end_time, overtime_flag "
                                  "FROM person_schedule ORDER BY id");
    m_departmentEntries = LoadEntries(statements,
                                      "SELECT department_id, shift_id, begin_time, end_time, overtime_flag "
                                      "FROM department_schedule ORDER BY id");
    LoadTemporary(statements, first);
}

// Both queries must select the owner first, then shift, begin, end and overtime flag, because the
// columns are read by position. Ordering by id gives each owner's vector its stored order.
CalendarMonthReader::Entries CalendarMonthReader::LoadEntries(StatementCache& statements, const char* sql)
{
    Entries entries;
    SqlStatement s(statements, sql);
    while (s.Next()) {
        ScheduleEntry e;
        e.shiftId = s.Int(1);
        e.first = ScheduleCalendar::LocalDate(s.Int(2));
        e.last = ScheduleCalendar::LocalDate(s.Int(3));
        e.overtimeFlag = static_cast<uint32_t>(s.Int(4));
        entries[s.Int(0)].push_back(e);
    }
    return entries;
}

void CalendarMonthReader::LoadDepartments(StatementCache& statements)
{
    SqlStatement s(statements, "SELECT OWNER_CODE, DEPT_ID FROM ACM_owner");
    while (s.Next()) m_departments.emplace(s.Int(0), s.Int(1));
}

void CalendarMonthReader::LoadTemporary(StatementCache& statements, const QDate& first)
{
    // The left join returns one row per period, and a single row with a null period for a
    // temporary day that has none.
    SqlStatement s(statements,
                   "SELECT t.person_id, t.local_date, p.period_id FROM temporary_schedule t "
                   "LEFT JOIN temporary_schedule_period p "
                   "ON p.person_id = t.person_id AND p.local_date = t.local_date "
                   "WHERE t.local_date BETWEEN ? AND ? ORDER BY t.person_id, t.local_date, p.position");
    // Both ends are included: for a month of 30 days, first plus 29 days is the 30th.
    s.Bind(1, first.toString(Qt::ISODate))
        .Bind(2, first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate));
    while (s.Next()) {
        // Indexing creates the day even when no period follows, so a temporary day without periods
        // stays in the map with an empty list and differs from a day that is not temporary.
        std::vector<int64_t>& ids = m_temporary[s.Int(0)][QDate::fromString(s.QText(1), Qt::ISODate)];
        if (!s.IsNull(2)) ids.push_back(s.Int(2));
    }
}

int64_t CalendarMonthReader::DepartmentOf(int64_t personId) const
{
    const auto found = m_departments.find(personId);
    // A stored department of 0 and a missing person are treated alike; both end up under the
    // company.
    const int64_t department = found == m_departments.end() ? 0 : found->second;
    return department == 0 ? kCompanyDepartment : department;
}

const std::vector<ScheduleEntry>& CalendarMonthReader::PersonEntries(int64_t personId) const
{
    // Static, so that the reference returned for an unknown person stays valid after the call.
    static const std::vector<ScheduleEntry> kNone;
    const auto found = m_personEntries.find(personId);
    return found == m_personEntries.end() ? kNone : found->second;
}

const std::vector<ScheduleEntry>& CalendarMonthReader::DepartmentEntries(int64_t departmentId) const
{
    static const std::vector<ScheduleEntry> kNone;
    const auto found = m_departmentEntries.find(departmentId);
    return found == m_departmentEntries.end() ? kNone : found->second;
}

const CalendarMonthReader::TemporaryDays& CalendarMonthReader::Temporary(int64_t personId) const
{
    static const TemporaryDays kNone;
    const auto found = m_temporary.find(personId);
    return found == m_temporary.end() ? kNone : found->second;
}

}  // namespace HoraluxHost
