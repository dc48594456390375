#pragma once
#include <cstddef>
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

// A device object handed out by GetDevice; give it back with Release.
class PLATFORM_API_EXPORT IDevice {
public:
    virtual const char* GetName() = 0;  // UTF-8, valid until Release
    virtual void Release() = 0;

protected:
    virtual ~IDevice();
};

// A sub-control of a controller: the doors it serves and their readers.
struct SubControlDoor {
    uint32_t door = 0;
    uint32_t reserved = 0;
    std::vector<std::string> readers;  // reader numbers as decimal texts, first reader first
};
struct SubControlInfo {
    uint32_t number = 0;
    std::string name;
    bool shown = true;
    bool bidirectional = false;
    std::vector<SubControlDoor> doors;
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
    // The device object, null for an unknown id; the caller releases it.
    virtual IDevice* GetDevice(int64_t id) { return nullptr; }
    // Whether each door of the device has two readers (in and out).
    virtual bool IsBidirectionDevice(int64_t id) { return false; }
    // Appends the device's sub-controls; none for a device that has no sub-controls.
    virtual void QuerySubControls(int64_t deviceId, std::vector<SubControlInfo>& out) {}
};

class ICorvLogicObserver;

class PLATFORM_API_EXPORT IAlarmManager {
public:
    virtual ~IAlarmManager();
    // Adding a registered observer keeps one registration. RemoveObserver returns once no call
    // to the observer is running, so it may be destroyed right after.
    virtual void AddObserver(ICorvLogicObserver* observer) {}
    virtual void RemoveObserver(ICorvLogicObserver* observer) {}
};

// What a device reports on its own (messages of type LogicMessage::kDeviceEvent).
struct LogicEventInfo {
    static constexpr uint32_t kCardAtReader = 3;     // a card at a reader of an access controller
    static constexpr uint32_t kCardAtDevice = 4;     // a card read by the device itself
    static constexpr uint32_t kFingerCollected = 8;  // a fingerprint taken on a device
    static constexpr uint32_t kUnitFormat = 256;     // template of fingerCount units of 256 bytes
    static constexpr uint32_t kTemplateBytes = 810;  // template size of every other format

    uint32_t kind = 0;
    std::string cardNumber;    // kinds 3 and 4
    std::string readerNumber;  // kind 3: decimal text
    uint32_t fingerCount = 0;  // kind 8
    uint32_t fingerFormat = 0;
    const unsigned char* fingerData = nullptr;
    size_t fingerDataSize = 0;  // bytes behind fingerData
};

// The host's message envelope. The message and its body are valid only during the call.
struct LogicMessage {
    static constexpr uint32_t kDeviceEvent = 1057;
    static constexpr uint32_t kCollectFingerAnswer = 1164;

    uint32_t type = 0;
    uint32_t result = 0;  // 0 = success
    int64_t deviceId = 0;
    const void* body = nullptr;  // kDeviceEvent: a LogicEventInfo
};

// Implemented by whoever listens to the host's managers. The host may call it on a thread of its
// own; both operations return 0.
class PLATFORM_API_EXPORT ICorvLogicObserver {
public:
    virtual ~ICorvLogicObserver();
    // The answer to a request the observer made.
    virtual int NotifyResponse(const LogicMessage* msg) { return 0; }
    // An event the host reports on its own.
    virtual int NotifyEvent(const LogicMessage* msg) { return 0; }
};

}  // namespace CorvLogic
