// StoreAccessControl: periods, shifts, holidays and the cache of the first two.
#include <sqlite3.h>

#include <limits>

#include "store/HostStore.h"
#include "store/SqlStatement.h"
#include "store/StoreAccessControl.h"
#include "store/WriteStatement.h"

namespace HoraluxHost {

namespace {

// The new row's id, or -1 when it does not fit 31 bits (the caller then rolls back).
int64_t NewId(sqlite3* db)
{
    // SQLite keeps this value per connection and the next insert replaces it, so it has to be read
    // before the sub-periods or shift days are written.
    const int64_t id = sqlite3_last_insert_rowid(db);
    // 2147483647 is the last id accepted; 2147483648 gives -1.
    return (id >= 1 && id <= StoreAccessControl::kLargestId) ? id : StoreAccessControl::kRefused;
}

// ---- periods ----

const char kPeriodColumns[] =
    "name, permit_late, permit_early_leave, late_as_absence, early_leave_as_absence, overtime_after, "
    "over_day, "
    "type, color_id, free_work_seconds, free_check_in_limited, free_final_punch_in, free_reserved, "
    "free_working_hours, free_overtime, free_overtime_after, free_final_punch_out, free_must_check_out";

// Binds the period's values from parameter 1 on, in kPeriodColumns order; returns the next index.
int BindPeriod(SqlStatement& s, const PeriodInfo& p)
{
    // kPeriodColumns, this function and ReadPeriod share one order by position alone. A column
    // added to the list must be added at the same place in both functions, or the values after it
    // land in the wrong fields.
    const FreeAttendanceInfo& f = p.freeInfo;
    int i = 1;
    s.Bind(i++, p.name);
    // The thresholds fill the columns from permit_late to overtime_after, five in all, so
    // CheckParamCount has to match that number for over_day and the rest to line up.
    for (int k = 0; k < CheckParamCount; ++k) s.Bind(i++, p.thresholds[k]);
    s.Bind(i++, static_cast<int>(p.overDay));
    s.Bind(i++, p.type);
    s.Bind(i++, p.colorId);
    s.Bind(i++, f.workSystemSeconds);
    s.Bind(i++, static_cast<int>(f.checkInLimited));
    s.Bind(i++, f.finalPunchIn);
    s.Bind(i++, f.reserved);
    s.Bind(i++, f.workingHours);
    s.Bind(i++, static_cast<int>(f.overtime));
    s.Bind(i++, f.overtimeAfter);
    s.Bind(i++, f.finalPunchOut);
    s.Bind(i++, static_cast<int>(f.mustCheckOut));
    // With 18 columns this is 19, the parameter that ModifyPeriodInfo uses for the id in its WHERE
    // clause.
    return i;
}

// Expects the id in column 0 and the kPeriodColumns after it, as LoadPeriods selects them, so each
// column index here equals the parameter number in BindPeriod.
PeriodInfo ReadPeriod(const SqlStatement& s)
{
    PeriodInfo p;
    int c = 0;
    p.id = s.Int(c++);
    p.name = s.Text(c++);
    for (int k = 0; k < CheckParamCount; ++k) p.thresholds[k] = static_cast<int32_t>(s.Int(c++));
    p.overDay = static_cast<uint8_t>(s.Int(c++));
    p.type = static_cast<int32_t>(s.Int(c++));
    p.colorId = static_cast<int32_t>(s.Int(c++));
    FreeAttendanceInfo& f = p.freeInfo;
    f.workSystemSeconds = static_cast<int32_t>(s.Int(c++));
    f.checkInLimited = s.Int(c++) != 0;
    f.finalPunchIn = static_cast<int32_t>(s.Int(c++));
    f.reserved = s.Int(c++);
    f.workingHours = s.Real(c++);
    f.overtime = s.Int(c++) != 0;
    f.overtimeAfter = s.Real(c++);
    f.finalPunchOut = static_cast<int32_t>(s.Int(c++));
    f.mustCheckOut = s.Int(c++) != 0;
    return p;
}

// Runs inside the caller's transaction and does not commit. On false some rows may already be
// written, so the caller must leave without Commit to undo them together with the period.
bool InsertSubPeriods(sqlite3* db, int64_t periodId, const std::vector<SubPeriod>& slots)
{
    SqlStatement s(db, SqlStatement::InsertText(
                           "INSERT INTO sub_period",
                           "period_id, position, hours, work_begin, work_end, sign_in_begin, sign_in_end, "
                           "sign_out_begin, sign_out_end, must_check_in, must_check_out, break_enabled, "
                           "break_minutes, break_begin, break_end, name")
                           .c_str());
    for (size_t k = 0; k < slots.size(); ++k) {
        const SubPeriod& p = slots[k];
        // SQLite refuses new values on a statement that has been stepped and not reset. In the
        // first round this changes nothing.
        s.Reset();
        // The index in the list is stored as position, which LoadPeriods sorts by to give the
        // slots back in the same order.
        s.Bind(1, periodId).Bind(2, static_cast<int64_t>(k)).Bind(3, p.hours).Bind(4, p.workBegin);
        s.Bind(5, p.workEnd).Bind(6, p.signInBegin).Bind(7, p.signInEnd).Bind(8, p.signOutBegin);
        s.Bind(9, p.signOutEnd)
            .Bind(10, static_cast<int>(p.mustCheckIn))
            .Bind(11, static_cast<int>(p.mustCheckOut));
        s.Bind(12, static_cast<int>(p.breakEnabled)).Bind(13, p.breakMinutes).Bind(14, p.breakBegin);
        s.Bind(15, p.breakEnd).Bind(16, p.name);
        if (!s.Run()) return false;
    }
    // For an empty list the loop never runs, and this still reports a statement that did not
    // compile.
    return !s.Failed();
}

// Joins two sorted reads in one pass instead of running a query for each period. A failed read
// only ends its loop early and gives a shorter list, so callers have to ask reader.Succeeded()
// before they trust the result.
std::vector<PeriodInfo> LoadPeriods(sqlite3* db)
{
    std::vector<PeriodInfo> periods;
    SqlStatement s(db, (std::string("SELECT id, ") + kPeriodColumns + " FROM period ORDER BY id").c_str());
    while (s.Next()) periods.push_back(ReadPeriod(s));
    SqlStatement slots(
        db,
        "SELECT period_id, hours, work_begin, work_end, sign_in_begin, sign_in_end, sign_out_begin, "
        "sign_out_end, must_check_in, must_check_out, break_enabled, break_minutes, break_begin, "
        "break_end, name FROM sub_period ORDER BY period_id, position");
    // Taken only after the list is complete, since a later push_back could move the elements and
    // leave the iterator dangling.
    auto current = periods.begin();
    while (slots.Next()) {
        const int64_t owner = slots.Int(0);
        while (current != periods.end() && current->id < owner) ++current;
        // A slot without its period is skipped while current stays put. With periods 1 and 3 and a
        // slot of owner 2, current has moved on to 3, the slot is dropped, and the slots of 3
        // still find their period.
        if (current == periods.end() || current->id != owner) continue;
        SubPeriod p;
        p.hours = slots.Real(1);
        p.workBegin = slots.Int(2);
        p.workEnd = slots.Int(3);
        p.signInBegin = slots.Int(4);
        p.signInEnd = slots.Int(5);
        p.signOutBegin = slots.Int(6);
        p.signOutEnd = slots.Int(7);
        p.mustCheckIn = slots.Int(8) != 0;
        p.mustCheckOut = slots.Int(9) != 0;
        p.breakEnabled = slots.Int(10) != 0;
        p.breakMinutes = static_cast<int32_t>(slots.Int(11));
        p.breakBegin = slots.Int(12);
        p.breakEnd = slots.Int(13);
        p.name = slots.Text(14);
        current->subPeriods.push_back(std::move(p));
    }
    return periods;
}

// ---- shifts ----

bool InsertShiftDays(sqlite3* db, int64_t shiftId, const std::vector<int64_t>& periodIds)
{
    SqlStatement s(
        db, SqlStatement::InsertText("INSERT INTO shift_day", "shift_id, position, period_id").c_str());
    // The periods [7, 9] become the rows (position 0, period 7) and (position 1, period 9). As
    // with the sub-periods, the caller owns the transaction and gives it up on false.
    for (size_t k = 0; k < periodIds.size(); ++k) {
        s.Reset();
        s.Bind(1, shiftId).Bind(2, static_cast<int64_t>(k)).Bind(3, periodIds[k]);
        if (!s.Run()) return false;
    }
    return !s.Failed();
}

std::vector<ClassInfo> LoadShifts(sqlite3* db)
{
    std::vector<ClassInfo> shifts;
    SqlStatement s(db, "SELECT id, name, cycle_mode, cycle_count FROM shift ORDER BY id");
    while (s.Next()) {
        ClassInfo c;
        c.id = s.Int(0);
        c.name = s.Text(1);
        c.cycleMode = static_cast<int32_t>(s.Int(2));
        c.cycleCount = static_cast<int32_t>(s.Int(3));
        shifts.push_back(std::move(c));
    }
    // Both reads must stay sorted by shift id: current only moves forward, so a row that came late
    // would find its shift already passed and be lost.
    SqlStatement days(db, "SELECT shift_id, period_id FROM shift_day ORDER BY shift_id, position");
    auto current = shifts.begin();
    while (days.Next()) {
        const int64_t owner = days.Int(0);
        while (current != shifts.end() && current->id < owner) ++current;
        if (current != shifts.end() && current->id == owner) current->periodIds.push_back(days.Int(1));
    }
    return shifts;
}

}  // namespace

// ---- definitions cache ----

// Every change of periods or shifts drops the cache after its commit, and a load runs under the
// store's lock, so a kept load never holds a state older than the last commit. A load nested in
// another read (the merged calendar's) sees committed state too and is kept.
std::shared_ptr<const ScheduleDefinitions> StoreAccessControl::Definitions()
{
    HostStore::Reader reader(m_store);
    // The store comes first, then the cache mutex. AddPeriodInfo and the other writers still have
    // their Writer open when DropDefinitions takes this mutex, so the reverse order here could
    // deadlock with them.
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_cache) return m_cache;
    auto definitions = std::make_shared<ScheduleDefinitions>();
    for (PeriodInfo& p : LoadPeriods(reader.Db())) definitions->periods.emplace(p.id, std::move(p));
    for (ClassInfo& c : LoadShifts(reader.Db())) definitions->shifts.emplace(c.id, std::move(c));
    // Checked before the result is kept; otherwise a load cut short by an error would be served
    // from the cache until the next change.
    if (!reader.Succeeded()) return nullptr;
    // Inside a caller's open write the state may still roll back: used once, not kept.
    if (!reader.InsideWrite()) m_cache = definitions;
    return definitions;
}

