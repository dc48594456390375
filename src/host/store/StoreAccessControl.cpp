#include "store/StoreAccessControl.h"

#include <sqlite3.h>

#include <QDateTime>
#include <algorithm>
#include <limits>
#include <unordered_set>

#include "devices/DrawCardSource.h"
#include "devices/SimulatedFingerCollector.h"
#include "store/CalendarMonthReader.h"
#include "store/HostStore.h"
#include "store/SqlStatement.h"

namespace HoraluxHost {

namespace {

constexpr int32_t kOk = 0;
constexpr int32_t kRefused = -1;
constexpr uint32_t kNoDeviceConnected = 1;  // the answer to a request no device can take
constexpr int64_t kLargestId = std::numeric_limits<int32_t>::max();
constexpr int kWeekdays = 7;
constexpr int kOvertimeLevels = 3;
constexpr int kFirstLeaveCategory = ProcessDayOff;
constexpr int kLastLeaveCategory = ProcessPaidLeave;
constexpr int kMaxAttendancePoints = 256;
constexpr int kReportItems = 10;
constexpr int kSymbolInUse = 2;

bool IsLeaveCategory(uint32_t category)
{
    return category >= ProcessDayOff && category <= ProcessPaidLeave;
}

QDate LocalDate(int64_t instant)
{
    return ScheduleCalendar::LocalDate(instant);
}

std::string LocalDateText(int64_t instant)
{
    return LocalDate(instant).toString(Qt::ISODate).toStdString();
}

// The new row's id, or -1 when it does not fit 31 bits (the caller then rolls back).
int64_t NewId(sqlite3* db)
{
    const int64_t id = sqlite3_last_insert_rowid(db);
    return (id >= 1 && id <= kLargestId) ? id : kRefused;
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
    const FreeAttendanceInfo& f = p.freeInfo;
    int i = 1;
    s.Bind(i++, p.name);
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
    return i;
}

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

bool InsertSubPeriods(sqlite3* db, int64_t periodId, const std::vector<SubPeriod>& slots)
{
    SqlStatement s(db,
                   "INSERT INTO sub_period(period_id, position, hours, work_begin, work_end, sign_in_begin, "
                   "sign_in_end, sign_out_begin, sign_out_end, must_check_in, must_check_out, break_enabled, "
                   "break_minutes, break_begin, break_end, name) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    for (size_t k = 0; k < slots.size(); ++k) {
        const SubPeriod& p = slots[k];
        s.Reset();
        s.Bind(1, periodId).Bind(2, static_cast<int64_t>(k)).Bind(3, p.hours).Bind(4, p.workBegin);
        s.Bind(5, p.workEnd).Bind(6, p.signInBegin).Bind(7, p.signInEnd).Bind(8, p.signOutBegin);
        s.Bind(9, p.signOutEnd)
            .Bind(10, static_cast<int>(p.mustCheckIn))
            .Bind(11, static_cast<int>(p.mustCheckOut));
        s.Bind(12, static_cast<int>(p.breakEnabled)).Bind(13, p.breakMinutes).Bind(14, p.breakBegin);
        s.Bind(15, p.breakEnd).Bind(16, p.name);
        if (!s.Run()) return false;
    }
    return !s.Failed();
}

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
    auto current = periods.begin();
    while (slots.Next()) {
        const int64_t owner = slots.Int(0);
        while (current != periods.end() && current->id < owner) ++current;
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
    SqlStatement s(db, "INSERT INTO shift_day(shift_id, position, period_id) VALUES (?,?,?)");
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
    SqlStatement days(db, "SELECT shift_id, period_id FROM shift_day ORDER BY shift_id, position");
    auto current = shifts.begin();
    while (days.Next()) {
        const int64_t owner = days.Int(0);
        while (current != shifts.end() && current->id < owner) ++current;
        if (current != shifts.end() && current->id == owner) current->periodIds.push_back(days.Int(1));
    }
    return shifts;
}

// ---- punches ----

const char kPunchColumns[] =
    "person_id, person_number, punch_time, event_code, method_code, remark, device_id, value1, value2, "
    "picture_file, text, handler";

// Fills r from the row (reusing its texts' storage).
void ReadPunch(const SqlStatement& s, PunchRecord& r)
{
    r.personId = s.Int(0);
    r.personNumber = s.Int(1);
    r.time = s.Int(2);
    r.eventCode = static_cast<uint32_t>(s.Int(3));
    r.methodCode = static_cast<uint32_t>(s.Int(4));
    r.remark = s.Text(5);
    r.deviceId = s.Int(6);
    r.value1 = s.Int(7);
    r.value2 = s.Int(8);
    r.pictureFile = s.Text(9);
    r.text = s.Text(10);
    r.handler = s.Text(11);
}

PunchRecord ReadPunch(const SqlStatement& s)
{
    PunchRecord r;
    ReadPunch(s, r);
    return r;
}

// ---- processing and leave ----

const char kProcessColumns[] =
    "person_id, handling_time, category, sub_type, begin_time, end_time, period_id, slot_index, remark, "
    "handler";

void BindProcess(SqlStatement& s, const ProcessRecord& r)
{
    s.Bind(1, r.personId).Bind(2, r.handlingTime).Bind(3, r.category).Bind(4, r.subType).Bind(5, r.begin);
    s.Bind(6, r.end).Bind(7, r.periodId).Bind(8, r.slotIndex).Bind(9, r.remark).Bind(10, r.handler);
    s.Bind(11, static_cast<int>(IsLeaveCategory(r.category)));
}

const char kLeaveColumns[] =
    "person_id, category, sub_type, handling_time, begin_time, end_time, amount, period_id, slot_index, "
    "remark, "
    "handler";

void BindLeave(SqlStatement& s, const LeaveFormRecord& r)
{
    s.Bind(1, r.personId).Bind(2, r.category).Bind(3, r.subType).Bind(4, r.handlingTime).Bind(5, r.begin);
    s.Bind(6, r.end).Bind(7, r.amount).Bind(8, r.periodId).Bind(9, r.slotIndex).Bind(10, r.remark);
    s.Bind(11, r.handler);
}

// ---- schedules ----

std::vector<ScheduleEntry> LoadEntries(StatementCache& statements, const char* sql, int64_t owner)
{
    std::vector<ScheduleEntry> entries;
    SqlStatement s(statements, sql);
    s.Bind(1, owner);
    while (s.Next()) {
        ScheduleEntry e;
        e.shiftId = s.Int(0);
        e.first = LocalDate(s.Int(1));
        e.last = LocalDate(s.Int(2));
        e.overtimeFlag = static_cast<uint32_t>(s.Int(3));
        entries.push_back(e);
    }
    return entries;
}

bool WriteTemporary(sqlite3* db, const TemporaryScheduleRecord& r)
{
    const std::string date = LocalDateText(r.day);
    SqlStatement drop(db, "DELETE FROM temporary_schedule WHERE person_id = ? AND local_date = ?");
    drop.Bind(1, r.personId).Bind(2, date);
    SqlStatement head(db, "INSERT INTO temporary_schedule(person_id, day, local_date) VALUES (?,?,?)");
    head.Bind(1, r.personId).Bind(2, r.day).Bind(3, date);
    if (!drop.Run() || !head.Run()) return false;
    SqlStatement item(db,
                      "INSERT INTO temporary_schedule_period(person_id, local_date, position, period_id) "
                      "VALUES (?,?,?,?)");
    for (size_t k = 0; k < r.periodIds.size(); ++k) {
        item.Reset();
        item.Bind(1, r.personId).Bind(2, date).Bind(3, static_cast<int64_t>(k)).Bind(4, r.periodIds[k]);
        if (!item.Run()) return false;
    }
    return true;
}

// Runs one statement with bound owner and commits; 0 or -1.
int32_t RunSingle(HostStore& store, const char* sql, int64_t value)
{
    HostStore::Writer writer(store);
    SqlStatement s(writer.Statements(), sql);
    s.Bind(1, value);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

}  // namespace

StoreAccessControl::StoreAccessControl(HostStore& store) : m_store(store) {}

StoreAccessControl::~StoreAccessControl() = default;

// ---- definitions cache ----

// Every change of periods or shifts drops the cache after its commit, and a load runs under the
// store's lock, so a kept load never holds a state older than the last commit. A load nested in
// another read (the merged calendar's) sees committed state too and is kept.
std::shared_ptr<const ScheduleDefinitions> StoreAccessControl::Definitions()
{
    HostStore::Reader reader(m_store);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_cache) return m_cache;
    auto definitions = std::make_shared<ScheduleDefinitions>();
    for (PeriodInfo& p : LoadPeriods(reader.Db())) definitions->periods.emplace(p.id, std::move(p));
    for (ClassInfo& c : LoadShifts(reader.Db())) definitions->shifts.emplace(c.id, std::move(c));
    // Inside a caller's open write the state may still roll back: used once, not kept.
    if (!reader.InsideWrite()) m_cache = definitions;
    return definitions;
}

void StoreAccessControl::DropDefinitions()
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_cache.reset();
}

