#pragma once
// The host's device-tree expansion object: which devices and channels the trees show expanded, the
// device facts the person manager asks about, and the synchronisation of the sub-controllers'
// offline records into their controller. Owned by whoever builds it.

#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>
#include <string>
#include <vector>

#include "CorvLogic/IDeviceManager.h"
#include "platform_models_export.h"

#if !defined(_MSC_VER)
// The host's 64-bit id type, built into its Windows compiler.
using __int64 = int64_t;
#endif

namespace CorvLogic {
class IDeviceManager;
class IAccessControl;
class IAlarmManager;
}  // namespace CorvLogic

namespace CorvModel {

class PLATFORM_MODELS_EXPORT ACSTreeModelExpand : public QObject, private CorvLogic::ICorvLogicObserver {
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
    // The sub-controller of that number; false when the device has none of it.
    bool GetSubControlInfo(__int64 deviceId, int subControl, tagACSSubControlInfo& out) const;

    // A device that keeps its records newest first (its extraction is stopped once it reaches
    // records before the range).
    bool IsFirstChipBsc(const __int64& deviceId) const;
    // Asks the host to synchronise the offline records of the device's sub-controllers; 0 when
    // the request was accepted. The outcome arrives through the two signals below.
    int SyncSubControlRecord(const __int64& deviceId);

    // Whoever connects to the two signals below says so for as long as it listens: the object
    // observes the device manager only while someone listens, so that it is never left as an
    // observer of a manager that has gone. Counted; call each once per listening.
    void AddSubControlListener();
    void RemoveSubControlListener();

signals:
    // Emitted on the host's threads: connect them queued.
    void SignalSyncSubOfflineLogFinshed(int64_t deviceId);
    void SignalStopSyncSubOfflineLog(int64_t deviceId, int subControl, bool ok);

private:
    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;

    CorvLogic::IDeviceManager* m_devices;
    CorvLogic::IAccessControl* m_access;
    CorvLogic::IAlarmManager* m_alarms;
    int m_listeners = 0;
};

}  // namespace CorvModel
