/*
 * Holds devices, channels, groups and regions in memory and answers queries about them as a host's
 * device manager would. One mutex guards the tables. A method whose change is announced updates
 * them under the lock, lets go, and then posts, so an observer that reads back finds the new
 * state. Groups and regions are two trees run by the same node helpers, told apart by the map and
 * message passed in. Card draws and sub-control syncs gather their data under the lock and send it
 * as a series of messages.
 */
#include "devices/SimulatedDeviceManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "devices/SimulatedDevice.h"

namespace HoraluxHost {

namespace {
// The one failure code here, also returned for offline devices, empty names and nodes still in
// use.
constexpr int kUnknown = -1;
constexpr uint32_t kFingerFormatTemplate = 0;
constexpr size_t kTemplateBytes = 810;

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
    // Any type but the door channel is named a reader: number 3 gives "Door 3" or "Reader 3".
    channel.name =
        (type == SimulatedDeviceManager::kDoorChannel ? "Door " : "Reader ") + std::to_string(number);
    return channel;
}
CorvLogic::DrawCardRecord Card(const char* number, const char* name, const char* card, int fingers)
{
    CorvLogic::DrawCardRecord record;
    record.personId = number;
    record.name = name;
    record.cardNumber = card;
    record.password = "123456";
    record.fingerCount = fingers;
    record.fingerFormat = kFingerFormatTemplate;
    // Each finger gets its own filler letter, the first all 'A', the second all 'B', so that
    // mixed-up fingers can be told apart. The loop stops at the last slot.
    for (int i = 0; i < fingers && i < CorvLogic::DrawCardRecord::kFingerSlots; ++i)
        record.fingers[size_t(i)] = std::string(kTemplateBytes, char('A' + i));
    return record;
}
CorvLogic::GroupInfo Node(int64_t id, const char* name)
{
    CorvLogic::GroupInfo node;
    node.id = id;
    node.parentId = SimulatedDeviceManager::kTop;
    node.name = name;
    return node;
}
}  // namespace

// Puts the given devices and channels into the default group and region, whatever ids they came
// with. Both sides of the link are set, the id in the device or channel and the entry in the node,
// since DeleteNode looks at the node's side.
SimulatedDeviceManager::SimulatedDeviceManager(std::vector<CorvLogic::DeviceInfo> devices,
                                               std::set<int64_t> online,
                                               std::map<int64_t, CorvLogic::ChannelInfo> channels)
    : m_devices(std::move(devices)), m_online(std::move(online)), m_channels(std::move(channels))
{
    m_groups[kDefaultGroup] = Node(kDefaultGroup, "Default Group");
    m_regions[kDefaultRegion] = Node(kDefaultRegion, "Default Region");
    for (CorvLogic::DeviceInfo& device : m_devices) {
        device.groupId = kDefaultGroup;
        m_groups[kDefaultGroup].devices.insert(device.id);
    }
    for (auto& [id, channel] : m_channels) {
        channel.regionId = kDefaultRegion;
        m_regions[kDefaultRegion].channels.insert(id);
    }
}

SimulatedDeviceManager::~SimulatedDeviceManager() = default;

// Builds a small site: four devices, of which the warehouse gate is offline. Channel ids are the
// device id times 100 plus a running number, so 10203 is the third channel of device 102. The
// object comes from new and is not kept here, so its life is up to the caller.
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
    auto* manager = new SimulatedDeviceManager(std::move(devices), {101, 102, 103}, std::move(channels));
    // The last card has no name and no fingers, to cover records with gaps.
    manager->SetStoredCards(103, {Card("007", "Lena Park", "1A2B3C", 2),
                                  Card("1002", "Omar Reyes", "4D5E6F", 1), Card("1003", "", "778899", 0)});
    manager->SetBidirectional(102, true);  // its door has an entry and an exit reader
    return manager;
}

// Takes no lock: the caller must hold m_mutex and use the pointer only while it does, as it points
// into m_devices. An id of 0 or below is never found, even if a device carries it.
const CorvLogic::DeviceInfo* SimulatedDeviceManager::Find(int64_t id) const
{
    const auto it = std::find_if(m_devices.begin(), m_devices.end(),
                                 [id](const CorvLogic::DeviceInfo& device) { return device.id == id; });
    return (id > 0 && it != m_devices.end()) ? &*it : nullptr;
}