// ---- periods ----

void StoreAccessControl::QueryPeriodInfo(std::vector<PeriodInfo>& out)
{
    HostStore::Reader reader(m_store);
    std::vector<PeriodInfo> periods = LoadPeriods(reader.Db());
    std::move(periods.begin(), periods.end(), std::back_inserter(out));
}

int64_t StoreAccessControl::AddPeriodInfo(const PeriodInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), (std::string("INSERT INTO period(") + kPeriodColumns +
                                         ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                                            .c_str());
    BindPeriod(s, record);
    if (!s.Run()) return kRefused;
    const int64_t id = NewId(writer.Db());
    if (id < 0 || !InsertSubPeriods(writer.Db(), id, record.subPeriods) || !writer.Commit()) return kRefused;
    DropDefinitions();
    return id;
}

int32_t StoreAccessControl::DeletePeriodInfo(int64_t id)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "DELETE FROM period WHERE id = ?");
    s.Bind(1, id);
    if (!s.Run() || !writer.Commit()) return kRefused;
    DropDefinitions();
    return kOk;
}

int32_t StoreAccessControl::ModifyPeriodInfo(const PeriodInfo& record)
{
    HostStore::Writer writer(m_store);
    std::string sql = "UPDATE period SET (";
    sql += kPeriodColumns;
    sql += ") = (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) WHERE id = ?";
    SqlStatement s(writer.Statements(), sql.c_str());
    const int next = BindPeriod(s, record);
    s.Bind(next, record.id);
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return kRefused;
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
    SqlStatement s(reader.Statements(),
                   "SELECT EXISTS(SELECT 1 FROM shift_day WHERE period_id = ?1) OR "
                   "EXISTS(SELECT 1 FROM temporary_schedule_period WHERE period_id = ?1)");
    s.Bind(1, id);
    return s.Next() && s.Int(0) != 0;
}

