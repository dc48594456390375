#pragma once
// The host's device-tree expansion object: which devices and channels the trees show expanded, and
// the device facts the person manager asks about. Owned by whoever builds it.

#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>
#include <string>
#include <vector>

#include "platform_models_export.h"

namespace CorvLogic {
class IDeviceManager;
class IAccessControl;
class IAlarmManager;
}  // namespace CorvLogic

namespace CorvModel {

class PLATFORM_MODELS_EXPORT ACSTreeModelExpand : public QObject {
    Q_OBJECT
public:
    ACSTreeModelExpand(CorvLogic::IDeviceManager* devices, CorvLogic::IAccessControl* access,
                       CorvLogic::IAlarmManager* alarms, QObject* parent);
    ~ACSTreeModelExpand() override;

    CorvLogic::IDeviceManager* DeviceManager() const { return m_devices; }

    // A sub-control of a controller, as the reader trees show it.
    struct tagACSDoorEntry {
        uint32_t uDoorNumber = 0;
        uint32_t uReserved = 0;
        std::vector<std::string> vecReaders;  // reader numbers as decimal texts
    };
    struct tagACSSubControlInfo {
        uint32_t uNumber = 0;
        QString strName;
        bool bShown = true;
        bool bBidirection = false;
        std::vector<tagACSDoorEntry> vecDoors;
    };

    // Devices shown through their sub-controls: those that have any.
    bool DeviceIsInExpandList(int64_t deviceId) const;
    void GetSubControlInfo(int64_t deviceId, QVector<tagACSSubControlInfo>& out) const;
    bool IsBidirectionDevice(int64_t deviceId) const;
    // The sub-control serving the door: its two-reader flag and the door's reader numbers
    // (false and none when no sub-control serves it).
    bool SubControlIsBidirection(int64_t deviceId, int doorNumber) const;
    std::vector<int> GetReadersOfSubControl(int64_t deviceId, int doorNumber) const;

private:
    CorvLogic::IDeviceManager* m_devices;
    CorvLogic::IAccessControl* m_access;
    CorvLogic::IAlarmManager* m_alarms;
};

}  // namespace CorvModel
