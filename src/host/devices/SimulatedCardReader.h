#pragma once
// Cards presented at the readers of the devices of this process. An access controller (type 12)
// reports a card at one of its readers (device event kind 3, with the reader number as decimal
// text); a device that reads cards itself (type 16) reports the card it read (kind 4, without a
// reader number). The events reach the alarm manager's observers on its thread.
//
// The demo feed, off until started, presents a new card every interval at every reader of every
// online device of these types, as if someone walked past them all with a fresh card. Safe from
// any thread.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace CorvLogic {
class IDeviceManager;
}

namespace HoraluxHost {

class HostAlarmManager;

class SimulatedCardReader {
public:
    static constexpr uint32_t kCardAtReader = 3;
    static constexpr uint32_t kCardAtDevice = 4;
    static constexpr int kFeedIntervalMs = 4000;

    SimulatedCardReader(CorvLogic::IDeviceManager* devices, HostAlarmManager* alarms);
    // Stops the feed and waits for it.
    ~SimulatedCardReader();
    SimulatedCardReader(const SimulatedCardReader&) = delete;
    SimulatedCardReader& operator=(const SimulatedCardReader&) = delete;

    // Presents card at that reader of the device (a type-16 device ignores the number: it reads
    // the card itself). 0 when the event was sent; -1 when the device is unknown, offline, of
    // another type, or (type 12) has no such reader.
    int PresentCard(int64_t deviceId, int readerNumber, const std::string& card);
    // The readers of a type-12 device, each with the number of its door: 2n + 1 and 2n + 2 on a
    // door n with two readers, n + 1 on a door with one, or the reader numbers of its sub-controls.
    std::map<int, int32_t> Readers(int64_t deviceId) const;

    void StartDemoFeed(int intervalMs = kFeedIntervalMs);
    void StopDemoFeed();
    bool IsFeeding() const;
    // The next card number of the feed: eight upper-case hexadecimal digits.
    std::string NextDemoCard();

private:
    void Feed(int intervalMs);
    void PresentAtEveryReader(const std::string& card);
    int32_t FirstDoor(int64_t deviceId) const;

    CorvLogic::IDeviceManager* m_devices;
    HostAlarmManager* m_alarms;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_feed;
    uint32_t m_state = 0xC0DE;
};

}  // namespace HoraluxHost
