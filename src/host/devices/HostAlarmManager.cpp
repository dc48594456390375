#include "devices/HostAlarmManager.h"

#include <memory>

namespace HoraluxHost {

namespace {
// The event with the bytes its picture pointer refers to.
struct DeviceEventBody : CorvLogic::LogicEventInfo {
    std::string pictureBytes;
    std::string fingerBytes;
};
}  // namespace

HostAlarmManager::~HostAlarmManager() = default;

void HostAlarmManager::AddObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Add(observer);
}

void HostAlarmManager::RemoveObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Remove(observer);
}

void HostAlarmManager::RaiseDeviceEvent(int64_t deviceId, const CorvLogic::LogicEventInfo& event,
                                        const std::string& picture, const std::string& finger)
{
    auto body = std::make_shared<DeviceEventBody>();
    static_cast<CorvLogic::LogicEventInfo&>(*body) = event;
    if (!picture.empty()) {
        body->pictureBytes = picture;
        body->picture = body->pictureBytes.data();
        body->pictureLength = int32_t(body->pictureBytes.size());
    }
    if (!finger.empty()) {
        body->fingerBytes = finger;
        body->finger = reinterpret_cast<const unsigned char*>(body->fingerBytes.data());
        body->fingerSize = body->fingerBytes.size();
    }
    // The observers read the body as a LogicEventInfo.
    std::shared_ptr<const CorvLogic::LogicEventInfo> base = body;
    m_observers.Post(HostObserverList::Event, CorvLogic::MsgDeviceEvent, 0, deviceId, base);
}

}  // namespace HoraluxHost
