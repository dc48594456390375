// The monitor's device trees: the attendance points they show and which channels pass.
#include <algorithm>
#include <vector>

#include "AttendanceMainControl.h"
#include "AttendanceNodeManager.h"
#include "CorvLogic/IAccessControl.h"
#include "GroupTreeCtrl.h"
#include "MonitorValues.h"
#include "RUZAR/KWMessageNotify.h"
#include "RegionTreeCtrl.h"
#include "Registry/CResourceRegistry.h"
#include "ui_AttendanceMainControl.h"

namespace Horalux {

using namespace MonitorValues;

namespace {
// OnUpdateDevTree passes over devices of other kinds: they never enter the hidden sets, whatever
// points are stored.
bool IsExaminedKind(int kind)
{
    return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 12;
}
}  // namespace

// ---- attendance points and tree filtering ----

void AttendanceMainControl::LoadAttendancePoints()
{
    {
        QMutexLocker locker(&m_lock);
        m_points.clear();
        std::vector<AttendancePointInfo> points;
        // Without an access control the list stays empty, so m_points does too and the examined
        // devices all end up hidden.
        if (CorvLogic::IAccessControl* access = m_registry->GetAccessControl())
            access->QueryAttendancePoint(points);
        for (const AttendancePointInfo& point : points) m_points[point.deviceId].insert(point.channel);
    }
    // The block above has already released m_lock, which OnUpdateDevTree takes itself.
    OnUpdateDevTree();
}

// Turns m_points into two sets of IDs to hide. An examined device without points is hidden whole;
// one with points loses just the attendance and reader channels that are not points. With points
// {5: {1}} and attendance channels 1 and 2 on device 5, channel 1 stays and channel 2 is hidden.
void AttendanceMainControl::OnUpdateDevTree()
{
    if (!m_devices) return;
    std::vector<int64_t> deviceIds;
    m_devices->QueryDeviceID(deviceIds);
    QSet<qint64> hiddenDevices;
    QSet<qint64> hiddenChannels;
    {
        QMutexLocker locker(&m_lock);
        for (int64_t deviceId : deviceIds) {
            const int kind = m_devices->GetDeviceType(deviceId);
            if (!IsExaminedKind(kind)) continue;
            const auto point = m_points.find(deviceId);
            if (point == m_points.end()) {
                hiddenDevices.insert(deviceId);
                continue;
            }
            // Such a device is a point in itself, so its channels are not compared with the stored
            // numbers.
            if (kind == kPointAsWhole) continue;
            std::vector<int64_t> channelIds;
            m_devices->QueryChannelID(deviceId, channelIds);
            for (int64_t channelId : channelIds) {
                CorvLogic::ChannelInfo channel;
                // A channel whose data cannot be read is left visible.
                if (m_devices->GetChannelInfo(channelId, channel) != 0) continue;
                if ((channel.type == kChannelAttendance || channel.type == kChannelCardReader) &&
                    point->second.count(channel.number) == 0)
                    hiddenChannels.insert(channelId);
            }
        }
        m_hiddenDevices = hiddenDevices;
        m_hiddenChannels = hiddenChannels;
    }
    // The host's tree may have changed too: the models are rebuilt before the filters apply.
    if (m_groupModel) ui->wgtGroupTreeCtrl->Refresh();
    if (m_regionModel) ui->wgtRegionTreeCtrl->Refresh();
    ui->wgtGroupTreeCtrl->HideNodeDevice(hiddenDevices);
    ui->wgtGroupTreeCtrl->HideNodeChannel(hiddenChannels);
    ui->wgtRegionTreeCtrl->HideNodeChannel(hiddenChannels);
    emit SignalUpdateATDPoint();
}

void AttendanceMainControl::OnDoorAsAttNodeSet()
{
    if (!m_nodeDialog) return;
    m_nodeDialog->LoadAttendancePoints();
    m_nodeDialog->CenterOnDesktop();
    if (m_nodeDialog->exec() != QDialog::Accepted) return;
    {
        QMutexLocker locker(&m_lock);
        // The points come from the dialog, so no new query is needed before the trees are filtered
        // again.
        m_nodeDialog->GetAttendancePoints(m_points);
    }
    OnUpdateDevTree();
}

void AttendanceMainControl::OnChangeTreeModel()
{
    // isVisibleTo tells whether the tree would show if this control did, so the switch also works
    // while the control itself is hidden.
    const bool regionShown = ui->wgtRegionTreeCtrl->isVisibleTo(this);
    ui->lblTree->setText(regionShown ? tr("Group Tree") : tr("Region Tree"));
    ui->wgtGroupTreeCtrl->setVisible(regionShown);
    ui->wgtRegionTreeCtrl->setVisible(!regionShown);
}

void AttendanceMainControl::OnShowUserDetailInfo()
{
    // The tooltip is the stored state: "Show" means the user list is hidden now. Text set
    // elsewhere that differs from both translations would break the toggle.
    const bool show = ui->btnShowHideDetail->toolTip() == tr("Show");
    ui->btnShowHideDetail->setChecked(show);
    ui->btnShowHideDetail->setToolTip(show ? tr("Hide") : tr("Show"));
    ui->wgtUserList->setVisible(show);
    // Style rules that depend on the tooltip or another property are evaluated again only when the
    // button is polished anew.
    ui->btnShowHideDetail->style()->unpolish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->style()->polish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->update();
}

void AttendanceMainControl::OnNotification(QString strText)
{
    RUZAR::KWMessageNotify::AddTextNotification(strText);
}

}  // namespace Horalux