// ---- shifts ----

void StoreAccessControl::QueryClassInfo(std::vector<ClassInfo>& out)
{
    HostStore::Reader reader(m_store);
    std::vector<ClassInfo> shifts = LoadShifts(reader.Db());
    std::move(shifts.begin(), shifts.end(), std::back_inserter(out));
}

int64_t StoreAccessControl::AddClassInfo(const ClassInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "INSERT INTO shift(name, cycle_mode, cycle_count) VALUES (?,?,?)");
    s.Bind(1, record.name).Bind(2, record.cycleMode).Bind(3, record.cycleCount);
    if (!s.Run()) return kRefused;
    const int64_t id = NewId(writer.Db());
    if (id < 0 || !InsertShiftDays(writer.Db(), id, record.periodIds) || !writer.Commit()) return kRefused;
    DropDefinitions();
    return id;
}

int32_t StoreAccessControl::DeleteClassInfo(int64_t id)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "DELETE FROM shift WHERE id = ?");
    s.Bind(1, id);
    if (!s.Run() || !writer.Commit()) return kRefused;
    DropDefinitions();
    return kOk;
}

int32_t StoreAccessControl::ModifyClassInfo(const ClassInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "UPDATE shift SET name = ?, cycle_mode = ?, cycle_count = ? WHERE id = ?");
    s.Bind(1, record.name).Bind(2, record.cycleMode).Bind(3, record.cycleCount).Bind(4, record.id);
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return kRefused;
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
    SqlStatement s(reader.Statements(),
                   "SELECT EXISTS(SELECT 1 FROM department_schedule WHERE shift_id = ?1) OR "
                   "EXISTS(SELECT 1 FROM person_schedule WHERE shift_id = ?1)");
    s.Bind(1, id);
    return s.Next() && s.Int(0) != 0;
}

// ---- holidays ----

void StoreAccessControl::QueryHolidayInfo(std::vector<HolidayInfo>& out)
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
        out.push_back(std::move(h));
    }
}

int64_t StoreAccessControl::AddHolidayInfo(const HolidayInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(
        writer.Db(),
        "INSERT INTO holiday(name, start_time, end_time, mode, date_spec, day_count) VALUES (?,?,?,?,?,?)");
    s.Bind(1, record.name).Bind(2, record.start).Bind(3, record.end).Bind(4, record.mode);
    s.Bind(5, record.dateSpec).Bind(6, record.dayCount);
    if (!s.Run()) return kRefused;
    const int64_t id = NewId(writer.Db());
    return (id >= 0 && writer.Commit()) ? id : kRefused;
}

int32_t StoreAccessControl::DeleteHolidayInfo(int64_t id)
{
    return RunSingle(m_store, "DELETE FROM holiday WHERE id = ?", id);
}

int32_t StoreAccessControl::ModifyHolidayInfo(const HolidayInfo& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "UPDATE holiday SET name = ?, start_time = ?, end_time = ?, mode = ?, date_spec = ?, "
                   "day_count = ? WHERE id = ?");
    s.Bind(1, record.name).Bind(2, record.start).Bind(3, record.end).Bind(4, record.mode);
    s.Bind(5, record.dateSpec).Bind(6, record.dayCount).Bind(7, record.id);
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return kRefused;
    return writer.Commit() ? kOk : kRefused;
}

// ---- punches ----

void StoreAccessControl::QueryPunchRecord(int64_t begin, int64_t end, std::vector<PunchRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   (std::string("SELECT ") + kPunchColumns +
                    " FROM punch WHERE punch_time BETWEEN ? AND ? ORDER BY punch_time, id")
                       .c_str());
    s.Bind(1, begin).Bind(2, end);
    while (s.Next()) out.push_back(ReadPunch(s));
}

void StoreAccessControl::QueryPersonPunchRecord(int64_t personId, int64_t begin, int64_t end,
                                                std::vector<PunchRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   (std::string("SELECT ") + kPunchColumns +
                    " FROM punch WHERE person_id = ? AND punch_time BETWEEN ? AND ? ORDER BY punch_time, id")
                       .c_str());
    s.Bind(1, personId).Bind(2, begin).Bind(3, end);
    while (s.Next()) out.push_back(ReadPunch(s));
}

void StoreAccessControl::VisitPunchRecords(int64_t begin, int64_t end, const PunchVisitor& visit)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   (std::string("SELECT ") + kPunchColumns +
                    " FROM punch WHERE punch_time BETWEEN ? AND ? ORDER BY punch_time, id")
                       .c_str());
    s.Bind(1, begin).Bind(2, end);
    PunchRecord record;
    while (s.Next()) {
        ReadPunch(s, record);
        visit(record);
    }
    // A scan of a long range leaves the page cache full of punch pages that the next operations
    // seldom read again; handing them back lets the caller's rows reuse that memory.
    s.Reset();
    sqlite3_db_release_memory(reader.Db());
}

