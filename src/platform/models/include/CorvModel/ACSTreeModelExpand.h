#pragma once
// The host's device-tree expansion object: which devices and channels the trees show expanded, and
// the device facts the person manager asks about. Owned by whoever builds it.

#include <QObject>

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

private:
    CorvLogic::IDeviceManager* m_devices;
    CorvLogic::IAccessControl* m_access;
    CorvLogic::IAlarmManager* m_alarms;
};

}  // namespace CorvModel
