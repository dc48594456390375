#pragma once
// The alarm manager of this host: it raises no alarms of its own and passes the device events it
// is given (cards, fingerprints) to its observers.

#include "CorvLogic/IDeviceManager.h"
#include "devices/ObserverList.h"

namespace HoraluxHost {

class HostAlarmManager : public CorvLogic::IAlarmManager {
public:
    ~HostAlarmManager() override;

    void AddObserver(CorvLogic::ICorvLogicObserver* observer) override;
    void RemoveObserver(CorvLogic::ICorvLogicObserver* observer) override;
    bool HasObserver(CorvLogic::ICorvLogicObserver* observer) const;

    // Hands a device event to every observer, on the calling thread.
    void PostEvent(const CorvLogic::LogicMessage& message);

private:
    ObserverList m_observers;
};

}  // namespace HoraluxHost