int32_t StoreAccessControl::GetPunchRecordCountByTime(int64_t begin, int64_t end)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT count(*) FROM punch WHERE punch_time BETWEEN ? AND ?");
    s.Bind(1, begin).Bind(2, end);
    return s.Next() ? static_cast<int32_t>(s.Int(0)) : kRefused;
}

int32_t StoreAccessControl::GetPunchRecordCount()
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT count(*) FROM punch");
    return s.Next() ? static_cast<int32_t>(s.Int(0)) : kRefused;
}

int32_t StoreAccessControl::AddPunchRecord(std::vector<PunchRecord>& records)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), (std::string("INSERT OR IGNORE INTO punch(") + kPunchColumns +
                                         ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
                                            .c_str());
    int32_t stored = 0;
    for (const PunchRecord& r : records) {
        s.Reset();
        s.Bind(1, r.personId).Bind(2, r.personNumber).Bind(3, r.time).Bind(4, r.eventCode);
        s.Bind(5, r.methodCode).Bind(6, r.remark).Bind(7, r.deviceId).Bind(8, r.value1).Bind(9, r.value2);
        s.Bind(10, r.pictureFile).Bind(11, r.text).Bind(12, r.handler);
        if (!s.Run()) return kRefused;
        stored += sqlite3_changes(writer.Db());
    }
    return writer.Commit() ? stored : kRefused;
}

int32_t StoreAccessControl::DeletePunchRecord(int64_t personId, int64_t time)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "DELETE FROM punch WHERE person_id = ? AND punch_time = ? AND event_code BETWEEN ? AND ?");
    s.Bind(1, personId).Bind(2, time).Bind(3, static_cast<int64_t>(SignInCorrection));
    s.Bind(4, static_cast<int64_t>(PaidLeaveEnd));
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

// ---- leave records ----

int32_t StoreAccessControl::AddLeaveRecord(const LeaveFormRecord& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), (std::string("INSERT INTO leave_record(") + kLeaveColumns +
                                         ") VALUES (?,?,?,?,?,?,?,?,?,?,?)")
                                            .c_str());
    BindLeave(s, record);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::ModifyLeaveRecord(const LeaveFormRecord& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), (std::string("INSERT OR REPLACE INTO leave_record(") + kLeaveColumns +
                                         ") VALUES (?,?,?,?,?,?,?,?,?,?,?)")
                                            .c_str());
    BindLeave(s, record);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::DeleteLeaveRecord(int64_t personId, int64_t begin)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "DELETE FROM leave_record WHERE person_id = ? AND begin_time = ?");
    s.Bind(1, personId).Bind(2, begin);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

void StoreAccessControl::QueryLeaveRecord(std::vector<LeaveFormRecord>& out, int64_t begin, int64_t end,
                                          const std::vector<int64_t>& personIds)
{
    if (personIds.empty()) return;
    const std::unordered_set<int64_t> wanted(personIds.begin(), personIds.end());
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), (std::string("SELECT ") + kLeaveColumns +
                                         " FROM leave_record WHERE begin_time >= ? AND begin_time < ? "
                                         "ORDER BY begin_time, person_id")
                                            .c_str());
    s.Bind(1, begin).Bind(2, end);
    while (s.Next()) {
        if (!wanted.count(s.Int(0))) continue;
        LeaveFormRecord r;
        r.personId = s.Int(0);
        r.category = static_cast<uint32_t>(s.Int(1));
        r.subType = static_cast<uint32_t>(s.Int(2));
        r.handlingTime = s.Int(3);
        r.begin = s.Int(4);
        r.end = s.Int(5);
        r.amount = s.Real(6);
        r.periodId = s.Int(7);
        r.slotIndex = s.Int(8);
        r.remark = s.Text(9);
        r.handler = s.Text(10);
        out.push_back(std::move(r));
    }
}

// ---- processing records ----

int32_t StoreAccessControl::AddProcessRecord(const ProcessRecord& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), (std::string("INSERT INTO process_record(") + kProcessColumns +
                                         ", is_leave) VALUES (?,?,?,?,?,?,?,?,?,?,?)")
                                            .c_str());
    BindProcess(s, record);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::ModifyProcessRecord(const ProcessRecord& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(
        writer.Db(),
        "UPDATE process_record SET handling_time = ?2, category = ?3, sub_type = ?4, end_time = ?6, "
        "period_id = ?7, slot_index = ?8, remark = ?9, handler = ?10 "
        "WHERE person_id = ?1 AND begin_time = ?5 AND is_leave = ?11");
    BindProcess(s, record);
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return kRefused;
    return writer.Commit() ? kOk : kRefused;
}

int32_t StoreAccessControl::DeleteProcessRecord(int64_t personId, int64_t begin)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "DELETE FROM process_record WHERE person_id = ? AND begin_time = ?");
    s.Bind(1, personId).Bind(2, begin);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::DeleteProcessRecord(int64_t personId, int64_t begin, uint32_t category)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "DELETE FROM process_record WHERE person_id = ? AND begin_time = ? AND category = ?");
    s.Bind(1, personId).Bind(2, begin).Bind(3, category);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

