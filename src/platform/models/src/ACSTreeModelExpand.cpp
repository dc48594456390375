/*
 * Answers questions about a device's sub-controls by asking the device manager afresh on each
 * call, and relays its synchronisation messages as Qt signals. No sub-control list is kept between
 * calls, and without a manager the queries give empty or false. Look-ups by door or number scan
 * the fetched list and take the first match. Outcomes reach the signals through NotifyEvent only
 * while a listener is counted, so a caller registers before it starts a synchronisation.
 */
#include "CorvModel/ACSTreeModelExpand.h"

#include <cstdlib>

#include "CorvLogic/IDeviceManager.h"

namespace CorvModel {

ACSTreeModelExpand::ACSTreeModelExpand(CorvLogic::IDeviceManager* devices, CorvLogic::IAccessControl* access,
                                       CorvLogic::IAlarmManager* alarms, QObject* parent)
    : QObject(parent), m_devices(devices), m_access(access), m_alarms(alarms)
{
}

ACSTreeModelExpand::~ACSTreeModelExpand()
{
    // A count above 0 means the manager still holds a pointer to this object, so it is withdrawn
    // here. At 0 the manager is not touched and may already be gone.
    if (m_listeners > 0 && m_devices) m_devices->RemoveObserver(this);
}

namespace {
std::vector<CorvLogic::SubControlInfo> SubControls(CorvLogic::IDeviceManager* devices, int64_t deviceId)
{
    std::vector<CorvLogic::SubControlInfo> list;
    if (devices) devices->QuerySubControls(deviceId, list);
    return list;
}
// The result and *owner point into list, so the caller must keep that list in a local while using
// them. *owner is written only on a match.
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

// Appends to out without clearing it; entries already there stay.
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
    // The order matters: owner is still null when DoorOf finds nothing.
    return DoorOf(list, doorNumber, &owner) && owner->bidirectional;
}

std::vector<int> ACSTreeModelExpand::GetReadersOfSubControl(int64_t deviceId, int doorNumber) const
{
    std::vector<int> readers;
    const std::vector<CorvLogic::SubControlInfo> list = SubControls(m_devices, deviceId);
    const CorvLogic::SubControlInfo* owner = nullptr;
    if (const CorvLogic::SubControlDoor* door = DoorOf(list, doorNumber, &owner)) {
        // Decimal text becomes a number, "12" giving 12; text that starts with no number gives 0.
        for (const std::string& reader : door->readers) readers.push_back(std::atoi(reader.c_str()));
    }
    return readers;
}

// Leaves out untouched when it returns false.
bool ACSTreeModelExpand::GetSubControlInfo(__int64 deviceId, int subControl, tagACSSubControlInfo& out) const
{
    QVector<tagACSSubControlInfo> all;
    GetSubControlInfo(static_cast<int64_t>(deviceId), all);
    for (const tagACSSubControlInfo& info : all) {
        if (static_cast<int>(info.uNumber) == subControl) {
            out = info;
            return true;
        }
    }
    return false;
}

bool ACSTreeModelExpand::IsFirstChipBsc(const __int64& deviceId) const
{
    return m_devices && m_devices->IsFirstChipDevice(deviceId);
}

int ACSTreeModelExpand::SyncSubControlRecord(const __int64& deviceId)
{
    // -1 covers both a null manager and a device without sub-controls; the request is then not
    // made.
    if (!m_devices || !DeviceIsInExpandList(deviceId)) return -1;
    return m_devices->SyncSubControlRecord(deviceId);
}

void ACSTreeModelExpand::AddSubControlListener()
{
    // Only the step from 0 to 1 registers: two listeners make one AddObserver, and the observer
    // stays until the second has left.
    if (m_listeners++ == 0 && m_devices) m_devices->AddObserver(this);
}

void ACSTreeModelExpand::RemoveSubControlListener()
{
    // An unmatched call must not take the count to -1, or the next AddSubControlListener would
    // miss its test for 0 and never register.
    if (m_listeners == 0) return;
    if (--m_listeners == 0 && m_devices) m_devices->RemoveObserver(this);
}

// On the host's thread.
int ACSTreeModelExpand::NotifyEvent(const CorvLogic::LogicMessage* msg)
{
    if (!msg) return 0;
    if (msg->type == CorvLogic::MsgSubControlSyncFinished) {
        emit SignalSyncSubOfflineLogFinshed(msg->deviceId);
    } else if (msg->type == CorvLogic::MsgSubControlSyncStopped && msg->body) {
        // The message type tells what body points to, so the cast follows both checks. The signal
        // carries plain values, so a queued receiver does not need the message to outlive this
        // call.
        const auto* result = static_cast<const CorvLogic::SubControlSyncResult*>(msg->body);
        emit SignalStopSyncSubOfflineLog(msg->deviceId, result->subControl, result->ok);
    }
    return 0;
}

}  // namespace CorvModel
