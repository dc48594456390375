/*
 * Builds the host's service objects over one store and connects them with each other and with the
 * process-wide hooks. Open prepares the folder, opens the store, creates the parts in the order
 * they need each other, and installs the global hooks near the end. The parts refer to one another
 * by plain pointers and references, while HostServices owns them. The destructor takes the hooks
 * back before the parts are destroyed. Only one instance should live at a time, since the
 * destructor clears the hooks no matter who set them.
 */
#include "store/HostServices.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>

#include "NETLH_E/FingerModule.h"
#include "Pellix/DeviceDrivers.h"
#include "Toleron/QSystem.h"
#include "devices/HostAlarmManager.h"
#include "devices/SimulatedCamera.h"
#include "devices/SimulatedCardIssuer.h"
#include "devices/SimulatedCardReader.h"
#include "devices/SimulatedDeviceManager.h"
#include "devices/SimulatedFingerCollector.h"
#include "devices/SimulatedFingerInstrument.h"
#include "devices/SimulatedIDCardReader.h"
#include "devices/SimulatedRecordExtractor.h"
#include "devices/SimulatedSdkManager.h"
#include "store/HostLoginManager.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreRightDataModule.h"
#include "store/StoreSettingsBackend.h"
#include "store/StoreUserDataManager.h"
#include "store/VanePluginManager.h"

namespace HoraluxHost {

namespace {
// Read, write and search for the owner, nothing for group and others. It is applied only to a
// folder that Open has just created; an existing one keeps its mode.
constexpr mode_t kOwnerOnlyFolder = 0700;
const char kDeviceFolder[] = "devices";

// The desk card issuer, ID-card reader and camera: simulated in the demo; a real store has none,
// so that they report that nothing is connected.
void InstallDeskDevices(bool simulated, const QString& dataDir)
{
    // The destructor also takes this branch, to remove the simulated devices from the process-wide
    // slots.
    if (!simulated) {
        Pellix::DeviceDrivers::InstallCardIssuer(nullptr);
        Pellix::DeviceDrivers::InstallIDCardReader(nullptr);
        Pellix::DeviceDrivers::InstallCamera(nullptr);
        return;
    }
    Pellix::DeviceDrivers::InstallCardIssuer(std::make_shared<SimulatedCardIssuer>(true));
    Pellix::DeviceDrivers::InstallIDCardReader(
        std::make_shared<SimulatedIDCardReader>(QDir(dataDir).filePath(QString::fromLatin1(kDeviceFolder))));
    Pellix::DeviceDrivers::InstallCamera(std::make_shared<SimulatedCamera>());
}
}  // namespace

QString HostServices::StoreFileName()
{
    return QStringLiteral("horalux.db");
}

std::unique_ptr<HostServices> HostServices::Open(const QString& dataDir, const Options& options,
                                                 QString* error)
{
    const QString folder = QDir(dataDir).absolutePath();
    if (!QDir().exists(folder)) {
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = QCoreApplication::translate("HoraluxHost::HostServices",
                                                     "The folder %1 cannot be created.")
                             .arg(QDir::toNativeSeparators(folder));
            return nullptr;
        }
        ::chmod(folder.toUtf8().constData(), kOwnerOnlyFolder);
    }
    HostStore::OpenOptions storeOptions;
    storeOptions.onLongCheck = options.onLongCheck;
    std::unique_ptr<HostStore> store =
        HostStore::Open(QDir(folder).filePath(StoreFileName()), error, storeOptions);
    // Up to here no process-wide hook has been set, so an early return has nothing to undo.
    if (!store) return nullptr;

    std::unique_ptr<HostServices> services(new HostServices());
    services->m_dataDir = folder;
    services->m_store = std::move(store);
    services->m_access = std::make_unique<StoreAccessControl>(*services->m_store);
    services->m_users = std::make_unique<StoreUserDataManager>(*services->m_store);
    services->m_settings = std::make_unique<StoreSettingsBackend>(*services->m_store);
    // Without simulation the same class is used with an empty device list, so the rest of the
    // wiring is the same in both modes.
    if (options.simulatedDevices)
        services->m_devices.reset(SimulatedDeviceManager::CreateDemo());
    else
        services->m_devices = std::make_unique<SimulatedDeviceManager>(std::vector<CorvLogic::DeviceInfo>(),
                                                                       std::set<int64_t>());
    services->m_extractor = std::make_unique<SimulatedRecordExtractor>(services->m_devices.get());
    if (options.simulatedDevices) services->m_extractor->AddDemoRecords();
    services->m_access->SetRecordExtractor(services->m_extractor.get());
    // Devices() dereferences m_devices, so this must come after the device manager was created.
    services->m_access->SetDrawCardSource(&services->Devices());
    services->m_sdk = std::make_unique<SimulatedSdkManager>();
    // The extractor and the SDK manager need each other, so both are created first and then linked
    // in both directions.
    services->m_extractor->SetSdkModule(&services->m_sdk->IntelligentModule());
    services->m_sdk->SetIntelligent(services->m_extractor.get());
    services->m_alarms = std::make_unique<HostAlarmManager>();
    services->m_login = std::make_unique<HostLoginManager>();
    services->m_users->Rights().SetDeviceManager(services->m_devices.get());
    // The collector's callback captures this plain pointer, so it must not be called once m_access
    // is destroyed.
    StoreAccessControl* access = services->m_access.get();
    services->m_fingerCollector = std::make_unique<SimulatedFingerCollector>(
        services->m_devices.get(), services->m_alarms.get(),
        [access](const CorvLogic::LogicMessage& answer) { access->PostResponse(answer); });
    access->SetFingerCollector(services->m_fingerCollector.get());
    services->m_cardReader =
        std::make_unique<SimulatedCardReader>(services->m_devices.get(), services->m_alarms.get());
    // Only the simulation sets the finger module. The destructor tells from m_fingerInstrument
    // whether there is one to take back.
    if (options.simulatedDevices) {
        services->m_fingerInstrument = std::make_unique<SimulatedFingerInstrument>();
        NETLH_E::SetFingerModule(services->m_fingerInstrument.get());
    }

    // The manager is handed plain pointers to the parts, so it is built only after all of them
    // exist.
    HostObjects objects;
    objects.sdk = services->m_sdk.get();
    objects.devices = services->m_devices.get();
    objects.access = services->m_access.get();
    objects.alarms = services->m_alarms.get();
    objects.users = services->m_users.get();
    objects.login = services->m_login.get();
    services->m_manager = std::make_unique<VanePluginManager>(objects);

    // The backend works on the store, so it can be set only once the store is open, and it must be
    // unset before m_settings goes.
    Toleron::QSystem::GetInstance()->SetBackend(services->m_settings.get());
    InstallDeskDevices(options.simulatedDevices, folder);
    return services;
}

SimulatedDeviceManager& HostServices::Devices() const
{
    // The cast holds because both branches in Open fill m_devices from SimulatedDeviceManager.
    return static_cast<SimulatedDeviceManager&>(*m_devices);
}

HostServices::~HostServices()
{
    // The destructor body runs before the members are destroyed, so the links are cut while their
    // targets still exist. The check covers an object that was given up before Open had filled it.
    if (m_access) m_access->SetFingerCollector(nullptr);
    if (m_fingerInstrument) NETLH_E::SetFingerModule(nullptr);
    Toleron::QSystem::GetInstance()->SetBackend(nullptr);
    InstallDeskDevices(false, m_dataDir);
}

KWPluginAPI::IAbstractResourceManager* HostServices::ResourceManager() const
{
    return m_manager.get();
}

}  // namespace HoraluxHost
