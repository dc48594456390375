#include "CorvModel/ACSTreeModelExpand.h"

namespace CorvModel {

ACSTreeModelExpand::ACSTreeModelExpand(CorvLogic::IDeviceManager* devices, CorvLogic::IAccessControl* access,
                                       CorvLogic::IAlarmManager* alarms, QObject* parent)
    : QObject(parent), m_devices(devices), m_access(access), m_alarms(alarms)
{
}

ACSTreeModelExpand::~ACSTreeModelExpand() = default;

}  // namespace CorvModel
