#pragma once
// The host's object manager. The host object that implements it is also the resource manager named
// "VanePluginManager"; the module reaches it by a cross cast from IAbstractResourceManager.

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