void StoreAccessControl::DropDefinitions()
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    // Releases the cache's own reference only. A caller still working with the definitions keeps
    // them alive through its shared pointer, and the next call of Definitions loads afresh.
    m_cache.reset();
}

// ---- periods ----

bool StoreAccessControl::QueryPeriodInfo(std::vector<PeriodInfo>& out)
{
    HostStore::Reader reader(m_store);
    // Reads into a local list so that out is untouched when the read fails; on success the periods
    // go behind whatever out already holds.
    std::vector<PeriodInfo> periods = LoadPeriods(reader.Db());
    if (!reader.Succeeded()) return false;
    std::move(periods.begin(), periods.end(), std::back_inserter(out));
    return true;
}

int64_t StoreAccessControl::AddPeriodInfo(const PeriodInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   SqlStatement::InsertText("INSERT INTO period", kPeriodColumns).c_str());
    BindPeriod(s, record);
    if (!s.Run()) return kRefused;
    const int64_t id = NewId(writer.Db());
    // The tests run from left to right, so the commit comes only after the id fits and every
    // sub-period is stored. Any earlier failure leaves without Commit, and the period row does not
    // stay behind alone.
    if (id < 0 || !InsertSubPeriods(writer.Db(), id, record.subPeriods) || !writer.Commit()) return kRefused;
    DropDefinitions();
    return id;
}

