#pragma once
// Everything the host hands the module, wired over one store: open it once at start-up, give
// ResourceManager() to the plug-in, and destroy it after the plug-in's tear-down (the module's
// pages still call the store while they are destroyed).

#include <QString>
#include <functional>
#include <memory>

namespace CorvLogic {
class IDeviceManager;
}
namespace KWPluginAPI {
class IAbstractResourceManager;
}

namespace HoraluxHost {

class HostStore;
class StoreAccessControl;
class StoreUserDataManager;
class StoreSettingsBackend;
class SimulatedSdkManager;
class SimulatedRecordExtractor;
class SimulatedDeviceManager;
class HostAlarmManager;
class HostLoginManager;
class VanePluginManager;
class SimulatedFingerCollector;
class SimulatedFingerInstrument;
class SimulatedCardReader;

class HostServices {
public:
    struct Options {
        bool simulatedDevices = false;  // the demo's devices; a real store has none
        // Told before the store's check takes long (a large store after an unclean stop).
        std::function<void(const QString&)> onLongCheck;
    };

    // The store file inside dataDir.
    static QString StoreFileName();

    // Creates dataDir (owner-only) when missing, opens its store, builds the host objects and
    // installs the settings backend of the configuration object. Null and a text for the user
    // when the store is refused; the store's file is then left as it was.
    static std::unique_ptr<HostServices> Open(const QString& dataDir, const Options& options, QString* error);
    static std::unique_ptr<HostServices> Open(const QString& dataDir, QString* error)
    {
        return Open(dataDir, Options(), error);
    }
    ~HostServices();

    KWPluginAPI::IAbstractResourceManager* ResourceManager() const;
    VanePluginManager& Manager() const { return *m_manager; }
    HostStore& Store() const { return *m_store; }
    StoreAccessControl& AccessControl() const { return *m_access; }
    StoreUserDataManager& Users() const { return *m_users; }
    HostLoginManager& Login() const { return *m_login; }
    SimulatedSdkManager& Sdk() const { return *m_sdk; }
    SimulatedRecordExtractor& Extractor() const { return *m_extractor; }
    SimulatedDeviceManager& Devices() const;
    HostAlarmManager& Alarms() const { return *m_alarms; }
    SimulatedFingerCollector& FingerCollector() const { return *m_fingerCollector; }
    // Cards presented at the devices' readers; its demo feed is off until started.
    SimulatedCardReader& CardReader() const { return *m_cardReader; }
    // The desk fingerprint instrument of the demo; null in a real store.
    SimulatedFingerInstrument* FingerInstrument() const { return m_fingerInstrument.get(); }
    QString DataDir() const { return m_dataDir; }

private:
    HostServices() = default;

    QString m_dataDir;
    std::unique_ptr<HostStore> m_store;
    std::unique_ptr<StoreAccessControl> m_access;
    std::unique_ptr<StoreUserDataManager> m_users;
    std::unique_ptr<StoreSettingsBackend> m_settings;
    std::unique_ptr<CorvLogic::IDeviceManager> m_devices;
    std::unique_ptr<SimulatedRecordExtractor> m_extractor;
    std::unique_ptr<SimulatedSdkManager> m_sdk;
    std::unique_ptr<HostAlarmManager> m_alarms;
    std::unique_ptr<HostLoginManager> m_login;
    std::unique_ptr<VanePluginManager> m_manager;
    // Last, so that they go first: their threads call the managers above.
    std::unique_ptr<SimulatedFingerCollector> m_fingerCollector;
    std::unique_ptr<SimulatedFingerInstrument> m_fingerInstrument;
    std::unique_ptr<SimulatedCardReader> m_cardReader;
};

}  // namespace HoraluxHost
