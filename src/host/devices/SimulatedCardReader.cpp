/*
 * Turns a card shown at a reader into a device event and hands it to the alarm manager.
 * PresentCard does this for one reader, using the device manager to check the device and to find
 * the door the reader belongs to. The demo feed is a thread that waits one interval, makes a card
 * number and sends it through PresentCard for the readers it finds. The mutex guards the thread
 * handle, the stop flag and the number generator, and is not held while cards are presented.
 */
#include "devices/SimulatedCardReader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CorvLogic/IDeviceManager.h"
#include "devices/HostAlarmManager.h"
#include "kwl/Clock.h"

namespace HoraluxHost {

namespace {
constexpr int32_t kAccessController = 12;
constexpr int32_t kOwnCardReader = 16;
constexpr int32_t kDoorChannel = 6;
constexpr uint32_t kMultiplier = 1664525u;  // a linear congruential step, as the desk issuer's
constexpr uint32_t kIncrement = 1013904223u;
constexpr uint32_t kDemoCardPrefix = 0xC0000000u;  // keeps the feed apart from the issuer's cards
constexpr uint32_t kDemoCardMask = 0x0FFFFFFFu;
}  // namespace

SimulatedCardReader::SimulatedCardReader(CorvLogic::IDeviceManager* devices, HostAlarmManager* alarms)
    : m_devices(devices), m_alarms(alarms)
{
}

SimulatedCardReader::~SimulatedCardReader()
{
    StopDemoFeed();
}

std::map<int, int32_t> SimulatedCardReader::Readers(int64_t deviceId) const
{
    std::map<int, int32_t> readers;
    if (!m_devices) return readers;
    std::vector<int64_t> channels;
    m_devices->QueryChannelID(deviceId, channels);
    std::map<int32_t, bool> doors;  // door number -> has a channel
    for (const int64_t channelId : channels) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) == 0 && channel.type == kDoorChannel)
            doors[channel.number] = true;
    }
    std::vector<CorvLogic::SubControlInfo> subControls;
    m_devices->QuerySubControls(deviceId, subControls);
    // Sub-controls, where a device has them, name their readers themselves and take the place of
    // the numbering by door below.
    if (!subControls.empty()) {
        for (const CorvLogic::SubControlInfo& sub : subControls)
            for (const CorvLogic::SubControlDoor& door : sub.doors) {
                // A door without a door channel on the device is left out, so a card is not
                // reported for a door the manager does not know.
                if (!doors.count(int32_t(door.door))) continue;
                for (const std::string& reader : door.readers)
                    readers[std::atoi(reader.c_str())] = int32_t(door.door);
            }
        return readers;
    }
    const bool twoReaders = m_devices->IsBidirectionDevice(deviceId);
    for (const auto& door : doors) {
        const int n = door.first;
        if (twoReaders) {
            // Door 0 gets readers 1 and 2, door 3 gets 7 and 8, so no two doors share a number.
            // With one reader each, door 3 has reader 4.
            readers[2 * n + 1] = n;
            readers[2 * n + 2] = n;
        } else {
            readers[n + 1] = n;
        }
    }
    return readers;
}

// Takes the first door channel in the manager's order, or 0 when there is none. It does not test
// m_devices; PresentCard has done so before the call.
int32_t SimulatedCardReader::FirstDoor(int64_t deviceId) const
{
    std::vector<int64_t> channels;
    m_devices->QueryChannelID(deviceId, channels);
    for (const int64_t channelId : channels) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) == 0 && channel.type == kDoorChannel)
            return channel.number;
    }
    return 0;
}

int SimulatedCardReader::PresentCard(int64_t deviceId, int readerNumber, const std::string& card)
{
    if (!m_devices || !m_alarms || !m_devices->IsDeviceOnline(deviceId)) return -1;
    const int type = m_devices->GetDeviceType(deviceId);
    CorvLogic::LogicEventInfo event;
    // The clock counts milliseconds, the event whole seconds: 12999 becomes 12.
    event.time = kwl::Clock::NowMs() / 1000;
    event.cardNumber = card;
    if (type == kOwnCardReader) {
        event.kind = kCardAtDevice;
        event.channel = uint32_t(FirstDoor(deviceId));
    } else if (type == kAccessController) {
        const std::map<int, int32_t> readers = Readers(deviceId);
        const auto reader = readers.find(readerNumber);
        // An unknown reader ends here, before an event is raised, so the observers hear nothing of
        // it.
        if (reader == readers.end()) return -1;
        event.kind = kCardAtReader;
        event.channel = uint32_t(reader->second);
        event.readerNumber = std::to_string(readerNumber);
    } else {
        return -1;
    }
    m_alarms->RaiseDeviceEvent(deviceId, event);
    return 0;
}

std::string SimulatedCardReader::NextDemoCard()
{
    uint32_t value = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_state = m_state * kMultiplier + kIncrement;
        value = kDemoCardPrefix | (m_state & kDemoCardMask);
    }
    // Eight digits and the closing zero byte.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

// Runs on the feed thread, which is started only when both managers are set, so the pointers are
// not tested again.
void SimulatedCardReader::PresentAtEveryReader(const std::string& card)
{
    std::vector<int64_t> ids;
    m_devices->QueryDeviceID(ids);
    for (const int64_t id : ids) {
        if (!m_devices->IsDeviceOnline(id)) continue;
        const int type = m_devices->GetDeviceType(id);
        // The reader number is ignored for this type, so 0 does.
        if (type == kOwnCardReader) PresentCard(id, 0, card);
        if (type != kAccessController) continue;
        for (const auto& reader : Readers(id)) PresentCard(id, reader.first, card);
    }
}

void SimulatedCardReader::StartDemoFeed(int intervalMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A joinable handle means a feed was started and not yet stopped. A second start is then
    // ignored, and its interval with it.
    if (m_feed.joinable() || !m_devices || !m_alarms) return;
    // Cleared for a start after an earlier stop; otherwise the new thread would end at its first
    // wait.
    m_stopping = false;
    m_feed = std::thread(&SimulatedCardReader::Feed, this, intervalMs);
}

void SimulatedCardReader::StopDemoFeed()
{
    std::thread feed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        // Moving the handle out under the lock leaves it to one caller to join, even if two stop
        // at once. The join has to come after the unlock, because Feed needs the mutex to wake and
        // see the flag.
        feed = std::move(m_feed);
    }
    m_wake.notify_all();
    if (feed.joinable()) feed.join();
}

bool SimulatedCardReader::IsFeeding() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_feed.joinable();
}

void SimulatedCardReader::Feed(int intervalMs)
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // True means a stop was asked for, which ends the wait early; false means the interval
            // has passed. The first card therefore comes one interval after the start.
            if (m_wake.wait_for(lock, std::chrono::milliseconds(intervalMs), [this] { return m_stopping; }))
                return;
        }
        // Called with the lock released, since NextDemoCard takes the same mutex, which is not
        // recursive.
        PresentAtEveryReader(NextDemoCard());
    }
}

}  // namespace HoraluxHost
