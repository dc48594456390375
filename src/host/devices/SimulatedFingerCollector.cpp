#include "devices/SimulatedFingerCollector.h"

#include <chrono>

#include "devices/HostAlarmManager.h"

namespace HoraluxHost {

namespace {
constexpr int32_t kAccessController = 12;
constexpr int32_t kFaceTerminal = 16;
constexpr uint32_t kAccepted = 0;
constexpr uint32_t kNoDevice = 1;
constexpr uint32_t kOtherFormat = 0;
constexpr uint32_t kFingerCollected = 8;  // device event kind
constexpr uint32_t kUnitFormat = 256;     // templates of 256-byte units
constexpr size_t kTemplateBytes = 810;    // templates of every other format
}  // namespace

SimulatedFingerCollector::SimulatedFingerCollector(CorvLogic::IDeviceManager* devices,
                                                   HostAlarmManager* alarms, Answer answer)
    : m_devices(devices), m_alarms(alarms), m_answer(std::move(answer))
{
}

SimulatedFingerCollector::~SimulatedFingerCollector()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void SimulatedFingerCollector::SetDelays(int answerMs, int templateMs)
{
    m_answerDelay = answerMs;
    m_templateDelay = templateMs;
}

bool SimulatedFingerCollector::Accepts(int64_t deviceId) const
{
    if (!m_devices || !m_devices->IsDeviceOnline(deviceId)) return false;
    const int type = m_devices->GetDeviceType(deviceId);
    return type == kAccessController || type == kFaceTerminal;
}

int SimulatedFingerCollector::StartCollectFinger(int64_t deviceId, int32_t, const std::string&)
{
    const bool accepted = Accepts(deviceId);
    const int32_t type = m_devices ? m_devices->GetDeviceType(deviceId) : 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping) return -1;
    m_threads.emplace_back(&SimulatedFingerCollector::Run, this, deviceId, accepted, type);
    return 0;
}

bool SimulatedFingerCollector::Sleep(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_stopping; });
}

void SimulatedFingerCollector::Run(int64_t deviceId, bool accepted, int32_t deviceType)
{
    if (!Sleep(m_answerDelay)) return;
    CorvLogic::LogicMessage answer;
    answer.type = CorvLogic::MsgFingerCollected;
    answer.result = accepted ? kAccepted : kNoDevice;
    answer.deviceId = deviceId;
    if (m_answer) m_answer(answer);
    if (!accepted || !m_deliver) return;
    if (!Sleep(m_templateDelay)) return;
    PostTemplate(deviceId, deviceType);
}

void SimulatedFingerCollector::PostTemplate(int64_t deviceId, int32_t deviceType)
{
    CorvLogic::LogicEventInfo event;
    event.kind = kFingerCollected;
    const bool units = deviceType == kFaceTerminal;
    event.fingerFormat = units ? kUnitFormat : kOtherFormat;
    event.fingerCount = units ? 1 : 0;
    std::string bytes(units ? kUnitFormat : kTemplateBytes, '\0');
    // A made-up template, different at every collection.
    uint32_t x = 0x2545F491u * (++m_sequence);
    for (char& byte : bytes) {
        x = x * 1103515245u + 12345u;
        byte = static_cast<char>(x >> 16);
    }
    if (m_alarms) m_alarms->RaiseDeviceEvent(deviceId, event, std::string(), bytes);
}

}  // namespace HoraluxHost
