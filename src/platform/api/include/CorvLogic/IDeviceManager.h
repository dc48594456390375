#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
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
    int64_t groupId = 1;  // the group that holds the device (group 1 is built in)
    std::set<int64_t> channelIds;
};

// One channel (door, reader) of a device; its id differs from its number within the device.
struct ChannelInfo {
    int64_t deviceId = 0;
    int32_t number = 0;
    int32_t type = 0;
    std::string name;
    int64_t regionId = 0;  // the region that holds the channel; 0 = none
};

// A device group or a region. The top has parent -1; group 1 is built in and cannot be removed.
// Members: a group holds devices, a region channels; the third collection is kept for maps.
struct GroupInfo {
    int64_t id = 0;
    int64_t parentId = -1;
    std::string name;
    std::set<int64_t> devices;
    std::set<int64_t> channels;
    std::set<int64_t> maps;
};

// Messages the host sends its observers. Event and response types of the device, alarm and
// access-control logic; the body's meaning depends on the type and is valid only during the call.
enum LogicMessageType : uint32_t {
    MsgGroupChanged = 1019,       // response: a group was added, renamed or removed
    MsgRegionChanged = 1021,      // response: a region was added, renamed or removed
    MsgDeviceChanged = 1040,      // event: devices or channels changed
    MsgDeviceEvent = 1057,        // event: body is a LogicEventInfo
    MsgFingerCollected = 1164,    // response to a fingerprint collection request
    MsgDrawCardStarted = 1165,    // response: a device started delivering its card data
    MsgDrawCardStopped = 1166,    // response: the delivery was stopped
    MsgDrawCardPage = 1175,       // event: body is a DrawCardPage (first layout, cards only)
    MsgDrawUserPage = 1178,       // event: body is a DrawCardPage (second layout, users)
    MsgExtractResponse = 1169,    // response: an extraction of stored records failed (result not 0)
    MsgExtractRecordPage = 1176,  // event: body is an ExtractRecordPage
    // Synchronising the offline records of a controller's sub-controllers into the controller
    // (IDeviceManager::SyncSubControlRecord): one event per sub-controller, body a
    // SubControlSyncResult, then one event when the device's synchronisation has ended.
    MsgSubControlSyncStopped = 1181,
    MsgSubControlSyncFinished = 1182,
};

struct LogicMessage {
    uint32_t type = 0;
    uint32_t result = 0;  // 0 = success
    int64_t deviceId = 0;
    const void* body = nullptr;
};

// A device event (message 1057). Kind 3: a card at a reader of an access controller; kind 4: a
// card read by the device itself; kind 8: a fingerprint collected on a device.
struct LogicEventInfo {
    uint32_t kind = 0;
    int64_t time = 0;  // seconds since the epoch
    uint32_t channel = 0;
    std::string cardNumber;
    std::string userId;        // the person number the device knows
    std::string readerNumber;  // kind 3: decimal text
    uint32_t eventCode = 0;
    const char* picture = nullptr;  // kind 4; pictureLength bytes (never trust a negative length)
    int32_t pictureLength = 0;
    uint32_t fingerCount = 0;  // kind 8: template length in units of 256 bytes
    uint32_t fingerFormat = 0;
    const unsigned char* finger = nullptr;
    size_t fingerSize = 0;  // bytes behind finger
};

// One card or user stored on a device, as messages 1175 and 1178 deliver it. Fingerprint slots hold
// the raw template: 256 bytes in format 256, else 810.
struct DrawCardRecord {
    static constexpr int kFingerSlots = 3;
    std::string personId;  // 1178 only
    std::string name;      // 1178 only, UTF-8
    std::string cardNumber;
    int32_t cardType = 0;
    std::string password;  // 1178 only
    int32_t fingerCount = 0;
    int32_t fingerFormat = 0;
    std::array<std::string, kFingerSlots> fingers;
};

