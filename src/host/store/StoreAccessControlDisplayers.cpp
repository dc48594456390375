// StoreAccessControl: display terminals and their links to devices.
#include "store/HostStore.h"
#include "store/SqlStatement.h"
#include "store/StoreAccessControl.h"
#include "store/WriteStatement.h"

namespace HoraluxHost {

namespace {

int ReadDisplayers(SqlStatement& s, std::vector<DisplayerInfo>& out)
{
    while (s.Next()) out.push_back(DisplayerInfo{s.Text(0), s.Text(1), s.Text(2)});
    return s.Failed() ? StoreAccessControl::kRefused : StoreAccessControl::kOk;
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
    return Status(
        WriteValues(m_store,
                    (SqlStatement::InsertText("INSERT INTO displayer", "register_id, name, model") +
                     " ON CONFLICT(register_id) DO UPDATE SET name = excluded.name, model = excluded.model")
                        .c_str(),
                    info.registerId, info.name, info.model));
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
            SqlStatement s(writer.Db(), SqlStatement::InsertText("INSERT INTO displayer_device",
                                                                 "register_id, device_id, channel")
                                            .c_str());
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

}  // namespace HoraluxHost
