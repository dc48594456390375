#include "devices/HostAlarmManager.h"

namespace HoraluxHost {
HostAlarmManager::~HostAlarmManager() = default;
}
