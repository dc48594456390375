// StoreAccessControl: punches.
#include <sqlite3.h>

#include "store/HostStore.h"
#include "store/SqlStatement.h"
#include "store/StoreAccessControl.h"
#include "store/WriteStatement.h"

namespace HoraluxHost {

namespace {

// ---- punches ----

const char kPunchColumns[] =
    "person_id, person_number, punch_time, event_code, method_code, remark, device_id, value1, value2, "
    "picture_file, text, handler";

// What a calculation keeps of a punch, in the order PunchEventOf reads them.
const char kPunchEventColumns[] = "person_id, punch_time, event_code";

// The punches of a time range, in time order (equal times in the order they were stored).
std::string PunchRangeSelect(const char* columns = kPunchColumns)
{
    return std::string("SELECT ") + columns +
           " FROM punch WHERE punch_time BETWEEN ? AND ? ORDER BY punch_time, id";
}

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

}  // namespace

// ---- punches ----

bool StoreAccessControl::QueryPunchRecord(int64_t begin, int64_t end, std::vector<PunchRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), PunchRangeSelect().c_str());
    s.Bind(1, begin).Bind(2, end);
    while (s.Next()) out.push_back(ReadPunch(s));
    return reader.Succeeded();
}

bool StoreAccessControl::QueryPersonPunchRecord(int64_t personId, int64_t begin, int64_t end,
                                                std::vector<PunchRecord>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   (std::string("SELECT ") + kPunchColumns +
                    " FROM punch WHERE person_id = ? AND punch_time BETWEEN ? AND ? ORDER BY punch_time, id")
                       .c_str());
    s.Bind(1, personId).Bind(2, begin).Bind(3, end);
    while (s.Next()) out.push_back(ReadPunch(s));
    return reader.Succeeded();
}

bool StoreAccessControl::VisitPunchRecords(int64_t begin, int64_t end, const PunchVisitor& visit)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), PunchRangeSelect().c_str());
    s.Bind(1, begin).Bind(2, end);
    PunchRecord record;
    while (s.Next()) {
        ReadPunch(s, record);
        visit(record);
    }
    // A scan of a long range leaves the page cache full of punch pages that the next operations
    // seldom read again; handing them back lets the caller's rows reuse that memory.
    const bool read = reader.Succeeded();
    s.Reset();
    sqlite3_db_release_memory(reader.Db());
    return read;
}

bool StoreAccessControl::VisitPunchEvents(int64_t begin, int64_t end, const PunchEventVisitor& visit)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), PunchRangeSelect(kPunchEventColumns).c_str());
    s.Bind(1, begin).Bind(2, end);
    std::vector<PunchEvent> block(kPunchEventBlock);
    size_t filled = 0;
    while (s.Next()) {
        PunchEvent& event = block[filled];
        event.personId = s.Int(0);
        event.time = s.Int(1);
        event.eventCode = static_cast<uint32_t>(s.Int(2));
        if (++filled == block.size()) {
            visit(block.data(), filled);
            filled = 0;
        }
    }
    if (filled > 0) visit(block.data(), filled);
    const bool read = reader.Succeeded();
    // As VisitPunchRecords: the scan's pages go back, for the caller's rows.
    s.Reset();
    sqlite3_db_release_memory(reader.Db());
    return read;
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
    SqlStatement s(writer.Statements(),
                   SqlStatement::InsertText("INSERT OR IGNORE INTO punch", kPunchColumns).c_str());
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
    return Status(WriteValues(
        m_store, "DELETE FROM punch WHERE person_id = ? AND punch_time = ? AND event_code BETWEEN ? AND ?",
        personId, time, static_cast<int64_t>(SignInCorrection), static_cast<int64_t>(PaidLeaveEnd)));
}

}  // namespace HoraluxHost
