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

// An attendance record as a device keeps it. An access controller (type 12) reports its times
// shifted back by the local offset from UTC: the receiver adds the offset.
struct DeviceRecord {
    int64_t deviceId = 0;
    int32_t channel = 0;
    std::string cardNumber;
    int64_t timeSeconds = 0;
    std::string userId;
    std::string picturePath;  // on the device; the file name is the part after the last "/"
};

// A message of the host logic to its observers.
struct CorvLogicMessage {
    static constexpr int kExtractRecordPage = 1176;  // NotifyEvent: a page of extracted records
    static constexpr int kExtractResponse = 1169;    // NotifyResponse: the outcome of an extraction
    int type = 0;
    int64_t deviceId = 0;
    int32_t result = 0;                 // 0 = success
    int32_t total = 0;                  // records the device announces for the whole extraction
    std::vector<DeviceRecord> records;  // an empty page ends the extraction
};

class PLATFORM_API_EXPORT ICorvLogicObserver {
public:
    virtual ~ICorvLogicObserver();
    // Called on the host's GUI thread or on one of its own threads.
    virtual void NotifyEvent(const CorvLogicMessage& message) {}
    virtual void NotifyResponse(const CorvLogicMessage& message) {}
};

}  // namespace CorvLogic
