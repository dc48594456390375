#pragma once
// The host's object manager. The host object that implements it is also the resource manager named
// "VanePluginManager"; the module reaches it by a cross cast from IAbstractResourceManager.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform_api_export.h"

namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
class IAlarmManager;
}  // namespace CorvLogic
namespace CorvModel {
class ACSUserDataManager;
}
namespace TklSdk {
struct TKLSDKCBMessage {
    int type = 0;
};

// A face device's alarm (message type 452). Picture offset and length are the device's word and are
// checked against the buffer by whoever copies the picture.
struct FaceCandidate {
    const char* userId = nullptr;  // NUL-terminated; taken only when valid is above 0
    uint8_t valid = 0;
    uint8_t similarity = 0;
};
struct FaceMatchBlock {
    static constexpr uint32_t kMaxCandidates = 16;
    uint32_t channel = 0;
    uint32_t pictureOffset = 0;
    int32_t pictureLength = 0;
    uint32_t candidateCount = 0;  // as the device reports it, possibly beyond the array
    FaceCandidate candidates[kMaxCandidates];
};
struct FaceAlarmMessage : TKLSDKCBMessage {
    static constexpr int kType = 452;
    static constexpr uint32_t kFaceMatch = 579;
    static constexpr uint32_t kStranger = 1002;
    int64_t deviceId = 0;
    uint32_t alarmType = 0;
    int64_t timeSeconds = 0;
    char listName[64] = {};
    const FaceMatchBlock* match = nullptr;
    const unsigned char* pictureBuffer = nullptr;
    size_t pictureBufferSize = 0;
};
using TKLSDKCallback = int (*)(void* handle, const TKLSDKCBMessage* message, void* user);

// The search of a face device's stored recognition records between two local times, each as
// year, month, day, hour, minute, second.
struct FaceFileSearchCondition {
    uint32_t size = sizeof(FaceFileSearchCondition);
    int32_t begin[6] = {};
    int32_t end[6] = {};
    int32_t recognisedOnly = 1;
    int32_t listId = -1;
    int32_t reserved[2] = {};
};
// One stored recognition record; valid 0 = an empty slot.
struct FaceRecognitionEntry {
    int32_t valid = 0;
    int32_t channel = 0;
    int32_t time[6] = {};  // local year, month, day, hour, minute, second
    char personId[64] = {};
};
}  // namespace TklSdk
// The SDK's own name of a stored recognition record.
using MEDIAFILE_FACERECOGNITION_INFO = TklSdk::FaceRecognitionEntry;
namespace TklSdk {
// The search has begun (message 518): its handle and the number of records found.
struct StartFindFaceFileMsg : TKLSDKCBMessage {
    static constexpr int kType = 518;
    int64_t deviceId = 0;
    int64_t handle = 0;
    int32_t total = 0;
};
// The next records of a search (message 519); entries hold count records.
struct DoFindFaceFileMsg : TKLSDKCBMessage {
    static constexpr int kType = 519;
    int64_t deviceId = 0;
    int32_t channel = 0;
    int32_t count = 0;
    const FaceRecognitionEntry* entries = nullptr;
};

class PLATFORM_API_EXPORT ITKLSDKFuncBase {
public:
    virtual ~ITKLSDKFuncBase();
    virtual int RegisterCallback(TKLSDKCallback callback, void* user) = 0;
    virtual int UnregisterCallback(TKLSDKCallback callback, void* user) = 0;
};
}  // namespace TklSdk

namespace TklSdk {
// Searches of face devices, offered by the intelligent module (kind 6, which is also a function
// module); answers come as messages 518 and 519 to that module's callbacks. 0 = accepted.
class PLATFORM_API_EXPORT ITKLSDKIntelligent {
public:
    virtual ~ITKLSDKIntelligent() = default;
    virtual int StartFindFaceFile(int64_t deviceId, const FaceFileSearchCondition& condition) = 0;
    // Asks for the next count records of the search.
    virtual int DoFindFaceFile(int64_t deviceId, int channel, int64_t handle, int reserved, int count) = 0;
};
}  // namespace TklSdk

class PLATFORM_API_EXPORT ITKLSDKManager {
public:
    virtual ~ITKLSDKManager();
    virtual TklSdk::ITKLSDKFuncBase* GetFuncBase(int kind) = 0;
};

class PLATFORM_API_EXPORT ILoginManager {
public:
    virtual ~ILoginManager();
    virtual std::string GetLoginUserName() = 0;
};

namespace KWPluginAPI {

class PLATFORM_API_EXPORT IVaneManager {
public:
    virtual ~IVaneManager();
    virtual ITKLSDKManager* GetSdkManager() = 0;
    virtual CorvLogic::IDeviceManager* GetDeviceManager() = 0;
    virtual CorvLogic::IAccessControl* GetAccessControl() = 0;
    virtual CorvLogic::IAlarmManager* GetAlarmManager() = 0;
    virtual CorvModel::ACSUserDataManager* GetUserDataManager() = 0;
    virtual ILoginManager* GetLoginManager() = 0;
};

}  // namespace KWPluginAPI