int SimulatedDeviceManager::GetDeviceInfo(int64_t id, CorvLogic::DeviceInfo& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CorvLogic::DeviceInfo* device = Find(id);
    if (!device) return kUnknown;
    out = *device;
    // The channel ids are worked out from m_channels at each call, so that table alone decides
    // which channels a device has. On failure out is left as it was.
    out.channelIds.clear();
    for (const auto& [channelId, channel] : m_channels)
        if (channel.deviceId == id) out.channelIds.insert(channelId);
    return 0;
}

void SimulatedDeviceManager::QueryDeviceID(std::vector<int64_t>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Appends without clearing, so ids the caller already had in the vector stay in front.
    // QueryChannelID and the child queries do the same.
    for (const CorvLogic::DeviceInfo& device : m_devices) out.push_back(device.id);
}

bool SimulatedDeviceManager::IsDeviceOnline(int64_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Both tests are needed: SetOnline accepts ids without a device, and such an id must not count
    // as online.
    return Find(id) && m_online.count(id) > 0;
}

int SimulatedDeviceManager::GetDeviceType(int64_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CorvLogic::DeviceInfo* device = Find(id);
    return device ? device->type : kUnknown;
}

int SimulatedDeviceManager::GetChannelInfo(int64_t channelId, CorvLogic::ChannelInfo& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_channels.find(channelId);
    if (it == m_channels.end()) return kUnknown;
    out = it->second;
    return 0;
}

void SimulatedDeviceManager::QueryChannelID(int64_t deviceId, std::vector<int64_t>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [id, channel] : m_channels) {
        if (channel.deviceId == deviceId) out.push_back(id);
    }
}

void SimulatedDeviceManager::AddObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Add(observer);
}

void SimulatedDeviceManager::RemoveObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Remove(observer);
}

// Returns a new object with the device's state as of now, or null for an unknown id. The caller
// ends it with Release. Model and serial number are made from type and id: device 102 has the
// serial number "SN102".
CorvLogic::IDevice* SimulatedDeviceManager::GetDevice(int64_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CorvLogic::DeviceInfo* device = Find(id);
    if (!device) return nullptr;
    SimulatedDevice::Facts facts;
    facts.category = device->type;
    facts.online = m_online.count(id) > 0;
    facts.model = "SIM-" + std::to_string(device->type);
    facts.serialNumber = "SN" + std::to_string(id);
    facts.version = "V1.2";
    facts.versionDetail = "build 2026.10";
    for (const auto& [channelId, channel] : m_channels)
        if (channel.deviceId == id) facts.channelTypes.push_back(channel.type);
    return new SimulatedDevice(std::move(facts));
}

// Just counts the request for RebootCount. The device stays online and no message is sent.
int SimulatedDeviceManager::RebootDevice(int64_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Find(id)) return kUnknown;
    ++m_reboots[id];
    return 0;
}

int SimulatedDeviceManager::RenameChannel(int64_t channelId, const std::string& name)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_channels.find(channelId);
        if (it == m_channels.end() || name.empty()) return kUnknown;
        it->second.name = name;
    }
    // The message carries neither the channel nor its device, so an observer has to read the
    // channels again to see what changed.
    m_observers.Post(HostObserverList::Event, CorvLogic::MsgDeviceChanged, 0, 0);
    return 0;
}

// Adds to the tree given as nodes and returns the new id, or -1 for an empty name or a parent not
// in that tree. It takes m_mutex itself, so a caller must not hold it.
int64_t SimulatedDeviceManager::AddNode(NodeMap& nodes, int64_t parentId, const std::string& name,
                                        uint32_t message)
{
    int64_t id = kUnknown;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (name.empty() || (parentId != kTop && !nodes.count(parentId))) return kUnknown;
        // Groups and regions draw from the same counter, so an added group and an added region
        // never get the same id.
        id = m_nextNode++;
        CorvLogic::GroupInfo node;
        node.id = id;
        node.parentId = parentId;
        node.name = name;
        nodes[id] = node;
    }
    m_observers.Post(HostObserverList::Response, message, 0, 0);
    return id;
}

int SimulatedDeviceManager::DeleteNode(NodeMap& nodes, int64_t id, uint32_t message)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = nodes.find(id);
        if (id == kDefaultGroup || it == nodes.end()) return kUnknown;
        const CorvLogic::GroupInfo& node = it->second;
        // A node still in use is kept. Together with the child check below and the parent check in
        // AddNode, this keeps each added node's parent in the tree; without it devices or child
        // nodes would point to an id that is gone.
        if (!node.devices.empty() || !node.channels.empty() || !node.maps.empty()) return kUnknown;
        for (const auto& entry : nodes)
            if (entry.second.parentId == id) return kUnknown;
        nodes.erase(it);
    }
    m_observers.Post(HostObserverList::Response, message, 0, 0);
    return 0;
}

