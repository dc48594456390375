// StoreAccessControl: processing and leave records, leave types.
#include <unordered_set>

#include "store/HostStore.h"
#include "store/SqlStatement.h"
#include "store/StoreAccessControl.h"
#include "store/WriteStatement.h"

namespace HoraluxHost {

namespace {

constexpr int kFirstLeaveCategory = ProcessDayOff;
constexpr int kLastLeaveCategory = ProcessPaidLeave;

bool IsLeaveCategory(uint32_t category)
{
    return category >= ProcessDayOff && category <= ProcessPaidLeave;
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

// A row of kProcessColumns.
ProcessRecord ReadProcess(const SqlStatement& s)
{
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
    return r;
}

// A row of kLeaveColumns.
LeaveFormRecord ReadLeave(const SqlStatement& s)
{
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
    return r;
}

// Appends read(row) for each row of sql, whose parameters are the range [begin, end) and whose
// first column is the person, that belongs to one of the persons asked for (none: nothing read).
// False when the read failed.
template <typename Record, typename Read>
bool QueryPersonsRecords(HostStore& store, const std::string& sql, int64_t begin, int64_t end,
                         const std::vector<int64_t>& personIds, Read read, std::vector<Record>& out)
{
    if (personIds.empty()) return true;
    const std::unordered_set<int64_t> wanted(personIds.begin(), personIds.end());
    HostStore::Reader reader(store);
    SqlStatement s(reader.Statements(), sql.c_str());
    s.Bind(1, begin).Bind(2, end);
    while (s.Next()) {
        if (wanted.count(s.Int(0))) out.push_back(read(s));
    }
    return reader.Succeeded();
}

}  // namespace

// ---- leave records ----

int32_t StoreAccessControl::AddLeaveRecord(const LeaveFormRecord& record)
{
    const std::string sql = SqlStatement::InsertText("INSERT INTO leave_record", kLeaveColumns);
    return Status(WriteStatement(m_store, sql.c_str(), ChangedRows::Any,
                                 [&](SqlStatement& s) { BindLeave(s, record); }));
}

int32_t StoreAccessControl::ModifyLeaveRecord(const LeaveFormRecord& record)
{
    const std::string sql = SqlStatement::InsertText("INSERT OR REPLACE INTO leave_record", kLeaveColumns);
    return Status(WriteStatement(m_store, sql.c_str(), ChangedRows::Any,
                                 [&](SqlStatement& s) { BindLeave(s, record); }));
}

int32_t StoreAccessControl::DeleteLeaveRecord(int64_t personId, int64_t begin)
{
    return Status(WriteValues(m_store, "DELETE FROM leave_record WHERE person_id = ? AND begin_time = ?",
                              personId, begin));
}

bool StoreAccessControl::QueryLeaveRecord(std::vector<LeaveFormRecord>& out, int64_t begin, int64_t end,
                                          const std::vector<int64_t>& personIds)
{
    const std::string sql =
        std::string("SELECT ") + kLeaveColumns +
        " FROM leave_record WHERE begin_time >= ? AND begin_time < ? ORDER BY begin_time, person_id";
    return QueryPersonsRecords(m_store, sql, begin, end, personIds, ReadLeave, out);
}

// ---- processing records ----

int32_t StoreAccessControl::AddProcessRecord(const ProcessRecord& record)
{
    // Stored with the flag that keeps a leave entry apart from a correction of the same begin.
    const std::string columns = std::string(kProcessColumns) + ", is_leave";
    const std::string sql = SqlStatement::InsertText("INSERT INTO process_record", columns.c_str());
    return Status(WriteStatement(m_store, sql.c_str(), ChangedRows::Any,
                                 [&](SqlStatement& s) { BindProcess(s, record); }));
}

int32_t StoreAccessControl::ModifyProcessRecord(const ProcessRecord& record)
{
    const char* sql =
        "UPDATE process_record SET handling_time = ?2, category = ?3, sub_type = ?4, end_time = ?6, "
        "period_id = ?7, slot_index = ?8, remark = ?9, handler = ?10 "
        "WHERE person_id = ?1 AND begin_time = ?5 AND is_leave = ?11";
    return Status(WriteStatement(m_store, sql, ChangedRows::ExactlyOne,
                                 [&](SqlStatement& s) { BindProcess(s, record); }));
}

int32_t StoreAccessControl::DeleteProcessRecord(int64_t personId, int64_t begin)
{
    return Status(WriteValues(m_store, "DELETE FROM process_record WHERE person_id = ? AND begin_time = ?",
                              personId, begin));
}

int32_t StoreAccessControl::DeleteProcessRecord(int64_t personId, int64_t begin, uint32_t category)
{
    return Status(WriteValues(
        m_store, "DELETE FROM process_record WHERE person_id = ? AND begin_time = ? AND category = ?",
        personId, begin, category));
}

bool StoreAccessControl::QueryProcessRecord(std::vector<ProcessRecord>& out, int64_t begin, int64_t end,
                                            const std::vector<int64_t>& personIds)
{
    const std::string sql = std::string("SELECT ") + kProcessColumns +
                            " FROM process_record WHERE begin_time >= ? AND begin_time < ? "
                            "ORDER BY begin_time, person_id, is_leave";
    return QueryPersonsRecords(m_store, sql, begin, end, personIds, ReadProcess, out);
}

// ---- leave types ----

bool StoreAccessControl::QueryLeaveType(int category, std::map<int, std::string>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT id, name FROM leave_type WHERE category = ? ORDER BY id");
    s.Bind(1, category);
    while (s.Next()) out[static_cast<int>(s.Int(0))] = s.Text(1);
    return reader.Succeeded();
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
    SqlStatement add(writer.Statements(),
                     SqlStatement::InsertText("INSERT INTO leave_type", "category, id, name").c_str());
    add.Bind(1, category).Bind(2, id).Bind(3, name);
    SqlStatement advance(
        writer.Statements(),
        SqlStatement::InsertText("INSERT OR REPLACE INTO leave_type_next", "category, next_id").c_str());
    advance.Bind(1, category).Bind(2, id + 1);
    return (add.Run() && advance.Run() && writer.Commit()) ? id : kRefused;
}

int32_t StoreAccessControl::AddLeaveTypeWithID(int category, const std::string& name, int64_t id)
{
    if (category < kFirstLeaveCategory || category > kLastLeaveCategory || id < 0 || id > kLargestId)
        return kRefused;
    HostStore::Writer writer(m_store);
    SqlStatement add(
        writer.Statements(),
        SqlStatement::InsertText("INSERT OR REPLACE INTO leave_type", "category, id, name").c_str());
    add.Bind(1, category).Bind(2, id).Bind(3, name);
    SqlStatement advance(writer.Statements(),
                         "INSERT INTO leave_type_next(category, next_id) VALUES (?1, ?2) "
                         "ON CONFLICT(category) DO UPDATE SET next_id = max(next_id, ?2)");
    advance.Bind(1, category).Bind(2, id + 1);
    return (add.Run() && advance.Run() && writer.Commit()) ? kOk : kRefused;
}

int32_t StoreAccessControl::ModifyLeaveType(int category, int id, const std::string& name)
{
    return Status(UpdateOne(m_store, "UPDATE leave_type SET name = ? WHERE category = ? AND id = ?", name,
                            category, id));
}

int32_t StoreAccessControl::DeleteLeaveType(int category, int id)
{
    return Status(WriteValues(m_store, "DELETE FROM leave_type WHERE category = ? AND id = ?", category, id));
}

}  // namespace HoraluxHost