void StoreAccessControl::QueryProcessRecord(std::vector<ProcessRecord>& out, int64_t begin, int64_t end,
                                            const std::vector<int64_t>& personIds)
{
    if (personIds.empty()) return;
    const std::unordered_set<int64_t> wanted(personIds.begin(), personIds.end());
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), (std::string("SELECT ") + kProcessColumns +
                                         " FROM process_record WHERE begin_time >= ? AND begin_time < ? "
                                         "ORDER BY begin_time, person_id, is_leave")
                                            .c_str());
    s.Bind(1, begin).Bind(2, end);
    while (s.Next()) {
        if (!wanted.count(s.Int(0))) continue;
        ProcessRecord r;
        r.personId = s.Int(0);
        r.handlingTime = s.Int(1);
        r.category = static_cast<uint32_t>(s.Int(2));
        r.subType = static_cast<uint32_t>(s.Int(3));
        r.begin = s.Int(4);
        r.end = s.Int(5);
        r.periodId = s.Int(6);
        r.slotIndex = s.Int(7);
        r.remark = s.Text(8);
        r.handler = s.Text(9);
        out.push_back(std::move(r));
    }
}

// ---- leave types ----

void StoreAccessControl::QueryLeaveType(int category, std::map<int, std::string>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT id, name FROM leave_type WHERE category = ? ORDER BY id");
    s.Bind(1, category);
    while (s.Next()) out[static_cast<int>(s.Int(0))] = s.Text(1);
}

int64_t StoreAccessControl::AddLeaveType(int category, const std::string& name)
{
    if (category < kFirstLeaveCategory || category > kLastLeaveCategory) return kRefused;
    HostStore::Writer writer(m_store);
    SqlStatement next(writer.Statements(),
                      "SELECT max(coalesce((SELECT next_id FROM leave_type_next WHERE category = ?1), 0), "
                      "coalesce((SELECT max(id) + 1 FROM leave_type WHERE category = ?1), 0))");
    next.Bind(1, category);
    if (!next.Next()) return kRefused;
    const int64_t id = next.Int(0);
    if (id > kLargestId) return kRefused;
    SqlStatement add(writer.Statements(), "INSERT INTO leave_type(category, id, name) VALUES (?,?,?)");
    add.Bind(1, category).Bind(2, id).Bind(3, name);
    SqlStatement advance(writer.Statements(),
                         "INSERT OR REPLACE INTO leave_type_next(category, next_id) VALUES (?,?)");
    advance.Bind(1, category).Bind(2, id + 1);
    return (add.Run() && advance.Run() && writer.Commit()) ? id : kRefused;
}

int32_t StoreAccessControl::AddLeaveTypeWithID(int category, const std::string& name, int64_t id)
{
    if (category < kFirstLeaveCategory || category > kLastLeaveCategory || id < 0 || id > kLargestId)
        return kRefused;
    HostStore::Writer writer(m_store);
    SqlStatement add(writer.Statements(),
                     "INSERT OR REPLACE INTO leave_type(category, id, name) VALUES (?,?,?)");
    add.Bind(1, category).Bind(2, id).Bind(3, name);
    SqlStatement advance(writer.Statements(),
                         "INSERT INTO leave_type_next(category, next_id) VALUES (?1, ?2) "
                         "ON CONFLICT(category) DO UPDATE SET next_id = max(next_id, ?2)");
    advance.Bind(1, category).Bind(2, id + 1);
    return (add.Run() && advance.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::ModifyLeaveType(int category, int id, const std::string& name)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "UPDATE leave_type SET name = ? WHERE category = ? AND id = ?");
    s.Bind(1, name).Bind(2, category).Bind(3, id);
    if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return kRefused;
    return writer.Commit() ? kOk : kRefused;
}

int32_t StoreAccessControl::DeleteLeaveType(int category, int id)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "DELETE FROM leave_type WHERE category = ? AND id = ?");
    s.Bind(1, category).Bind(2, id);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

// ---- department and person schedules ----

void StoreAccessControl::QueryDepartmentSchedule(std::vector<DepartmentScheduleRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(
        reader.Db(),
        "SELECT department_id, shift_id, begin_time, end_time, overtime_flag FROM department_schedule "
        "ORDER BY id");
    while (s.Next()) {
        DepartmentScheduleRecord r;
        r.departmentId = static_cast<uint64_t>(s.Int(0));
        r.shiftId = s.Int(1);
        r.begin = s.Int(2);
        r.end = s.Int(3);
        r.overtimeFlag = static_cast<uint32_t>(s.Int(4));
        out.push_back(r);
    }
}

