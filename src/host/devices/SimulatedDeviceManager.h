#pragma once
// Devices that exist only in this process: a fixed list with names, types, addresses, an online
// state, channels, groups and regions, and the cards stored on them. A real store starts with none;
// the demo company brings a few. Group 1 ("Default Group") holds every device and region 1
// ("Default Region") every channel. Changes reach the observers on a host thread (1019, 1021,
// 1040). Safe from any thread.

#include <map>
#include <mutex>
#include <set>

#include "CorvLogic/IDeviceManager.h"
#include "devices/DrawCardSource.h"
#include "devices/HostObserverList.h"

namespace HoraluxHost {

class SimulatedDeviceManager : public CorvLogic::IDeviceManager, public DrawCardSource {
public:
    // Device types the attendance pages tell apart.
    static constexpr int32_t kAttendanceTerminal = 1;
    static constexpr int32_t kEntranceControl = 5;
    static constexpr int32_t kAccessController = 12;
    static constexpr int32_t kFaceTerminal = 16;

    // Channel types of the readers and doors the attendance pages offer as points.
    static constexpr int32_t kReaderChannel = 1;
    static constexpr int32_t kDoorChannel = 6;

    static constexpr int64_t kDefaultGroup = 1;
    static constexpr int64_t kDefaultRegion = 1;
    static constexpr int64_t kTop = -1;
    // Records per card data page.
    static constexpr size_t kCardsPerPage = 2;

    SimulatedDeviceManager(std::vector<CorvLogic::DeviceInfo> devices, std::set<int64_t> online,
                           std::map<int64_t, CorvLogic::ChannelInfo> channels = {});
    ~SimulatedDeviceManager() override;

    // A terminal, an access controller with two readers and a door, and a face terminal with a door
    // online; an entrance control offline. The face terminal stores three users with cards.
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
    bool IsBidirectionDevice(int64_t id) override;
    void QuerySubControls(int64_t deviceId, std::vector<CorvLogic::SubControlInfo>& out) override;
    // A device with sub-controls that is online: 0, then, on the observers' thread, message 1181
    // for each sub-control (failed for those set to fail) and message 1182.
    int SyncSubControlRecord(int64_t deviceId) override;
    bool IsFirstChipDevice(int64_t deviceId) override;

    // Doors with two readers, and the sub-controls of a controller.
    void SetBidirectional(int64_t id, bool bidirectional);
    void SetSubControls(int64_t id, std::vector<CorvLogic::SubControlInfo> subControls);
    void SetSubControlSyncFailing(int64_t id, uint32_t subControl, bool failing);
    void SetFirstChip(int64_t id, bool firstChip);

    void AddObserver(CorvLogic::ICorvLogicObserver* observer) override;
    void RemoveObserver(CorvLogic::ICorvLogicObserver* observer) override;
    CorvLogic::IDevice* GetDevice(int64_t id) override;
    int RebootDevice(int64_t id) override;
    int RenameChannel(int64_t channelId, const std::string& name) override;

    int64_t AddGroup(int64_t parentId, const std::string& name) override;
    int DeleteGroup(int64_t id) override;
    int RenameGroup(int64_t id, const std::string& name) override;
    int GetGroupInfo(int64_t id, CorvLogic::GroupInfo& out) override;
    int QueryGroupChild(int64_t id, std::vector<int64_t>& out) override;
    int64_t AddRegion(int64_t parentId, const std::string& name) override;
    int DeleteRegion(int64_t id) override;
    int RenameRegion(int64_t id, const std::string& name) override;
    int GetRegionInfo(int64_t id, CorvLogic::GroupInfo& out) override;
    int QueryRegionChild(int64_t id, std::vector<int64_t>& out) override;

    // Card data: the stored records go out as pages of kCardsPerPage, the last with equal counters.
    int StartDrawCard(int64_t deviceId, HostObserverList& observers) override;
    int StopDrawCard(int64_t deviceId, HostObserverList& observers) override;

    // Simulation controls.
    void SetOnline(int64_t id, bool online);
    void SetStoredCards(int64_t id, std::vector<CorvLogic::DrawCardRecord> cards);
    int RebootCount(int64_t id) const;
    HostObserverList& Observers() { return m_observers; }

private:
    using NodeMap = std::map<int64_t, CorvLogic::GroupInfo>;
    const CorvLogic::DeviceInfo* Find(int64_t id) const;
    int64_t AddNode(NodeMap& nodes, int64_t parentId, const std::string& name, uint32_t message);
    int DeleteNode(NodeMap& nodes, int64_t id, uint32_t message);
    int RenameNode(NodeMap& nodes, int64_t id, const std::string& name, uint32_t message);
    static int NodeInfo(const NodeMap& nodes, int64_t id, CorvLogic::GroupInfo& out);
    static int NodeChildren(const NodeMap& nodes, int64_t id, std::vector<int64_t>& out);

    mutable std::mutex m_mutex;
    std::vector<CorvLogic::DeviceInfo> m_devices;
    std::set<int64_t> m_online;
    std::map<int64_t, CorvLogic::ChannelInfo> m_channels;  // by channel id
    NodeMap m_groups;
    NodeMap m_regions;
    int64_t m_nextNode = 2;
    std::map<int64_t, std::vector<CorvLogic::DrawCardRecord>> m_cards;
    std::map<int64_t, int> m_reboots;
    HostObserverList m_observers;
    std::set<int64_t> m_bidirectional;
    std::map<int64_t, std::vector<CorvLogic::SubControlInfo>> m_subControls;
    std::set<std::pair<int64_t, uint32_t>> m_failingSubControls;
    std::set<int64_t> m_firstChip;
};

}  // namespace HoraluxHost
