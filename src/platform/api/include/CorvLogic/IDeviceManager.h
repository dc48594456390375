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
    // How a display terminal reaches the device itself; it receives them encrypted.
    int32_t port = 0;
    std::string account;
    std::string secret;
};

// One channel (door, reader) of a device; its id differs from its number within the device.
struct ChannelInfo {
    int64_t deviceId = 0;
    int32_t number = 0;
    int32_t type = 0;
    std::string name;
};

class PLATFORM_API_EXPORT IDeviceManager {
public:
    virtual ~IDeviceManager();
    // 0 on success; fails for unknown ids, 0 and -1 included.
    virtual int GetDeviceInfo(int64_t id, DeviceInfo& out) = 0;
    virtual void QueryDeviceID(std::vector<int64_t>& out) = 0;
    virtual bool IsDeviceOnline(int64_t id) = 0;
    virtual int GetDeviceType(int64_t id) = 0;
    // 0 and the channel; non-zero for an unknown channel id.
    virtual int GetChannelInfo(int64_t channelId, ChannelInfo& out) { return -1; }
    // Appends the ids of the device's channels.
    virtual void QueryChannelID(int64_t deviceId, std::vector<int64_t>& out) {}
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
