#include "devices/SimulatedDeviceManager.h"

#include <algorithm>
#include <string>

namespace HoraluxHost {

namespace {
constexpr int kUnknown = -1;

CorvLogic::DeviceInfo Device(int64_t id, int32_t type, const char* name, const char* address)
{
    CorvLogic::DeviceInfo device;
    device.id = id;
    device.type = type;
    device.name = name;
    device.address = address;
    return device;
}
CorvLogic::ChannelInfo Channel(int64_t device, int32_t number, int32_t type)
{
    CorvLogic::ChannelInfo channel;
    channel.deviceId = device;
    channel.number = number;
    channel.type = type;
    channel.name =
        (type == SimulatedDeviceManager::kDoorChannel ? "Door " : "Reader ") + std::to_string(number);
    return channel;
}
}  // namespace

SimulatedDeviceManager::SimulatedDeviceManager(std::vector<CorvLogic::DeviceInfo> devices,
                                               std::set<int64_t> online,
                                               std::map<int64_t, CorvLogic::ChannelInfo> channels)
    : m_devices(std::move(devices)), m_online(std::move(online)), m_channels(std::move(channels))
{
}

SimulatedDeviceManager::~SimulatedDeviceManager() = default;

SimulatedDeviceManager* SimulatedDeviceManager::CreateDemo()
{
    std::vector<CorvLogic::DeviceInfo> devices = {
        Device(101, kAttendanceTerminal, "Main Entrance Terminal", "192.168.10.21"),
        Device(102, kAccessController, "Office Door Controller", "192.168.10.30"),
        Device(103, kFaceTerminal, "Workshop Face Terminal", "192.168.10.41"),
        Device(104, kEntranceControl, "Warehouse Gate", "192.168.10.52"),
    };
    std::map<int64_t, CorvLogic::ChannelInfo> channels = {
        {10201, Channel(102, 1, kReaderChannel)},
        {10202, Channel(102, 2, kReaderChannel)},
        {10203, Channel(102, 3, kDoorChannel)},
        {10301, Channel(103, 1, kDoorChannel)},
    };
    return new SimulatedDeviceManager(std::move(devices), {101, 102, 103}, std::move(channels));
}

const CorvLogic::DeviceInfo* SimulatedDeviceManager::Find(int64_t id) const
{
    const auto it = std::find_if(m_devices.begin(), m_devices.end(),
                                 [id](const CorvLogic::DeviceInfo& device) { return device.id == id; });
    return (id > 0 && it != m_devices.end()) ? &*it : nullptr;
}

int SimulatedDeviceManager::GetDeviceInfo(int64_t id, CorvLogic::DeviceInfo& out)
{
    const CorvLogic::DeviceInfo* device = Find(id);
    if (!device) return kUnknown;
    out = *device;
    return 0;
}

void SimulatedDeviceManager::QueryDeviceID(std::vector<int64_t>& out)
{
    for (const CorvLogic::DeviceInfo& device : m_devices) out.push_back(device.id);
}

bool SimulatedDeviceManager::IsDeviceOnline(int64_t id)
{
    return Find(id) && m_online.count(id) > 0;
}

int SimulatedDeviceManager::GetDeviceType(int64_t id)
{
    const CorvLogic::DeviceInfo* device = Find(id);
    return device ? device->type : kUnknown;
}

int SimulatedDeviceManager::GetChannelInfo(int64_t channelId, CorvLogic::ChannelInfo& out)
{
    const auto it = m_channels.find(channelId);
    if (it == m_channels.end()) return kUnknown;
    out = it->second;
    return 0;
}

void SimulatedDeviceManager::QueryChannelID(int64_t deviceId, std::vector<int64_t>& out)
{
    for (const auto& [id, channel] : m_channels) {
        if (channel.deviceId == deviceId) out.push_back(id);
    }
}

void SimulatedDeviceManager::SetOnline(int64_t id, bool online)
{
    if (!Find(id)) return;
    if (online)
        m_online.insert(id);
    else
        m_online.erase(id);
}

}  // namespace HoraluxHost
