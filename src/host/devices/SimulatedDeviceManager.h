#pragma once
// Devices that exist only in this process: a fixed list with names, types, addresses and an
// online state. A real store starts with none; the demo company brings a few.

#include <map>
#include <set>

#include "CorvLogic/IDeviceManager.h"

namespace HoraluxHost {

class SimulatedDeviceManager : public CorvLogic::IDeviceManager {
public:
    // Device types the attendance pages tell apart.
    static constexpr int32_t kAttendanceTerminal = 1;
    static constexpr int32_t kEntranceControl = 5;
    static constexpr int32_t kAccessController = 12;
    static constexpr int32_t kFaceTerminal = 16;

    // Channel types of the readers and doors the attendance pages offer as points.
    static constexpr int32_t kReaderChannel = 1;
    static constexpr int32_t kDoorChannel = 6;

    SimulatedDeviceManager(std::vector<CorvLogic::DeviceInfo> devices, std::set<int64_t> online,
                           std::map<int64_t, CorvLogic::ChannelInfo> channels = {});
    ~SimulatedDeviceManager() override;

    // A terminal, an access controller with two readers and a door, and a face terminal with a door
    // online; an entrance control offline.
    static SimulatedDeviceManager* CreateDemo();

    // 0 and the device; -1 for an unknown id (0 and -1 are never device ids).
    int GetDeviceInfo(int64_t id, CorvLogic::DeviceInfo& out) override;
    void QueryDeviceID(std::vector<int64_t>& out) override;
    bool IsDeviceOnline(int64_t id) override;
    // The device's type; -1 for an unknown id.
    int GetDeviceType(int64_t id) override;
    int GetChannelInfo(int64_t channelId, CorvLogic::ChannelInfo& out) override;
    // In ascending channel id.
    void QueryChannelID(int64_t deviceId, std::vector<int64_t>& out) override;
    // Brings a known device on or off line.
    void SetOnline(int64_t id, bool online);

private:
    const CorvLogic::DeviceInfo* Find(int64_t id) const;

    std::vector<CorvLogic::DeviceInfo> m_devices;
    std::set<int64_t> m_online;
    std::map<int64_t, CorvLogic::ChannelInfo> m_channels;  // by channel id
};

}  // namespace HoraluxHost