int32_t StoreAccessControl::AddDepartmentSchedule(const DepartmentScheduleRecord& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(
        writer.Db(),
        "INSERT INTO department_schedule(department_id, shift_id, begin_time, end_time, overtime_flag) "
        "VALUES (?,?,?,?,?)");
    s.Bind(1, static_cast<int64_t>(record.departmentId)).Bind(2, record.shiftId).Bind(3, record.begin);
    s.Bind(4, record.end).Bind(5, record.overtimeFlag);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::DeleteDepartmentSchedule(uint64_t departmentId)
{
    return RunSingle(m_store, "DELETE FROM department_schedule WHERE department_id = ?",
                     static_cast<int64_t>(departmentId));
}

int32_t StoreAccessControl::ModifyDepartmentSchedule(const DepartmentScheduleRecord& record)
{
    HostStore::Writer writer(m_store);
    const QDate first = LocalDate(record.begin);
    SqlStatement find(writer.Statements(),
                      "SELECT id, begin_time FROM department_schedule WHERE department_id = ? ORDER BY id");
    find.Bind(1, static_cast<int64_t>(record.departmentId));
    int64_t replaced = 0;
    while (find.Next()) {
        if (LocalDate(find.Int(1)) == first) replaced = find.Int(0);
    }
    if (find.Failed()) return kRefused;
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

void StoreAccessControl::QueryPersonSchedule(uint32_t personId, std::vector<PersonScheduleRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT person_id, shift_id, begin_time, end_time, overtime_flag FROM person_schedule "
                   "WHERE person_id = ? ORDER BY id");
    s.Bind(1, personId);
    while (s.Next()) {
        PersonScheduleRecord r;
        r.personId = static_cast<uint64_t>(s.Int(0));
        r.shiftId = s.Int(1);
        r.begin = s.Int(2);
        r.end = s.Int(3);
        r.overtimeFlag = static_cast<uint32_t>(s.Int(4));
        out.push_back(r);
    }
}

int32_t StoreAccessControl::AddPersonSchedule(const PersonScheduleRecord& record)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "INSERT INTO person_schedule(person_id, shift_id, begin_time, end_time, overtime_flag) "
                   "VALUES (?,?,?,?,?)");
    s.Bind(1, static_cast<int64_t>(record.personId)).Bind(2, record.shiftId).Bind(3, record.begin);
    s.Bind(4, record.end).Bind(5, record.overtimeFlag);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::DeletePersonSchedule(uint32_t personId)
{
    return RunSingle(m_store, "DELETE FROM person_schedule WHERE person_id = ?", personId);
}

// ---- temporary schedules ----

void StoreAccessControl::QueryTemporarySchedule(int64_t personId, int64_t begin, int64_t end,
                                                std::vector<TemporaryScheduleRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(
        reader.Db(),
        "SELECT t.day, p.period_id FROM temporary_schedule t LEFT JOIN temporary_schedule_period p "
        "ON p.person_id = t.person_id AND p.local_date = t.local_date "
        "WHERE t.person_id = ? AND t.day BETWEEN ? AND ? ORDER BY t.day, p.position");
    s.Bind(1, personId).Bind(2, begin).Bind(3, end);
    while (s.Next()) {
        const int64_t day = s.Int(0);
        if (out.empty() || out.back().personId != personId || out.back().day != day) {
            TemporaryScheduleRecord r;
            r.personId = personId;
            r.day = day;
            out.push_back(r);
        }
        if (!s.IsNull(1)) out.back().periodIds.push_back(s.Int(1));
    }
}