int32_t StoreAccessControl::DeletePeriodInfo(int64_t id)
{
    // Does not ask IsPeriodInfoUsed itself. The cache is dropped only when the delete went
    // through, as a refused one changed nothing.
    if (!WriteValues(m_store, "DELETE FROM period WHERE id = ?", id)) return kRefused;
    DropDefinitions();
    return kOk;
}

int32_t StoreAccessControl::ModifyPeriodInfo(const PeriodInfo& record)
{
    HostStore::Writer writer(m_store);
    // Gives "UPDATE period SET (name, ...) = (?, ...) WHERE id = ?", so the column list is written
    // once for insert, update and select.
    const std::string sql = std::string("UPDATE period SET (") + kPeriodColumns + ") = (" +
                            SqlStatement::Placeholders(kPeriodColumns) + ") WHERE id = ?";
    SqlStatement s(writer.Statements(), sql.c_str());
    const int next = BindPeriod(s, record);
    s.Bind(next, record.id);
    // The change count belongs to the latest statement, so it is read before the sub-periods are
    // deleted. 0 means that no period has this id, and the call is refused; a row updated to equal
    // values still counts as 1.
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return kRefused;
    // The slots are replaced as a whole rather than compared: all old rows go first, then the new
    // list is written with positions from 0. The shared transaction keeps readers of committed
    // state from seeing a period without its slots.
    SqlStatement clear(writer.Statements(), "DELETE FROM sub_period WHERE period_id = ?");
    clear.Bind(1, record.id);
    if (!clear.Run() || !InsertSubPeriods(writer.Db(), record.id, record.subPeriods) || !writer.Commit())
        return kRefused;
    DropDefinitions();
    return kOk;
}

