#pragma once
// The alarm manager of this host; it raises no alarms of its own.

#include "CorvLogic/IDeviceManager.h"

namespace HoraluxHost {

class HostAlarmManager : public CorvLogic::IAlarmManager {
public:
    ~HostAlarmManager() override;
};

}  // namespace HoraluxHost
