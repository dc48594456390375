#include "store/VanePluginManager.h"

namespace HoraluxHost {

VanePluginManager::VanePluginManager(const HostObjects& objects) : m_objects(objects) {}

VanePluginManager::~VanePluginManager() = default;

std::string VanePluginManager::GetName()
{
    return kName;
}

ITKLSDKManager* VanePluginManager::GetSdkManager()
{
    return m_objects.sdk;
}

CorvLogic::IDeviceManager* VanePluginManager::GetDeviceManager()
{
    return m_objects.devices;
}

CorvLogic::IAccessControl* VanePluginManager::GetAccessControl()
{
    return m_objects.access;
}

CorvLogic::IAlarmManager* VanePluginManager::GetAlarmManager()
{
    return m_objects.alarms;
}

CorvModel::ACSUserDataManager* VanePluginManager::GetUserDataManager()
{
    return m_objects.users;
}

ILoginManager* VanePluginManager::GetLoginManager()
{
    return m_objects.login;
}

}  // namespace HoraluxHost
