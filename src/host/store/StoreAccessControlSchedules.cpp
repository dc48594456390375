// StoreAccessControl: department, person and temporary schedules, the merged month.
#include <QDateTime>
#include <string>
#include <unordered_map>

#include "store/CalendarMonthReader.h"
#include "store/HostStore.h"
#include "store/SqlStatement.h"
#include "store/StoreAccessControl.h"
#include "store/WriteStatement.h"

namespace HoraluxHost {

namespace {

// Stored instants become calendar days through this one call throughout the file, so the day a
// write is keyed by and the day a schedule entry starts on follow the same conversion.
QDate LocalDate(int64_t instant)
{
    return ScheduleCalendar::LocalDate(instant);
}

// The ISO form, such as 2024-03-05, is zero-padded, so comparing the texts orders them as dates.
// The BETWEEN on local_date in QueryCalendarDay depends on that.
std::string LocalDateText(int64_t instant)
{
    return LocalDate(instant).toString(Qt::ISODate).toStdString();
}

// ---- schedules ----

std::vector<ScheduleEntry> LoadEntries(StatementCache& statements, const char* sql, int64_t owner)
{
    std::vector<ScheduleEntry> entries;
    // The statement must have one placeholder, for the owner, and select shift_id, begin_time,
    // end_time and overtime_flag in that order, as the columns are read by position.
    SqlStatement s(statements, sql);
    s.Bind(1, owner);
    while (s.Next()) {
        ScheduleEntry e;
        e.shiftId = s.Int(0);
        // Both bounds are cut down to whole days here; the time of day in begin_time and end_time
        // plays no part in the merged month.
        e.first = LocalDate(s.Int(1));
        e.last = LocalDate(s.Int(2));
        e.overtimeFlag = static_cast<uint32_t>(s.Int(3));
        entries.push_back(e);
    }
    // A failed step ends the loop just as the last row does, so the caller has to ask the reader
    // whether it succeeded before it trusts a short or empty list.
    return entries;
}

// Rows of (owner, shift_id, begin_time, end_time, overtime_flag), as the department and person
// schedule tables both hold them.
template <typename Record>
void ReadScheduleRows(SqlStatement& s, uint64_t Record::*owner, std::vector<Record>& out)
{
    // The member pointer lets one loop fill both record types, whose owner fields have different
    // names. Rows are added after whatever out already holds.
    while (s.Next()) {
        Record r;
        // SQLite integers are signed, so the unsigned owner id is cast to int64_t when written and
        // cast back here, which returns the same value even above the signed range.
        r.*owner = static_cast<uint64_t>(s.Int(0));
        r.shiftId = s.Int(1);
        r.begin = s.Int(2);
        r.end = s.Int(3);
        r.overtimeFlag = static_cast<uint32_t>(s.Int(4));
        out.push_back(r);
    }
}

// Replaces what a person has for one local day. It neither opens nor commits a transaction: the
// caller must hold a writer and commit only when this returns true, or a refusal halfway would
// leave part of the day stored.
bool WriteTemporary(sqlite3* db, const TemporaryScheduleRecord& r)
{
    // The day is identified by its local date, not by the instant: a record for 08:00 replaces one
    // stored for 17:00 of the same date.
    const std::string date = LocalDateText(r.day);
    SqlStatement drop(db, "DELETE FROM temporary_schedule WHERE person_id = ? AND local_date = ?");
    drop.Bind(1, r.personId).Bind(2, date);
    SqlStatement head(
        db, SqlStatement::InsertText("INSERT INTO temporary_schedule", "person_id, day, local_date").c_str());
    head.Bind(1, r.personId).Bind(2, r.day).Bind(3, date);
    // The old row has to go before the new one is added, as both carry the same person and date.
    if (!drop.Run() || !head.Run()) return false;
    SqlStatement item(db, SqlStatement::InsertText("INSERT INTO temporary_schedule_period",
                                                   "person_id, local_date, position, period_id")
                              .c_str());
    // The index is stored as the position, which the queries sort by to give the periods back in
    // list order. With an empty list only the head row is written: a temporary day that has no
    // periods.
    for (size_t k = 0; k < r.periodIds.size(); ++k) {
        // The statement is reused for each period, and SQLite refuses new bindings on one that has
        // been stepped but not reset.
        item.Reset();
        item.Bind(1, r.personId).Bind(2, date).Bind(3, static_cast<int64_t>(k)).Bind(4, r.periodIds[k]);
        if (!item.Run()) return false;
    }
    return true;
}

}  // namespace

// ---- department and person schedules ----

bool StoreAccessControl::QueryDepartmentSchedule(std::vector<DepartmentScheduleRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(
        reader.Db(),
        "SELECT department_id, shift_id, begin_time, end_time, overtime_flag FROM department_schedule "
        "ORDER BY id");
    ReadScheduleRows(s, &DepartmentScheduleRecord::departmentId, out);
    // On false, out may still hold the rows read before the failure.
    return reader.Succeeded();
}

int32_t StoreAccessControl::AddDepartmentSchedule(const DepartmentScheduleRecord& record)
{
    // A plain insert: it does not look for an entry that starts on the same day, as
    // ModifyDepartmentSchedule does.
    return Status(
        WriteValues(m_store,
                    SqlStatement::InsertText("INSERT INTO department_schedule",
                                             "department_id, shift_id, begin_time, end_time, overtime_flag")
                        .c_str(),
                    static_cast<int64_t>(record.departmentId), record.shiftId, record.begin, record.end,
                    record.overtimeFlag));
}

int32_t StoreAccessControl::DeleteDepartmentSchedule(uint64_t departmentId)
{
    // Removes the department's whole schedule, not a single entry.
    return Status(WriteValues(m_store, "DELETE FROM department_schedule WHERE department_id = ?",
                              static_cast<int64_t>(departmentId)));
}

int32_t StoreAccessControl::ModifyDepartmentSchedule(const DepartmentScheduleRecord& record)
{
    // The writer is opened before the search so that the lookup and the write that depends on it
    // belong to one transaction.
    HostStore::Writer writer(m_store);
    const QDate first = LocalDate(record.begin);
    SqlStatement find(writer.Statements(),
                      "SELECT id, begin_time FROM department_schedule WHERE department_id = ? ORDER BY id");
    find.Bind(1, static_cast<int64_t>(record.departmentId));
    // Zero means that no entry starts on that day, and selects the insert below.
    int64_t replaced = 0;
    while (find.Next()) {
        // Days are compared, not instants, so an entry stored with 00:00 is matched by a record
        // beginning at 08:00 that day. The loop runs on after a match; with rows in id order, the
        // highest matching id is the one updated.
        if (LocalDate(find.Int(1)) == first) replaced = find.Int(0);
    }
    // Without this check a failed search would look like "no such entry" and add a second row for
    // the day.
    if (find.Failed()) return kRefused;
    // Parameters ?1 to ?5 mean the same in both texts, so the bindings are shared; ?6 exists only
    // in the update and is bound only for it.
    SqlStatement s(writer.Statements(),
                   replaced != 0 ? "UPDATE department_schedule SET department_id = ?1, shift_id = ?2, "
                                   "begin_time = ?3, end_time = ?4, overtime_flag = ?5 WHERE id = ?6"
                                 : "INSERT INTO department_schedule(department_id, shift_id, begin_time, "
                                   "end_time, overtime_flag) VALUES (?1,?2,?3,?4,?5)");
    s.Bind(1, static_cast<int64_t>(record.departmentId)).Bind(2, record.shiftId).Bind(3, record.begin);
    s.Bind(4, record.end).Bind(5, record.overtimeFlag);
    if (replaced != 0) s.Bind(6, replaced);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

bool StoreAccessControl::QueryPersonSchedule(uint32_t personId, std::vector<PersonScheduleRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT person_id, shift_id, begin_time, end_time, overtime_flag FROM person_schedule "
                   "WHERE person_id = ? ORDER BY id");
    s.Bind(1, personId);
    ReadScheduleRows(s, &PersonScheduleRecord::personId, out);
    return reader.Succeeded();
}

int32_t StoreAccessControl::AddPersonSchedule(const PersonScheduleRecord& record)
{
    return Status(
        WriteValues(m_store,
                    SqlStatement::InsertText("INSERT INTO person_schedule",
                                             "person_id, shift_id, begin_time, end_time, overtime_flag")
                        .c_str(),
                    static_cast<int64_t>(record.personId), record.shiftId, record.begin, record.end,
                    record.overtimeFlag));
}

int32_t StoreAccessControl::DeletePersonSchedule(uint32_t personId)
{
    return Status(WriteValues(m_store, "DELETE FROM person_schedule WHERE person_id = ?", personId));
}

// ---- temporary schedules ----

bool StoreAccessControl::QueryTemporarySchedule(int64_t personId, int64_t begin, int64_t end,
                                                std::vector<TemporaryScheduleRecord>& out)
{
    HostStore::Reader reader(m_store);
    // The range is inclusive and applies to the stored instant in day, not to local_date. The join
    // gives one row per period, and the sort by day keeps the rows of a day together, which the
    // grouping below needs.
    SqlStatement s(
        reader.Db(),
        "SELECT t.day, p.period_id FROM temporary_schedule t LEFT JOIN temporary_schedule_period p "
        "ON p.person_id = t.person_id AND p.local_date = t.local_date "
        "WHERE t.person_id = ? AND t.day BETWEEN ? AND ? ORDER BY t.day, p.position");
    s.Bind(1, personId).Bind(2, begin).Bind(3, end);
    while (s.Next()) {
        const int64_t day = s.Int(0);
        // A new record starts when the day changes: rows (D, 3) and (D, 5) become one record with
        // periods 3 and 5. The person is compared too, because out may already end with another
        // person's record for the same day.
        if (out.empty() || out.back().personId != personId || out.back().day != day) {
            TemporaryScheduleRecord r;
            r.personId = personId;
            r.day = day;
            out.push_back(r);
        }
        // The left join gives a null period for a day stored without any; such a day is still
        // reported, with an empty list.
        if (!s.IsNull(1)) out.back().periodIds.push_back(s.Int(1));
    }
    return reader.Succeeded();
}

int32_t StoreAccessControl::AddTemporarySchedule(const TemporaryScheduleRecord& record)
{
    HostStore::Writer writer(m_store);
    // A failed write skips the commit, and the writer's destructor then undoes the deletion of the
    // old day as well.
    return (WriteTemporary(writer.Db(), record) && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::ModifyTemporarySchedule(const TemporaryScheduleRecord& record)
{
    // Adding already replaces the person's record of that date, so a change needs no separate
    // path.
    return AddTemporarySchedule(record);
}

int32_t StoreAccessControl::DeleteTemporarySchedule(int64_t personId, int64_t day)
{
    // Any instant within the day will do, as only its local date is compared.
    return Status(WriteValues(m_store,
                              "DELETE FROM temporary_schedule WHERE person_id = ? AND local_date = ?",
                              personId, LocalDateText(day)));
}

int32_t StoreAccessControl::DeletePersonTemporarySchedule(int64_t personId)
{
    return Status(WriteValues(m_store, "DELETE FROM temporary_schedule WHERE person_id = ?", personId));
}

// ---- replacing schedules, all or nothing ----
// The single operations run inside one outer transaction (each becomes a savepoint); the first
// refusal returns before the outer commit, so the destructor rolls everything back.

int32_t StoreAccessControl::ReplacePersonSchedules(const std::vector<uint32_t>& personIds,
                                                   const std::vector<PersonScheduleRecord>& rows)
{
    HostStore::Writer writer(m_store);
    // Without the outer transaction the single operations would each commit on their own, and a
    // later refusal could no longer undo the earlier ones.
    if (!writer.IsOpen()) return kRefused;
    for (uint32_t person : personIds) {
        if (DeletePersonSchedule(person) != kOk) return kRefused;
        // Each row is copied so that its owner can be overwritten; the personId given in rows is
        // ignored. Two persons and three rows make two deletions and six inserts, while empty rows
        // just clear the persons' schedules.
        for (PersonScheduleRecord row : rows) {
            row.personId = person;
            if (AddPersonSchedule(row) != kOk) return kRefused;
        }
    }
    return writer.Commit() ? kOk : kRefused;
}

int32_t StoreAccessControl::ReplaceDepartmentSchedules(const std::vector<uint64_t>& departmentIds,
                                                       const std::vector<DepartmentScheduleRecord>& rows)
{
    HostStore::Writer writer(m_store);
    if (!writer.IsOpen()) return kRefused;
    for (uint64_t department : departmentIds) {
        if (DeleteDepartmentSchedule(department) != kOk) return kRefused;
        // As for persons, the rows serve as a template: the departmentId they come with is
        // replaced by each target department in turn.
        for (DepartmentScheduleRecord row : rows) {
            row.departmentId = department;
            if (AddDepartmentSchedule(row) != kOk) return kRefused;
        }
    }
    return writer.Commit() ? kOk : kRefused;
}

int32_t StoreAccessControl::ReplaceTemporarySchedules(const std::vector<int64_t>& personIds, int64_t day,
                                                      const std::vector<int64_t>& periodIds)
{
    HostStore::Writer writer(m_store);
    if (!writer.IsOpen()) return kRefused;
    for (int64_t person : personIds) {
        if (DeleteTemporarySchedule(person, day) != kOk) return kRefused;
        // An empty list removes the temporary day, so the regular schedule applies again. Passing
        // it on to AddTemporarySchedule would instead store a day without periods.
        if (periodIds.empty()) continue;
        TemporaryScheduleRecord record;
        record.personId = person;
        record.day = day;
        record.periodIds = periodIds;
        if (AddTemporarySchedule(record) != kOk) return kRefused;
    }
    return writer.Commit() ? kOk : kRefused;
}

// ---- merged calendar ----

bool StoreAccessControl::QueryCalendarDay(int64_t personId, int year, int month,
                                          std::vector<CalendarDayRecord>& out)
{
    const QDate first(year, month, 1);
    // An impossible month, such as 13, counts as a month without days: success, with out
    // untouched.
    if (!first.isValid()) return true;
    HostStore::Reader reader(m_store);
    // The shared pointer keeps this set of definitions alive until the month is built.
    const std::shared_ptr<const ScheduleDefinitions> definitions = Definitions();
    if (!definitions) return false;

    SqlStatement department(reader.Statements(), "SELECT DEPT_ID FROM ACM_owner WHERE OWNER_CODE = ?");
    department.Bind(1, personId);
    // An unknown person, a null department and a failed read all give 0 here; the failure is told
    // apart by the reader check further down.
    int64_t departmentId = department.Next() ? department.Int(0) : 0;
    if (departmentId == 0) departmentId = 1;  // persons without a department are listed under the company

    const std::vector<ScheduleEntry> personEntries =
        LoadEntries(reader.Statements(),
                    "SELECT shift_id, begin_time, end_time, overtime_flag FROM person_schedule "
                    "WHERE person_id = ? ORDER BY id",
                    personId);
    const std::vector<ScheduleEntry> departmentEntries =
        LoadEntries(reader.Statements(),
                    "SELECT shift_id, begin_time, end_time, overtime_flag FROM department_schedule "
                    "WHERE department_id = ? ORDER BY id",
                    departmentId);

    std::map<QDate, std::vector<int64_t>> temporaryDays;
    SqlStatement temporary(
        reader.Db(),
        "SELECT t.local_date, p.period_id FROM temporary_schedule t "
        "LEFT JOIN temporary_schedule_period p "
        "ON p.person_id = t.person_id AND p.local_date = t.local_date "
        "WHERE t.person_id = ? AND t.local_date BETWEEN ? AND ? ORDER BY t.local_date, p.position");
    temporary.Bind(1, personId).Bind(2, first.toString(Qt::ISODate));
    // The last day of the month is included: for February 2024, 1 February plus 29 - 1 days is 29
    // February.
    temporary.Bind(3, first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate));
    while (temporary.Next()) {
        // The lookup creates the map entry even when the period is null, so a temporary day
        // without periods stays distinct from a day that has no temporary schedule.
        std::vector<int64_t>& ids = temporaryDays[QDate::fromString(temporary.QText(0), Qt::ISODate)];
        if (!temporary.IsNull(1)) ids.push_back(temporary.Int(1));
    }
    // Checked after the last read and before building, so that a failed query is not taken for an
    // empty schedule.
    if (!reader.Succeeded()) return false;
    ScheduleCalendar::BuildMonth(year, month, personEntries, departmentEntries, temporaryDays, *definitions,
                                 out);
    return true;
}

// Below this many persons the single-person queries read less than one pass over the tables.
constexpr size_t kOnePassFrom = 64;
// The distinct months one pass keeps for the persons alike; persons beyond get theirs built alone.
constexpr size_t kAlikeMonthsKept = 256;

bool StoreAccessControl::QueryCalendarDays(const std::vector<int64_t>& personIds, int year, int month,
                                           const CalendarVisitor& visit)
{
    const QDate first(year, month, 1);
    if (!first.isValid()) return true;
    HostStore::Reader reader(m_store);
    std::vector<CalendarDayRecord> days;
    // 63 persons still go through the single queries; 64 take the one pass below.
    if (personIds.size() < kOnePassFrom) {
        for (const int64_t person : personIds) {
            // One buffer serves the persons in turn, so it is emptied first, and a reference to it
            // is good only during the visit.
            days.clear();
            // Persons earlier in the list have been visited by now, so a caller that gets false
            // must discard what its visitor gathered.
            if (!QueryCalendarDay(person, year, month, days)) return false;
            visit(person, days);
        }
        return reader.Succeeded();
    }
    const std::shared_ptr<const ScheduleDefinitions> definitions = Definitions();
    if (!definitions) return false;
    const CalendarMonthReader inputs(reader.Statements(), first);
    // The month's inputs are checked before the first visit; otherwise unread entries would pass
    // for persons without schedules.
    if (!reader.Succeeded()) return false;
    // Persons whose days the same entries decide (most share their department's or a common shift)
    // get the same records: each such month is built once. Temporary days are a person's own.
    std::unordered_map<std::string, std::vector<CalendarDayRecord>> alike;
    for (const int64_t person : personIds) {
        const std::vector<ScheduleEntry>& own = inputs.PersonEntries(person);
        const std::vector<ScheduleEntry>& department = inputs.DepartmentEntries(inputs.DepartmentOf(person));
        const CalendarMonthReader::TemporaryDays& temporary = inputs.Temporary(person);
        if (temporary.empty()) {
            // The key is made from the entries themselves, not from the person or department id,
            // so persons of different departments can share a month too.
            std::string key = ScheduleCalendar::MonthSignature(year, month, own, department);
            auto found = alike.find(key);
            // Once 256 months are kept, no further one is added, but persons matching a kept month
            // still reuse it. A 257th distinct month leaves found at the end and is built below.
            if (found == alike.end() && alike.size() < kAlikeMonthsKept) {
                std::vector<CalendarDayRecord> built;
                ScheduleCalendar::BuildMonth(year, month, own, department, temporary, *definitions, built);
                found = alike.emplace(std::move(key), std::move(built)).first;
            }
            if (found != alike.end()) {
                visit(person, found->second);
                continue;
            }
        }
        // Reached by persons with temporary days, and by those whose month did not fit among the
        // kept ones.
        days.clear();
        ScheduleCalendar::BuildMonth(year, month, own, department, temporary, *definitions, days);
        visit(person, days);
    }
    return reader.Succeeded();
}

}  // namespace HoraluxHost
