#pragma once
// The alarm manager of this host: device events (message 1057) reach its observers on a host
// thread. It raises no alarms of its own; the simulated devices raise them through it.

#include <string>

#include "CorvLogic/IDeviceManager.h"
#include "devices/HostObserverList.h"

namespace HoraluxHost {

class HostAlarmManager : public CorvLogic::IAlarmManager {
public:
    ~HostAlarmManager() override;
    void AddObserver(CorvLogic::ICorvLogicObserver* observer) override;
    void RemoveObserver(CorvLogic::ICorvLogicObserver* observer) override;

    // Sends the event of a device; the picture and fingerprint bytes, if any, travel with it.
    void RaiseDeviceEvent(int64_t deviceId, const CorvLogic::LogicEventInfo& event,
                          const std::string& picture = std::string(),
                          const std::string& finger = std::string());
    HostObserverList& Observers() { return m_observers; }

private:
    HostObserverList m_observers;
};

}  // namespace HoraluxHost