bool StoreAccessControl::IsPeriodInfoUsed(int64_t id)
{
    HostStore::Reader reader(m_store);
    // Both subqueries name ?1, so a single bind serves them. A period counts as used when a shift
    // or a temporary schedule refers to it.
    SqlStatement s(reader.Statements(),
                   "SELECT EXISTS(SELECT 1 FROM shift_day WHERE period_id = ?1) OR "
                   "EXISTS(SELECT 1 FROM temporary_schedule_period WHERE period_id = ?1)");
    s.Bind(1, id);
    // A store that cannot tell answers "used": nothing is deleted on a guess.
    return !s.Next() || s.Int(0) != 0;
}

// ---- shifts ----

bool StoreAccessControl::QueryClassInfo(std::vector<ClassInfo>& out)
{
    HostStore::Reader reader(m_store);
    std::vector<ClassInfo> shifts = LoadShifts(reader.Db());
    if (!reader.Succeeded()) return false;
    std::move(shifts.begin(), shifts.end(), std::back_inserter(out));
    return true;
}

int64_t StoreAccessControl::AddClassInfo(const ClassInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   SqlStatement::InsertText("INSERT INTO shift", "name, cycle_mode, cycle_count").c_str());
    s.Bind(1, record.name).Bind(2, record.cycleMode).Bind(3, record.cycleCount);
    if (!s.Run()) return kRefused;
    const int64_t id = NewId(writer.Db());
    // The shift row must exist before its days, which carry its new id; all of them are committed
    // together or not at all.
    if (id < 0 || !InsertShiftDays(writer.Db(), id, record.periodIds) || !writer.Commit()) return kRefused;
    DropDefinitions();
    return id;
}