// Changes the name alone; id, parent and contents stay. Names need not be unique, and the default
// nodes can be renamed too.
int SimulatedDeviceManager::RenameNode(NodeMap& nodes, int64_t id, const std::string& name, uint32_t message)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = nodes.find(id);
        if (it == nodes.end() || name.empty()) return kUnknown;
        it->second.name = name;
    }
    m_observers.Post(HostObserverList::Response, message, 0, 0);
    return 0;
}

// Unlike the add, delete and rename helpers, this one and NodeChildren take no lock. Their callers
// hold m_mutex around the call.
int SimulatedDeviceManager::NodeInfo(const NodeMap& nodes, int64_t id, CorvLogic::GroupInfo& out)
{
    const auto it = nodes.find(id);
    if (it == nodes.end()) return kUnknown;
    out = it->second;
    return 0;
}

int SimulatedDeviceManager::NodeChildren(const NodeMap& nodes, int64_t id, std::vector<int64_t>& out)
{
    // The top is not stored as a node, so it has to be let through by name. Only direct children
    // are given; a caller that wants the whole tree asks again for each child.
    if (id != kTop && !nodes.count(id)) return kUnknown;
    for (const auto& [childId, node] : nodes)
        if (node.parentId == id) out.push_back(childId);
    return 0;
}

int64_t SimulatedDeviceManager::AddGroup(int64_t parentId, const std::string& name)
{
    return AddNode(m_groups, parentId, name, CorvLogic::MsgGroupChanged);
}

int SimulatedDeviceManager::DeleteGroup(int64_t id)
{
    return DeleteNode(m_groups, id, CorvLogic::MsgGroupChanged);
}

int SimulatedDeviceManager::RenameGroup(int64_t id, const std::string& name)
{
    return RenameNode(m_groups, id, name, CorvLogic::MsgGroupChanged);
}

int SimulatedDeviceManager::GetGroupInfo(int64_t id, CorvLogic::GroupInfo& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return NodeInfo(m_groups, id, out);
}

int SimulatedDeviceManager::QueryGroupChild(int64_t id, std::vector<int64_t>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return NodeChildren(m_groups, id, out);
}

int64_t SimulatedDeviceManager::AddRegion(int64_t parentId, const std::string& name)
{
    return AddNode(m_regions, parentId, name, CorvLogic::MsgRegionChanged);
}

int SimulatedDeviceManager::DeleteRegion(int64_t id)
{
    return DeleteNode(m_regions, id, CorvLogic::MsgRegionChanged);
}

int SimulatedDeviceManager::RenameRegion(int64_t id, const std::string& name)
{
    return RenameNode(m_regions, id, name, CorvLogic::MsgRegionChanged);
}

int SimulatedDeviceManager::GetRegionInfo(int64_t id, CorvLogic::GroupInfo& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return NodeInfo(m_regions, id, out);
}

int SimulatedDeviceManager::QueryRegionChild(int64_t id, std::vector<int64_t>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return NodeChildren(m_regions, id, out);
}

// Sends a device's stored cards to the observers passed in, which need not be the manager's own:
// first the started message, then the pages in order. An unknown or offline device gives -1 and no
// message.
int SimulatedDeviceManager::StartDrawCard(int64_t deviceId, HostObserverList& observers)
{
    std::vector<CorvLogic::DrawCardRecord> cards;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!Find(deviceId) || !m_online.count(deviceId)) return kUnknown;
        const auto it = m_cards.find(deviceId);
        // Copied, so that the pages come from one state of the cards even if SetStoredCards
        // replaces them meanwhile.
        if (it != m_cards.end()) cards = it->second;
    }
    observers.Post(HostObserverList::Response, CorvLogic::MsgDrawCardStarted, 0, deviceId);
    // Rounds up: if a page held 2 cards, 3 cards would make (3 + 2 - 1) / 2 = 2 pages. With no
    // cards there is still one empty page, so the observers always get a last page to end on.
    const uint32_t pages = uint32_t(std::max<size_t>(1, (cards.size() + kCardsPerPage - 1) / kCardsPerPage));
    for (uint32_t page = 1; page <= pages; ++page) {
        auto body = std::make_shared<CorvLogic::DrawCardPage>();
        body->page = page;
        body->lastPage = pages;
        // Pages count from 1 and records from 0. With 2 to a page, page 2 starts at index 2.
        const size_t first = (page - 1) * kCardsPerPage;
        for (size_t i = first; i < cards.size() && i < first + kCardsPerPage; ++i)
            body->records.push_back(cards[i]);
        // The queue shares ownership of the body, so the page lives on after this method returns,
        // until it has been delivered.
        observers.Post(HostObserverList::Event, CorvLogic::MsgDrawUserPage, 0, deviceId, body);
    }
    return 0;
}

