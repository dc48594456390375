#pragma once
// The module's only road to the host's objects: the resource managers the host handed over and the
// device-tree expansion object built on first request. Accessors return null when the host object
// is missing; every caller tests the result.

#include <string>
#include <vector>

class ITKLSDKManager;
class ILoginManager;
namespace KWPluginAPI {
class IAbstractResourceManager;
class IVaneManager;
}  // namespace KWPluginAPI
namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
class IAlarmManager;
}  // namespace CorvLogic
namespace CorvModel {
class ACSUserDataManager;
class ACSTreeModelExpand;
}  // namespace CorvModel

namespace Horalux {

class CResourceRegistry {
public:
    CResourceRegistry();
    ~CResourceRegistry();
    CResourceRegistry(const CResourceRegistry&) = delete;
    CResourceRegistry& operator=(const CResourceRegistry&) = delete;

    bool AddResource(KWPluginAPI::IAbstractResourceManager* resource);
    KWPluginAPI::IAbstractResourceManager* FindResource(std::string name);

    ITKLSDKManager* GetSdkManager();
    CorvLogic::IDeviceManager* GetDeviceManager();
    CorvLogic::IAccessControl* GetAccessControl();
    CorvLogic::IAlarmManager* GetAlarmManager();
    CorvModel::ACSUserDataManager* GetUserDataManager();
    ILoginManager* GetLoginManager();
    CorvModel::ACSTreeModelExpand* GetTreeModelExpand();

private:
    KWPluginAPI::IVaneManager* VaneManager();

    std::vector<KWPluginAPI::IAbstractResourceManager*> m_resources;
    CorvModel::ACSTreeModelExpand* m_treeExpand = nullptr;
};

}  // namespace Horalux
