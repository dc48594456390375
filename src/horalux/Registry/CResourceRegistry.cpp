/*
 * Keeps the host's resource managers and reaches the services through the one found under a fixed
 * name. That lookup is repeated on each call, so a getter returns null until the manager has been
 * added and works from then on. The resources are borrowed; only the tree expander is created and
 * deleted here.
 */
#include "CResourceRegistry.h"

#include <algorithm>

#include "CorvModel/ACSTreeModelExpand.h"
#include "KWPluginAPI/IVaneManager.h"
#include "KWPluginAPI/PluginAPI.h"

namespace Horalux {

namespace {
const char* const kVaneManagerName = "VanePluginManager";
}

CResourceRegistry::CResourceRegistry() = default;

CResourceRegistry::~CResourceRegistry()
{
    delete m_treeExpand;
    m_treeExpand = nullptr;
}

bool CResourceRegistry::AddResource(KWPluginAPI::IAbstractResourceManager* resource)
{
    // Compares pointers, not names: the same object is refused a second time, while two objects of
    // equal name are both kept and FindResource returns the earlier one.
    if (std::find(m_resources.begin(), m_resources.end(), resource) != m_resources.end()) return false;
    m_resources.push_back(resource);
    return true;
}

KWPluginAPI::IAbstractResourceManager* CResourceRegistry::FindResource(std::string name)
{
    for (KWPluginAPI::IAbstractResourceManager* resource : m_resources) {
        if (resource && resource->GetName() == name) return resource;
    }
    return nullptr;
}

KWPluginAPI::IVaneManager* CResourceRegistry::VaneManager()
{
    KWPluginAPI::IAbstractResourceManager* resource = FindResource(kVaneManagerName);
    if (!resource) return nullptr;
    // A resource that has the name but not the interface gives null, as if it were absent.
    return dynamic_cast<KWPluginAPI::IVaneManager*>(resource);
}

ITKLSDKManager* CResourceRegistry::GetSdkManager()
{
    KWPluginAPI::IVaneManager* manager = VaneManager();
    return manager ? manager->GetSdkManager() : nullptr;
}

CorvLogic::IDeviceManager* CResourceRegistry::GetDeviceManager()
{
    KWPluginAPI::IVaneManager* manager = VaneManager();
    return manager ? manager->GetDeviceManager() : nullptr;
}

CorvLogic::IAccessControl* CResourceRegistry::GetAccessControl()
{
    KWPluginAPI::IVaneManager* manager = VaneManager();
    return manager ? manager->GetAccessControl() : nullptr;
}

CorvLogic::IAlarmManager* CResourceRegistry::GetAlarmManager()
{
    KWPluginAPI::IVaneManager* manager = VaneManager();
    return manager ? manager->GetAlarmManager() : nullptr;
}

CorvModel::ACSUserDataManager* CResourceRegistry::GetUserDataManager()
{
    KWPluginAPI::IVaneManager* manager = VaneManager();
    return manager ? manager->GetUserDataManager() : nullptr;
}

ILoginManager* CResourceRegistry::GetLoginManager()
{
    KWPluginAPI::IVaneManager* manager = VaneManager();
    return manager ? manager->GetLoginManager() : nullptr;
}

CorvModel::ACSTreeModelExpand* CResourceRegistry::GetTreeModelExpand()
{
    // Kept after the first success. A failed attempt stores nothing, so a later call tries again.
    if (m_treeExpand) return m_treeExpand;
    CorvLogic::IDeviceManager* devices = GetDeviceManager();
    CorvLogic::IAccessControl* access = GetAccessControl();
    // The device and access managers are required; the alarm manager is passed on even when null.
    if (!devices || !access) return nullptr;
    m_treeExpand = new CorvModel::ACSTreeModelExpand(devices, access, GetAlarmManager(), nullptr);
    return m_treeExpand;
}

}  // namespace Horalux
