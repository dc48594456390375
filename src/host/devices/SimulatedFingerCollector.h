#pragma once
// Fingerprint collection at the readers of the devices of this process. A request is answered
// (message 1164) on a thread of its own: accepted when the device is known,
// online and collects fingerprints (types 12 and 16), refused otherwise, so a store without
// devices refuses every request. An accepted request is followed by the template as a device
// event (kind 8) through the alarm manager; type-16 devices deliver one 256-byte unit
// (format 256), the others an 810-byte template.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "CorvLogic/IDeviceManager.h"

namespace HoraluxHost {

class HostAlarmManager;

class SimulatedFingerCollector {
public:
    using Answer = std::function<void(const CorvLogic::LogicMessage&)>;

    static constexpr int kAnswerDelayMs = 300;
    static constexpr int kTemplateDelayMs = 1500;

    SimulatedFingerCollector(CorvLogic::IDeviceManager* devices, HostAlarmManager* alarms, Answer answer);
    // Waits for the requests in flight, which end at once.
    ~SimulatedFingerCollector();

    // Starts one request; returns 0 (the answer tells the outcome).
    int StartCollectFinger(int64_t deviceId, int32_t doorNumber, const std::string& readerNumber);

    // Off: accepted requests never deliver a template (a finger that is never presented).
    void SetDeliverTemplates(bool deliver) { m_deliver = deliver; }
    void SetDelays(int answerMs, int templateMs);

private:
    bool Accepts(int64_t deviceId) const;
    void Run(int64_t deviceId, bool accepted, int32_t deviceType);
    bool Sleep(int milliseconds);  // false when stopped meanwhile
    void PostTemplate(int64_t deviceId, int32_t deviceType);

    CorvLogic::IDeviceManager* m_devices;
    HostAlarmManager* m_alarms;
    Answer m_answer;
    std::atomic<bool> m_deliver{true};
    std::atomic<int> m_answerDelay{kAnswerDelayMs};
    std::atomic<int> m_templateDelay{kTemplateDelayMs};
    std::atomic<uint32_t> m_sequence{0};

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace HoraluxHost
