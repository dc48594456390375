#include "store/StoreRightDataModule.h"

#include <algorithm>

#include "CorvLogic/IDeviceManager.h"
#include "store/HostStore.h"
#include "store/SqlStatement.h"

namespace HoraluxHost {

StoreRightDataModule::StoreRightDataModule(HostStore& store) : m_store(store) {}

StoreRightDataModule::~StoreRightDataModule() = default;

bool StoreRightDataModule::StorePairs(const std::set<uint32_t>& personCodes,
                                      const std::vector<int64_t>& deviceIds, bool bind)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(),
                   bind ? "INSERT OR IGNORE INTO person_device_right (person_code, device_id) VALUES (?, ?)"
                        : "DELETE FROM person_device_right WHERE person_code = ? AND device_id = ?");
    for (const uint32_t person : personCodes) {
        for (const int64_t device : deviceIds) {
            s.Reset();
            s.Bind(1, person).Bind(2, device);
            if (!s.Run()) return false;
        }
    }
    return writer.Commit();
}

QString StoreRightDataModule::Unreachable(const std::vector<int64_t>& deviceIds)
{
    for (const int64_t device : deviceIds) {
        if (!m_devices || !m_devices->IsDeviceOnline(device))
            return QStringLiteral("device %1 is not connected").arg(device);
    }
    return QString();
}

void StoreRightDataModule::AddPersonAttendancePoint(const std::set<uint32_t>& personCodes,
                                                    const std::vector<int64_t>& deviceIds)
{
    const bool stored = StorePairs(personCodes, deviceIds, true);
    const QString unreachable = personCodes.empty() ? QString() : Unreachable(deviceIds);
    std::lock_guard<std::mutex> lock(m_resultMutex);
    m_lastOk = stored && unreachable.isEmpty();
    m_lastError = stored ? unreachable : QStringLiteral("the bindings were not stored");
}

void StoreRightDataModule::DeletePersonAttendancePoint(const std::set<uint32_t>& personCodes,
                                                       const std::vector<int64_t>& deviceIds)
{
    const bool stored = StorePairs(personCodes, deviceIds, false);
    const QString unreachable = personCodes.empty() ? QString() : Unreachable(deviceIds);
    std::lock_guard<std::mutex> lock(m_resultMutex);
    m_lastOk = stored && unreachable.isEmpty();
    m_lastError = stored ? unreachable : QStringLiteral("the bindings were not removed");
}

bool StoreRightDataModule::DownPersonIsOK(QString& error, QWidget*)
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    error = m_lastError;
    return m_lastOk;
}

bool StoreRightDataModule::BoundDevices(uint32_t personCode, std::vector<int64_t>& out)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT device_id FROM person_device_right WHERE person_code = ? ORDER BY device_id");
    s.Bind(1, personCode);
    while (s.Next()) out.push_back(s.Int(0));
    return reader.Succeeded();
}

bool StoreRightDataModule::DownPersonRightDataChange(uint32_t personCode, RightUserOperatorType_e kind,
                                                     QWidget* parent)
{
    return DownPersonRightDataChange(std::vector<uint32_t>{personCode}, kind, parent);
}

bool StoreRightDataModule::DownPersonRightDataChange(const std::vector<uint32_t>& personCodes,
                                                     RightUserOperatorType_e, QWidget*)
{
    std::vector<int64_t> devices;
    for (const uint32_t person : personCodes) {
        if (!BoundDevices(person, devices)) return false;  // the devices to tell are not known
    }
    std::sort(devices.begin(), devices.end());
    devices.erase(std::unique(devices.begin(), devices.end()), devices.end());
    return Unreachable(devices).isEmpty();
}

}  // namespace HoraluxHost