int32_t StoreAccessControl::DeleteClassInfo(int64_t id)
{
    if (!WriteValues(m_store, "DELETE FROM shift WHERE id = ?", id)) return kRefused;
    DropDefinitions();
    return kOk;
}

int32_t StoreAccessControl::ModifyClassInfo(const ClassInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "UPDATE shift SET name = ?, cycle_mode = ?, cycle_count = ? WHERE id = ?");
    s.Bind(1, record.name).Bind(2, record.cycleMode).Bind(3, record.cycleCount).Bind(4, record.id);
    // An unknown id changes 0 rows and is refused here, before any shift days are written for a
    // shift that does not exist.
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return kRefused;
    // A shorter new list must not leave days of the old one behind, so every old row is removed
    // before the insert.
    SqlStatement clear(writer.Statements(), "DELETE FROM shift_day WHERE shift_id = ?");
    clear.Bind(1, record.id);
    if (!clear.Run() || !InsertShiftDays(writer.Db(), record.id, record.periodIds) || !writer.Commit())
        return kRefused;
    DropDefinitions();
    return kOk;
}

bool StoreAccessControl::IsClassInfoUsed(int64_t id)
{
    HostStore::Reader reader(m_store);
    // Shifts are referred to by the department and person schedules, not by the temporary ones,
    // which name periods directly.
    SqlStatement s(reader.Statements(),
                   "SELECT EXISTS(SELECT 1 FROM department_schedule WHERE shift_id = ?1) OR "
                   "EXISTS(SELECT 1 FROM person_schedule WHERE shift_id = ?1)");
    s.Bind(1, id);
    // A store that cannot tell answers "used": nothing is deleted on a guess.
    return !s.Next() || s.Int(0) != 0;
}

// ---- holidays ----

bool StoreAccessControl::QueryHolidayInfo(std::vector<HolidayInfo>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(
        reader.Db(),
        "SELECT id, name, start_time, end_time, mode, date_spec, day_count FROM holiday ORDER BY id");
    while (s.Next()) {
        HolidayInfo h;
        h.id = s.Int(0);
        h.name = s.Text(1);
        h.start = s.Int(2);
        h.end = s.Int(3);
        h.mode = static_cast<int32_t>(s.Int(4));
        h.dateSpec = s.Text(5);
        h.dayCount = static_cast<int32_t>(s.Int(6));
        // Rows go straight into out, unlike periods and shifts, so after a false answer it may
        // hold part of the holidays.
        out.push_back(std::move(h));
    }
    return reader.Succeeded();
}

int64_t StoreAccessControl::AddHolidayInfo(const HolidayInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Db(),
                   SqlStatement::InsertText("INSERT INTO holiday",
                                            "name, start_time, end_time, mode, date_spec, day_count")
                       .c_str());
    s.Bind(1, record.name).Bind(2, record.start).Bind(3, record.end).Bind(4, record.mode);
    s.Bind(5, record.dateSpec).Bind(6, record.dayCount);
    if (!s.Run()) return kRefused;
    const int64_t id = NewId(writer.Db());
    // No DropDefinitions follows here or in the other holiday operations, because the cache holds
    // periods and shifts only.
    return (id >= 0 && writer.Commit()) ? id : kRefused;
}

int32_t StoreAccessControl::DeleteHolidayInfo(int64_t id)
{
    return Status(WriteValues(m_store, "DELETE FROM holiday WHERE id = ?", id));
}

int32_t StoreAccessControl::ModifyHolidayInfo(const HolidayInfo& record)
{
    // The values are listed in the order of the question marks, six columns and then the id as the
    // seventh.
    return Status(UpdateOne(
        m_store,
        "UPDATE holiday SET name = ?, start_time = ?, end_time = ?, mode = ?, date_spec = ?, "
        "day_count = ? WHERE id = ?",
        record.name, record.start, record.end, record.mode, record.dateSpec, record.dayCount, record.id));
}

}  // namespace HoraluxHost
