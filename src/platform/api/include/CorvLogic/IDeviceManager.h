#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform_api_export.h"

namespace CorvLogic {

struct DeviceInfo {
    int64_t id = 0;
    int32_t type = 0;
    std::string name;
    std::string address;
};

class PLATFORM_API_EXPORT IDeviceManager {
public:
    virtual ~IDeviceManager();
    // 0 on success; fails for unknown ids, 0 and -1 included.
    virtual int GetDeviceInfo(int64_t id, DeviceInfo& out) = 0;
    virtual void QueryDeviceID(std::vector<int64_t>& out) = 0;
    virtual bool IsDeviceOnline(int64_t id) = 0;
    virtual int GetDeviceType(int64_t id) = 0;
};

class PLATFORM_API_EXPORT IAlarmManager {
public:
    virtual ~IAlarmManager();
};

class PLATFORM_API_EXPORT ICorvLogicObserver {
public:
    virtual ~ICorvLogicObserver();
};

}  // namespace CorvLogic
