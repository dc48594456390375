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

class PLATFORM_API_EXPORT ITKLSDKFuncBase {
public:
    virtual ~ITKLSDKFuncBase();
    virtual int RegisterCallback(TKLSDKCallback callback, void* user) = 0;
    virtual int UnregisterCallback(TKLSDKCallback callback, void* user) = 0;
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