int32_t StoreAccessControl::AddTemporarySchedule(const TemporaryScheduleRecord& record)
{
    HostStore::Writer writer(m_store);
    return (WriteTemporary(writer.Db(), record) && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::ModifyTemporarySchedule(const TemporaryScheduleRecord& record)
{
    return AddTemporarySchedule(record);
}

int32_t StoreAccessControl::DeleteTemporarySchedule(int64_t personId, int64_t day)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "DELETE FROM temporary_schedule WHERE person_id = ? AND local_date = ?");
    s.Bind(1, personId).Bind(2, LocalDateText(day));
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::DeletePersonTemporarySchedule(int64_t personId)
{
    return RunSingle(m_store, "DELETE FROM temporary_schedule WHERE person_id = ?", personId);
}

// ---- replacing schedules, all or nothing ----
// The single operations run inside one outer transaction (each becomes a savepoint); the first
// refusal returns before the outer commit, so the destructor rolls everything back.

int32_t StoreAccessControl::ReplacePersonSchedules(const std::vector<uint32_t>& personIds,
                                                   const std::vector<PersonScheduleRecord>& rows)
{
    HostStore::Writer writer(m_store);
    if (!writer.IsOpen()) return kRefused;
    for (uint32_t person : personIds) {
        if (DeletePersonSchedule(person) != kOk) return kRefused;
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

void StoreAccessControl::QueryCalendarDay(int64_t personId, int year, int month,
                                          std::vector<CalendarDayRecord>& out)
{
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    HostStore::Reader reader(m_store);
    const std::shared_ptr<const ScheduleDefinitions> definitions = Definitions();

    SqlStatement department(reader.Statements(), "SELECT DEPT_ID FROM ACM_owner WHERE OWNER_CODE = ?");
    department.Bind(1, personId);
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
    temporary.Bind(3, first.addDays(first.daysInMonth() - 1).toString(Qt::ISODate));
    while (temporary.Next()) {
        std::vector<int64_t>& ids = temporaryDays[QDate::fromString(temporary.QText(0), Qt::ISODate)];
        if (!temporary.IsNull(1)) ids.push_back(temporary.Int(1));
    }
    ScheduleCalendar::BuildMonth(year, month, personEntries, departmentEntries, temporaryDays, *definitions,
                                 out);
}

// Below this many persons the single-person queries read less than one pass over the tables.
constexpr size_t kOnePassFrom = 64;

void StoreAccessControl::QueryCalendarDays(const std::vector<int64_t>& personIds, int year, int month,
                                           const CalendarVisitor& visit)
{
    const QDate first(year, month, 1);
    if (!first.isValid()) return;
    HostStore::Reader reader(m_store);
    std::vector<CalendarDayRecord> days;
    if (personIds.size() < kOnePassFrom) {
        for (const int64_t person : personIds) {
            days.clear();
            QueryCalendarDay(person, year, month, days);
            visit(person, days);
        }
        return;
    }
    const std::shared_ptr<const ScheduleDefinitions> definitions = Definitions();
    const CalendarMonthReader inputs(reader.Statements(), first);
    for (const int64_t person : personIds) {
        days.clear();
        ScheduleCalendar::BuildMonth(year, month, inputs.PersonEntries(person),
                                     inputs.DepartmentEntries(inputs.DepartmentOf(person)),
                                     inputs.Temporary(person), *definitions, days);
        visit(person, days);
    }
}

// ---- overtime sections ----

int StoreAccessControl::GetOvertimeSection(int weekday, int level, int* begin, int* end)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT begin_minute, end_minute FROM overtime_section WHERE weekday = ? AND level = ?");
    s.Bind(1, weekday).Bind(2, level);
    if (!s.Next()) return kRefused;
    if (begin) *begin = static_cast<int>(s.Int(0));
    if (end) *end = static_cast<int>(s.Int(1));
    return kOk;
}

int StoreAccessControl::SetOvertimeSection(int weekday, int level, int begin, int end)
{
    if (weekday < 0 || weekday >= kWeekdays || level < 0 || level >= kOvertimeLevels) return kRefused;
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "INSERT OR REPLACE INTO overtime_section(weekday, level, begin_minute, end_minute) "
                   "VALUES (?,?,?,?)");
    s.Bind(1, weekday).Bind(2, level).Bind(3, begin).Bind(4, end);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

// ---- record extraction (the simulated devices') ----

int StoreAccessControl::StartExtractRecord(int64_t deviceId, int64_t begin, int64_t end)
{
    return m_extractor ? m_extractor->StartExtractRecord(deviceId, begin, end, m_observers) : kRefused;
}

int StoreAccessControl::StopExtractRecord(int64_t deviceId)
{
    return m_extractor ? m_extractor->StopExtractRecord(deviceId) : kRefused;
}

// ---- attendance points ----

int StoreAccessControl::QueryAttendancePoint(std::vector<AttendancePointInfo>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT device_id, channel, flag, text FROM attendance_point ORDER BY device_id, channel");
    while (s.Next()) {
        AttendancePointInfo point;
        point.deviceId = s.Int(0);
        point.channel = static_cast<int32_t>(s.Int(1));
        point.flag = static_cast<uint8_t>(s.Int(2));
        point.text = s.Text(3);
        out.push_back(std::move(point));
    }
    return s.Failed() ? kRefused : kOk;
}

int StoreAccessControl::AddAttendancePoint(const AttendancePointInfo& point)
{
    HostStore::Writer writer(m_store);
    SqlStatement count(
        writer.Db(),
        "SELECT count(*), EXISTS(SELECT 1 FROM attendance_point WHERE device_id = ? AND channel = ?) "
        "FROM attendance_point");
    count.Bind(1, point.deviceId).Bind(2, point.channel);
    if (!count.Next() || (count.Int(1) == 0 && count.Int(0) >= kMaxAttendancePoints)) return kRefused;
    SqlStatement s(
        writer.Db(),
        "INSERT OR REPLACE INTO attendance_point(device_id, channel, flag, text) VALUES (?,?,?,?)");
    s.Bind(1, point.deviceId)
        .Bind(2, point.channel)
        .Bind(3, static_cast<int>(point.flag))
        .Bind(4, point.text);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int StoreAccessControl::DeleteAttendancePoint(int64_t deviceId, int32_t channel)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), "DELETE FROM attendance_point WHERE device_id = ? AND channel = ?");
    s.Bind(1, deviceId).Bind(2, channel);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

// ---- display terminals ----

namespace {

int ReadDisplayers(SqlStatement& s, std::vector<DisplayerInfo>& out)
{
    while (s.Next()) out.push_back(DisplayerInfo{s.Text(0), s.Text(1), s.Text(2)});
    return s.Failed() ? kRefused : kOk;
}

// LIKE pattern that matches the keyword literally anywhere.
std::string ContainsPattern(const std::string& keyword)
{
    std::string pattern = "%";
    for (char c : keyword) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

}  // namespace

int StoreAccessControl::QueryDisplayerInfo(std::vector<DisplayerInfo>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Db(), "SELECT register_id, name, model FROM displayer ORDER BY register_id");
    return ReadDisplayers(s, out);
}

int StoreAccessControl::QueryDisplayerInfoByKey(const std::string& keyword, std::vector<DisplayerInfo>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Db(),
                   "SELECT register_id, name, model FROM displayer WHERE name LIKE ?1 ESCAPE '\\' "
                   "OR model LIKE ?1 ESCAPE '\\' OR register_id LIKE ?1 ESCAPE '\\' ORDER BY register_id");
    s.Bind(1, ContainsPattern(keyword));
    return ReadDisplayers(s, out);
}

int StoreAccessControl::SaveDisplayerInfo(const DisplayerInfo& stored, const DisplayerInfo& info)
{
    if (info.registerId.empty() || stored.registerId != info.registerId) return kRefused;
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Db(),
                   "INSERT INTO displayer(register_id, name, model) VALUES (?,?,?) "
                   "ON CONFLICT(register_id) DO UPDATE SET name = excluded.name, model = excluded.model");
    s.Bind(1, info.registerId).Bind(2, info.name).Bind(3, info.model);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int StoreAccessControl::DeleteDisplayerInfo(const std::vector<std::string>& registerIds)
{
    HostStore::Writer writer(m_store);
    for (const std::string& id : registerIds) {
        SqlStatement s(writer.Db(), "DELETE FROM displayer WHERE register_id = ?");
        s.Bind(1, id);
        if (!s.Run()) return kRefused;
    }
    return writer.Commit() ? kOk : kRefused;
}

