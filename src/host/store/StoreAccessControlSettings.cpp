// StoreAccessControl: overtime sections, attendance points and report symbols.
#include "store/HostStore.h"
#include "store/SqlStatement.h"
#include "store/StoreAccessControl.h"
#include "store/WriteStatement.h"

namespace HoraluxHost {

namespace {

// Weekdays run from 0 to 6 and levels from 0 to 2; SetOvertimeSection refuses anything else.
constexpr int kWeekdays = 7;
constexpr int kOvertimeLevels = 3;

// Limits how many different points can be stored; changing a stored one is possible at the limit
// too.
constexpr int kMaxAttendancePoints = 256;
constexpr int kReportItems = 10;
// A third result beside kOk and kRefused, so that the caller of ModifyReportSymbol can tell a
// symbol clash from a failed write.
constexpr int kSymbolInUse = 2;

}  // namespace

// ---- overtime sections ----

int StoreAccessControl::GetOvertimeSection(int weekday, int level, int* begin, int* end)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT begin_minute, end_minute FROM overtime_section WHERE weekday = ? AND level = ?");
    s.Bind(1, weekday).Bind(2, level);
    // A section that was not set and a failed read both give kRefused, and leave begin and end as
    // they were.
    if (!s.Next()) return kRefused;
    // Either pointer may be null when the caller wants only the other bound.
    if (begin) *begin = static_cast<int>(s.Int(0));
    if (end) *end = static_cast<int>(s.Int(1));
    return kOk;
}

int StoreAccessControl::SetOvertimeSection(int weekday, int level, int begin, int end)
{
    if (weekday < 0 || weekday >= kWeekdays || level < 0 || level >= kOvertimeLevels) return kRefused;
    return Status(WriteValues(m_store,
                              SqlStatement::InsertText("INSERT OR REPLACE INTO overtime_section",
                                                       "weekday, level, begin_minute, end_minute")
                                  .c_str(),
                              weekday, level, begin, end));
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
    // Points read before a failure stay in out, so the list is complete only with kOk.
    return s.Failed() ? kRefused : kOk;
}

int StoreAccessControl::AddAttendancePoint(const AttendancePointInfo& point)
{
    // Counting and inserting share one write transaction, so no other writer can add a point
    // between the check and the insert.
    HostStore::Writer writer(m_store);
    SqlStatement count(
        writer.Db(),
        "SELECT count(*), EXISTS(SELECT 1 FROM attendance_point WHERE device_id = ? AND channel = ?) "
        "FROM attendance_point");
    count.Bind(1, point.deviceId).Bind(2, point.channel);
    // Column 0 is the number of points, column 1 tells whether this device and channel are among
    // them. With 255 stored, a new point is accepted as the 256th; with 256, a new one is refused
    // but a known one can still be replaced.
    if (!count.Next() || (count.Int(1) == 0 && count.Int(0) >= kMaxAttendancePoints)) return kRefused;
    SqlStatement s(writer.Db(), SqlStatement::InsertText("INSERT OR REPLACE INTO attendance_point",
                                                         "device_id, channel, flag, text")
                                    .c_str());
    s.Bind(1, point.deviceId)
        .Bind(2, point.channel)
        .Bind(3, static_cast<int>(point.flag))
        .Bind(4, point.text);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

int StoreAccessControl::DeleteAttendancePoint(int64_t deviceId, int32_t channel)
{
    return Status(WriteValues(m_store, "DELETE FROM attendance_point WHERE device_id = ? AND channel = ?",
                              deviceId, channel));
}

// ---- report symbols ----

int StoreAccessControl::InitReportSymbol(int item, const std::string& exportNumber, const std::string& symbol)
{
    // Items run from 0 to 9.
    if (item < 0 || item >= kReportItems) return kRefused;
    // An item that already has a row keeps it, so setting the initial values again does not undo a
    // change made through ModifyReportSymbol.
    return Status(WriteValues(
        m_store,
        SqlStatement::InsertText("INSERT OR IGNORE INTO report_symbol", "item, export_number, symbol")
            .c_str(),
        item, exportNumber, symbol));
}

int StoreAccessControl::GetReportSymbol(int item, std::string& exportNumber, std::string& symbol)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT export_number, symbol FROM report_symbol WHERE item = ?");
    s.Bind(1, item);
    // Without a row both strings keep the caller's values.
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
    // The empty symbol is exempt from the clash check, so several items may go without one.
    if (!symbol.empty()) {
        SqlStatement taken(writer.Statements(),
                           "SELECT EXISTS(SELECT 1 FROM report_symbol WHERE symbol = ? AND item <> ?)");
        // The item itself is left out of the search; otherwise saving it with its present symbol,
        // say to change only the export number, would count as a clash.
        taken.Bind(1, symbol).Bind(2, item);
        // If the check itself fails, the symbol is not assumed to be free.
        if (!taken.Next()) return kRefused;
        if (taken.Int(0) != 0) return kSymbolInUse;
    }
    // Replaces the whole row, so both the export number and the symbol must be given even when
    // only one changes.
    SqlStatement s(writer.Statements(), SqlStatement::InsertText("INSERT OR REPLACE INTO report_symbol",
                                                                 "item, export_number, symbol")
                                            .c_str());
    s.Bind(1, item).Bind(2, exportNumber).Bind(3, symbol);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

}  // namespace HoraluxHost
