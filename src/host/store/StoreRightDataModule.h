#pragma once
// Attendance-device rights over the store: which persons are bound to which devices. A download
// reaches a device when the device is online; a store without devices has none to reach, so only
// changes that concern no device succeed there.

#include <atomic>
#include <mutex>

#include "CorvModel/ATTUserRightDataModule.h"

namespace CorvLogic {
class IDeviceManager;
}

namespace HoraluxHost {

class HostStore;

class StoreRightDataModule : public CorvModel::ATTUserRightDataModule {
public:
    explicit StoreRightDataModule(HostStore& store);
    ~StoreRightDataModule() override;

    void SetDeviceManager(CorvLogic::IDeviceManager* devices) { m_devices = devices; }

    void AddPersonAttendancePoint(const std::set<uint32_t>& personCodes,
                                  const std::vector<int64_t>& deviceIds) override;
    void DeletePersonAttendancePoint(const std::set<uint32_t>& personCodes,
                                     const std::vector<int64_t>& deviceIds) override;
    bool DownPersonIsOK(QString& error, QWidget* parent) override;
    bool DownPersonRightDataChange(uint32_t personCode, RightUserOperatorType_e kind,
                                   QWidget* parent) override;
    bool DownPersonRightDataChange(const std::vector<uint32_t>& personCodes, RightUserOperatorType_e kind,
                                   QWidget* parent) override;

    // Ascending device ids bound to the person.
    // False when the store could not be read.
    bool BoundDevices(uint32_t personCode, std::vector<int64_t>& out);

private:
    // Stores (bind) or removes the pairs in one transaction; false when the store refuses.
    bool StorePairs(const std::set<uint32_t>& personCodes, const std::vector<int64_t>& deviceIds, bool bind);
    // Empty when every device is online; otherwise the first that is not.
    QString Unreachable(const std::vector<int64_t>& deviceIds);

    HostStore& m_store;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    std::mutex m_resultMutex;
    bool m_lastOk = true;
    QString m_lastError;
};

}  // namespace HoraluxHost
