#pragma once
// The host's object manager: the resource the module finds under the name "VanePluginManager"
// and reaches by a cross cast to IVaneManager. It hands out the host objects, which outlive it.

#include "KWPluginAPI/IVaneManager.h"
#include "KWPluginAPI/PluginAPI.h"

namespace HoraluxHost {

struct HostObjects {
    ITKLSDKManager* sdk = nullptr;
    CorvLogic::IDeviceManager* devices = nullptr;
    CorvLogic::IAccessControl* access = nullptr;
    CorvLogic::IAlarmManager* alarms = nullptr;
    CorvModel::ACSUserDataManager* users = nullptr;
    ILoginManager* login = nullptr;
};

class VanePluginManager : public KWPluginAPI::IAbstractResourceManager, public KWPluginAPI::IVaneManager {
public:
    static constexpr const char* kName = "VanePluginManager";

    explicit VanePluginManager(const HostObjects& objects);
    ~VanePluginManager() override;

    std::string GetName() override;

    ITKLSDKManager* GetSdkManager() override;
    CorvLogic::IDeviceManager* GetDeviceManager() override;
    CorvLogic::IAccessControl* GetAccessControl() override;
    CorvLogic::IAlarmManager* GetAlarmManager() override;
    CorvModel::ACSUserDataManager* GetUserDataManager() override;
    ILoginManager* GetLoginManager() override;

private:
    HostObjects m_objects;
};

}  // namespace HoraluxHost