// One page of card data. 1175: the envelope's result tells failure, an empty page ends the data.
// 1178: failed tells failure; an empty page or equal counters end the data.
struct DrawCardPage {
    uint32_t failed = 0;
    uint32_t page = 0;
    uint32_t lastPage = 0;
    std::vector<DrawCardRecord> records;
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

// One page of a device's stored records (message 1176); an empty page ends the extraction.
struct ExtractRecordPage {
    int32_t total = 0;  // records the device announces for the whole extraction
    std::vector<DeviceRecord> records;
};

class PLATFORM_API_EXPORT ICorvLogicObserver {
public:
    virtual ~ICorvLogicObserver();
    // Called on the host's threads; every observer returns 0.
    virtual int NotifyResponse(const LogicMessage* msg) { return 0; }
    virtual int NotifyEvent(const LogicMessage* msg) { return 0; }
};

// A device object of the host; released with Release() after use.
class PLATFORM_API_EXPORT IDevice {
public:
    virtual int GetDeviceCategory() = 0;
    virtual bool IsOnline() = 0;
    virtual std::string GetModel() = 0;
    virtual std::string GetSerialNumber() = 0;
    virtual std::string GetVersion() = 0;
    virtual std::string GetVersionDetail() = 0;
    // The number of the device's channels of that type.
    virtual int GetChannelCount(int channelType) = 0;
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

// The end of one sub-controller's synchronisation (message 1181).
struct SubControlSyncResult {
    int32_t subControl = 0;  // the sub-controller's number
    bool ok = false;
};

class PLATFORM_API_EXPORT IDeviceManager {
public:
    virtual ~IDeviceManager();
    // 0 on success; fails for unknown ids, 0 and -1 included.
    virtual int GetDeviceInfo(int64_t id, DeviceInfo& out) = 0;
    virtual void QueryDeviceID(std::vector<int64_t>& out) = 0;
    // Every device (appended to out).
    virtual void QueryDeviceInfo(std::vector<DeviceInfo>& out)
    {
        std::vector<int64_t> ids;
        QueryDeviceID(ids);
        for (int64_t id : ids) {
            DeviceInfo info;
            if (GetDeviceInfo(id, info) == 0) out.push_back(info);
        }
    }
    virtual bool IsDeviceOnline(int64_t id) = 0;
    virtual int GetDeviceType(int64_t id) = 0;
    // 0 and the channel; non-zero for an unknown channel id.
    virtual int GetChannelInfo(int64_t channelId, ChannelInfo& out) { return -1; }
    // Appends the ids of the device's channels.
    virtual void QueryChannelID(int64_t deviceId, std::vector<int64_t>& out) {}

    // Observers get messages 1019, 1021 and 1040.
    virtual void AddObserver(ICorvLogicObserver* observer) {}
    virtual void RemoveObserver(ICorvLogicObserver* observer) {}
    // A device object, or null; the caller releases it.
    virtual IDevice* GetDevice(int64_t id) { return nullptr; }
    // Whether each door of the device has two readers (in and out).
    virtual bool IsBidirectionDevice(int64_t id) { return false; }
    // Appends the device's sub-controls; none for a device that has no sub-controls.
    virtual void QuerySubControls(int64_t deviceId, std::vector<SubControlInfo>& out) {}
    // Has the device's sub-controllers hand their offline records to it; 0 = started, the
    // progress reaching the observers as messages 1181 and 1182.
    virtual int SyncSubControlRecord(int64_t deviceId) { return -1; }
    // A device that keeps its records newest first and cannot choose them by time: its
    // extraction delivers everything up to the end of the range until it is stopped.
    virtual bool IsFirstChipDevice(int64_t deviceId) { return false; }
    virtual int RebootDevice(int64_t id) { return -1; }
    // 0 on success; the change reaches the observers as message 1040.
    virtual int RenameChannel(int64_t channelId, const std::string& name) { return -1; }

    // Groups and regions. Adds return the new id (> 0) or -1; the others 0 on success. Every change
    // reaches the observers as the response 1019 (groups) or 1021 (regions). The children of -1 are
    // the top nodes.
    virtual int64_t AddGroup(int64_t parentId, const std::string& name) { return -1; }
    virtual int DeleteGroup(int64_t id) { return -1; }
    virtual int RenameGroup(int64_t id, const std::string& name) { return -1; }
    virtual int GetGroupInfo(int64_t id, GroupInfo& out) { return -1; }
    virtual int QueryGroupChild(int64_t id, std::vector<int64_t>& out) { return -1; }
    virtual int64_t AddRegion(int64_t parentId, const std::string& name) { return -1; }
    virtual int DeleteRegion(int64_t id) { return -1; }
    virtual int RenameRegion(int64_t id, const std::string& name) { return -1; }
    virtual int GetRegionInfo(int64_t id, GroupInfo& out) { return -1; }
    virtual int QueryRegionChild(int64_t id, std::vector<int64_t>& out) { return -1; }
};

// Device events (message 1057) reach the alarm manager's observers.
class PLATFORM_API_EXPORT IAlarmManager {
public:
    virtual ~IAlarmManager();
    virtual void AddObserver(ICorvLogicObserver* observer) {}
    virtual void RemoveObserver(ICorvLogicObserver* observer) {}
};

}  // namespace CorvLogic
