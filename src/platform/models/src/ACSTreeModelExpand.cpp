#include "CorvModel/ACSTreeModelExpand.h"

#include <cstdlib>

#include "CorvLogic/IDeviceManager.h"

namespace CorvModel {

ACSTreeModelExpand::ACSTreeModelExpand(CorvLogic::IDeviceManager* devices, CorvLogic::IAccessControl* access,
                                       CorvLogic::IAlarmManager* alarms, QObject* parent)
    : QObject(parent), m_devices(devices), m_access(access), m_alarms(alarms)
{
}

ACSTreeModelExpand::~ACSTreeModelExpand() = default;

namespace {
std::vector<CorvLogic::SubControlInfo> SubControls(CorvLogic::IDeviceManager* devices, int64_t deviceId)
{
    std::vector<CorvLogic::SubControlInfo> list;
    if (devices) devices->QuerySubControls(deviceId, list);
    return list;
}
const CorvLogic::SubControlDoor* DoorOf(const std::vector<CorvLogic::SubControlInfo>& list, int doorNumber,
                                        const CorvLogic::SubControlInfo** owner)
{
    for (const CorvLogic::SubControlInfo& sub : list) {
        for (const CorvLogic::SubControlDoor& door : sub.doors) {
            if (static_cast<int>(door.door) == doorNumber) {
                *owner = &sub;
                return &door;
            }
        }
    }
    return nullptr;
}
}  // namespace

bool ACSTreeModelExpand::DeviceIsInExpandList(int64_t deviceId) const
{
    return !SubControls(m_devices, deviceId).empty();
}

void ACSTreeModelExpand::GetSubControlInfo(int64_t deviceId, QVector<tagACSSubControlInfo>& out) const
{
    for (const CorvLogic::SubControlInfo& sub : SubControls(m_devices, deviceId)) {
        tagACSSubControlInfo info;
        info.uNumber = sub.number;
        info.strName = QString::fromStdString(sub.name);
        info.bShown = sub.shown;
        info.bBidirection = sub.bidirectional;
        for (const CorvLogic::SubControlDoor& door : sub.doors)
            info.vecDoors.push_back({door.door, door.reserved, door.readers});
        out.push_back(info);
    }
}

bool ACSTreeModelExpand::IsBidirectionDevice(int64_t deviceId) const
{
    return m_devices && m_devices->IsBidirectionDevice(deviceId);
}

bool ACSTreeModelExpand::SubControlIsBidirection(int64_t deviceId, int doorNumber) const
{
    const std::vector<CorvLogic::SubControlInfo> list = SubControls(m_devices, deviceId);
    const CorvLogic::SubControlInfo* owner = nullptr;
    return DoorOf(list, doorNumber, &owner) && owner->bidirectional;
}

std::vector<int> ACSTreeModelExpand::GetReadersOfSubControl(int64_t deviceId, int doorNumber) const
{
    std::vector<int> readers;
    const std::vector<CorvLogic::SubControlInfo> list = SubControls(m_devices, deviceId);
    const CorvLogic::SubControlInfo* owner = nullptr;
    if (const CorvLogic::SubControlDoor* door = DoorOf(list, doorNumber, &owner)) {
        for (const std::string& reader : door->readers) readers.push_back(std::atoi(reader.c_str()));
    }
    return readers;
}

}  // namespace CorvModel