// StartDrawCard has queued all its pages by the time it returns, so a stop after it withdraws
// nothing: the stopped message simply follows them in the same list. The device is not checked,
// and the answer is 0 for any id.
int SimulatedDeviceManager::StopDrawCard(int64_t deviceId, HostObserverList& observers)
{
    observers.Post(HostObserverList::Response, CorvLogic::MsgDrawCardStopped, 0, deviceId);
    return 0;
}

void SimulatedDeviceManager::SetOnline(int64_t id, bool online)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (online)
            m_online.insert(id);
        else
            m_online.erase(id);
    }
    // Posted even if the state was already the same, and for ids without a device.
    m_observers.Post(HostObserverList::Event, CorvLogic::MsgDeviceChanged, 0, id);
}

// Replaces the device's earlier cards rather than adding to them. The next draw shows the new
// ones.
void SimulatedDeviceManager::SetStoredCards(int64_t id, std::vector<CorvLogic::DrawCardRecord> cards)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cards[id] = std::move(cards);
}

int SimulatedDeviceManager::RebootCount(int64_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_reboots.find(id);
    // A device that was never rebooted has no entry and counts as 0.
    return it == m_reboots.end() ? 0 : it->second;
}

bool SimulatedDeviceManager::IsBidirectionDevice(int64_t id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bidirectional.count(id) > 0;
}

void SimulatedDeviceManager::QuerySubControls(int64_t deviceId, std::vector<CorvLogic::SubControlInfo>& out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_subControls.find(deviceId);
    // A device without sub-controls adds nothing, and an unknown id looks the same.
    if (it != m_subControls.end()) out.insert(out.end(), it->second.begin(), it->second.end());
}

void SimulatedDeviceManager::SetBidirectional(int64_t id, bool bidirectional)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (bidirectional)
        m_bidirectional.insert(id);
    else
        m_bidirectional.erase(id);
}

// An empty list has the same effect as none at all: SyncSubControlRecord then refuses the device.
void SimulatedDeviceManager::SetSubControls(int64_t id, std::vector<CorvLogic::SubControlInfo> subControls)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_subControls[id] = std::move(subControls);
}

// The key is device and sub-control together, so number 1 can fail on one device and work on
// another.
void SimulatedDeviceManager::SetSubControlSyncFailing(int64_t id, uint32_t subControl, bool failing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (failing)
        m_failingSubControls.insert({id, subControl});
    else
        m_failingSubControls.erase({id, subControl});
}

// Reports one result for each sub-control and then a closing message. With sub-controls 1 and 2
// and the second set to fail, the observers get ok true, ok false, then finished without a body. A
// device that is offline or has no sub-controls gives -1 and no message.
int SimulatedDeviceManager::SyncSubControlRecord(int64_t deviceId)
{
    std::vector<std::shared_ptr<CorvLogic::SubControlSyncResult>> results;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_subControls.find(deviceId);
        if (it == m_subControls.end() || it->second.empty() || !m_online.count(deviceId)) return -1;
        for (const CorvLogic::SubControlInfo& sub : it->second) {
            auto result = std::make_shared<CorvLogic::SubControlSyncResult>();
            result->subControl = static_cast<int32_t>(sub.number);
            // A failure shows in the body alone; the message's own result stays 0 and the method
            // still returns 0.
            result->ok = !m_failingSubControls.count({deviceId, sub.number});
            results.push_back(result);
        }
    }
    for (const auto& result : results)
        m_observers.Post(HostObserverList::Event, CorvLogic::MsgSubControlSyncStopped, 0, deviceId, result);
    // Posted last, and the queue keeps the order, so an observer may take it as the end of the
    // results.
    m_observers.Post(HostObserverList::Event, CorvLogic::MsgSubControlSyncFinished, 0, deviceId);
    return 0;
}

void SimulatedDeviceManager::SetFirstChip(int64_t id, bool firstChip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (firstChip)
        m_firstChip.insert(id);
    else
        m_firstChip.erase(id);
}

bool SimulatedDeviceManager::IsFirstChipDevice(int64_t deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // False also for an id that was never set or has no device.
    return m_firstChip.count(deviceId) > 0;
}

}  // namespace HoraluxHost
