/*
 * Serves as a named resource manager and as the host's object manager in one object. The getters
 * read public pointers at each call, so a test can set or swap an object at any moment before the
 * code under test asks for it.
 */
#pragma once
// A host object manager for tests that need no store: hands out whatever objects a test sets.

#include <string>

#include "KWPluginAPI/IVaneManager.h"
#include "KWPluginAPI/PluginAPI.h"

class FakeVaneManager : public KWPluginAPI::IAbstractResourceManager, public KWPluginAPI::IVaneManager {
public:
    explicit FakeVaneManager(std::string name = "VanePluginManager") : m_name(std::move(name)) {}

    std::string GetName() override { return m_name; }
    ITKLSDKManager* GetSdkManager() override { return sdk; }
    CorvLogic::IDeviceManager* GetDeviceManager() override { return devices; }
    CorvLogic::IAccessControl* GetAccessControl() override { return access; }
    CorvLogic::IAlarmManager* GetAlarmManager() override { return alarms; }
    CorvModel::ACSUserDataManager* GetUserDataManager() override { return users; }
    ILoginManager* GetLoginManager() override { return login; }

    // These pointers are not owned: the test keeps the objects alive while they can be asked for.
    // One left unset is handed out as null.
    ITKLSDKManager* sdk = nullptr;
    CorvLogic::IDeviceManager* devices = nullptr;
    CorvLogic::IAccessControl* access = nullptr;
    CorvLogic::IAlarmManager* alarms = nullptr;
    CorvModel::ACSUserDataManager* users = nullptr;
    ILoginManager* login = nullptr;

private:
    std::string m_name;
};

// A resource manager that is not the object manager.
class PlainResource : public KWPluginAPI::IAbstractResourceManager {
public:
    // Any name can be given, even the one FakeVaneManager uses by default; a dynamic_cast to
    // IVaneManager still gives null.
    explicit PlainResource(std::string name) : m_name(std::move(name)) {}
    std::string GetName() override { return m_name; }

private:
    std::string m_name;
};