int StoreAccessControl::SaveDisplayerDevice(const DisplayerInfo& info, const DisplayerDeviceMap& devices)
{
    HostStore::Writer writer(m_store);
    SqlStatement exists(writer.Db(), "SELECT 1 FROM displayer WHERE register_id = ?");
    exists.Bind(1, info.registerId);
    if (!exists.Next()) return kRefused;
    SqlStatement clear(writer.Db(), "DELETE FROM displayer_device WHERE register_id = ?");
    clear.Bind(1, info.registerId);
    if (!clear.Run()) return kRefused;
    for (const auto& [deviceId, channels] : devices) {
        for (int32_t channel : channels) {
            SqlStatement s(writer.Db(),
                           "INSERT INTO displayer_device(register_id, device_id, channel) VALUES (?,?,?)");
            s.Bind(1, info.registerId).Bind(2, deviceId).Bind(3, channel);
            if (!s.Run()) return kRefused;
        }
    }
    return writer.Commit() ? kOk : kRefused;
}

int StoreAccessControl::QueryDisplayerDevice(const std::string& registerId, DisplayerDeviceMap& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Db(), "SELECT device_id, channel FROM displayer_device WHERE register_id = ?");
    s.Bind(1, registerId);
    while (s.Next()) out[s.Int(0)].insert(static_cast<int32_t>(s.Int(1)));
    return s.Failed() ? kRefused : kOk;
}

int StoreAccessControl::QueryDeviceDisplayer(int64_t deviceId, int32_t channel, std::set<std::string>& out)
{
    HostStore::Reader reader(m_store);
    // A link to channel 0 stands for the whole device, so it matches every channel.
    SqlStatement s(reader.Db(),
                   "SELECT DISTINCT register_id FROM displayer_device "
                   "WHERE device_id = ? AND (channel = ? OR channel = 0)");
    s.Bind(1, deviceId).Bind(2, channel);
    while (s.Next()) out.insert(s.Text(0));
    return s.Failed() ? kRefused : kOk;
}

// ---- report symbols ----

int StoreAccessControl::InitReportSymbol(int item, const std::string& exportNumber, const std::string& symbol)
{
    if (item < 0 || item >= kReportItems) return kRefused;
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   "INSERT OR IGNORE INTO report_symbol(item, export_number, symbol) VALUES (?,?,?)");
    s.Bind(1, item).Bind(2, exportNumber).Bind(3, symbol);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int StoreAccessControl::GetReportSymbol(int item, std::string& exportNumber, std::string& symbol)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT export_number, symbol FROM report_symbol WHERE item = ?");
    s.Bind(1, item);
    if (!s.Next()) return kRefused;
    exportNumber = s.Text(0);
    symbol = s.Text(1);
    return kOk;
}

int StoreAccessControl::ModifyReportSymbol(int item, const std::string& exportNumber,
                                           const std::string& symbol)
{
    if (item < 0 || item >= kReportItems) return kRefused;
    HostStore::Writer writer(m_store);
    if (!symbol.empty()) {
        SqlStatement taken(writer.Statements(),
                           "SELECT EXISTS(SELECT 1 FROM report_symbol WHERE symbol = ? AND item <> ?)");
        taken.Bind(1, symbol).Bind(2, item);
        if (!taken.Next()) return kRefused;
        if (taken.Int(0) != 0) return kSymbolInUse;
    }
    SqlStatement s(writer.Statements(),
                   "INSERT OR REPLACE INTO report_symbol(item, export_number, symbol) VALUES (?,?,?)");
    s.Bind(1, item).Bind(2, exportNumber).Bind(3, symbol);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

// --- Observers and fingerprint collection -------------------------------------------------

void StoreAccessControl::AddObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Add(observer);
}

void StoreAccessControl::RemoveObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Remove(observer);
}

int StoreAccessControl::StartDrawCardInfo(int64_t deviceId)
{
    return m_cardSource ? m_cardSource->StartDrawCard(deviceId, m_observers) : -1;
}

int StoreAccessControl::StopDrawCardInfo(int64_t deviceId)
{
    return m_cardSource ? m_cardSource->StopDrawCard(deviceId, m_observers) : -1;
}

void StoreAccessControl::PostResponse(const CorvLogic::LogicMessage& message)
{
    m_observers.Post(HostObserverList::Response, message.type, message.result, message.deviceId);
}

int StoreAccessControl::StartCollectFinger(int64_t deviceId, int32_t doorNumber, const char* readerNumber)
{
    if (m_fingerCollector)
        return m_fingerCollector->StartCollectFinger(deviceId, doorNumber, readerNumber ? readerNumber : "");
    CorvLogic::LogicMessage refusal;
    refusal.type = CorvLogic::MsgFingerCollected;
    refusal.result = kNoDeviceConnected;
    refusal.deviceId = deviceId;
    PostResponse(refusal);
    return 0;
}

}  // namespace HoraluxHost
