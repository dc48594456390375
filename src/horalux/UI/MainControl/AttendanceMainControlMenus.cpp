// The monitor's tree menus and what they run: groups and regions, device details, reboot,
// channel names and card drawing.
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "ACSGroupTreeModel.h"
#include "ACSRegionTreeModel.h"
#include "ATTDrawCardInfo.h"
#include "AttendanceMainControl.h"
#include "CorvLogic/IAccessControl.h"
#include "DeviceDetailedInfo.h"
#include "DrawCardInfo_t.h"
#include "GroupTreeCtrl.h"
#include "Lumenkit/VNAddGroup.h"
#include "MonitorValues.h"
#include "RUZAR/KWMenu.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RegionTreeCtrl.h"
#include "ui_AttendanceMainControl.h"

namespace Horalux {

using namespace MonitorValues;

namespace {
constexpr int kRightMouseButton = 2;
constexpr int kNodeGroupKind = 1;  // a group or a region
constexpr int64_t kBuiltInGroup = 1;
constexpr int kMaxGroupNameLength = 32;
constexpr int kShownRecordCount = 124;
constexpr int kShownAlarmRecordCount = 12;
}  // namespace

// ---- tree menus and device operations ----

void AttendanceMainControl::OnGroupTreeClick(QModelIndex iIndex, int iMouseButton)
{
    OnTreeClick(ui->wgtGroupTreeCtrl, iIndex, iMouseButton, true);
}

void AttendanceMainControl::OnRegionTreeClick(QModelIndex iIndex, int iMouseButton)
{
    OnTreeClick(ui->wgtRegionTreeCtrl, iIndex, iMouseButton, false);
}

void AttendanceMainControl::OnGroupTreeDblClick(QModelIndex iIndex)
{
    Q_UNUSED(iIndex)
}

void AttendanceMainControl::OnRegionTreeDblClick(QModelIndex iIndex)
{
    Q_UNUSED(iIndex)
}

bool AttendanceMainControl::ChannelDeviceOnline(int64_t channelId) const
{
    CorvLogic::ChannelInfo channel;
    return m_devices->GetChannelInfo(channelId, channel) == 0 && m_devices->IsDeviceOnline(channel.deviceId);
}

void AttendanceMainControl::OnTreeClick(CorvComponent::DeviceTreeCtrl* tree, const QModelIndex& index,
                                        int button, bool groupTree)
{
    if (button != kRightMouseButton || !m_devices) return;
    QStandardItem* item = tree->GetItem(index);
    RUZAR::KWMenu menu(this);
    int64_t id = CorvModel::DeviceTreeModel::kTop;
    if (!item) {
        AddMenuAction(menu, groupTree ? tr("New Group") : tr("New Region"),
                      groupTree ? MenuNewGroup : MenuNewRegion);
        AddMenuAction(menu, tr("Sort By Type"), MenuSortByType);
        AddMenuAction(menu, tr("Sort By Name"), MenuSortByName);
    } else {
        id = item->data(CorvModel::DeviceTreeModel::kNodeIdRole).toLongLong();
        const int kind = item->data(CorvModel::DeviceTreeModel::kNodeKindRole).toInt();
        const int deviceKind = item->data(CorvModel::DeviceTreeModel::kDeviceKindRole).toInt();
        const int channelKind = groupTree ? CorvModel::ACSGroupTreeModel::NodeChannel
                                          : int(CorvModel::ACSRegionTreeModel::NodeChannel);
        if (kind == kNodeGroupKind) {
            AddNodeMenu(menu, index, id, groupTree);
        } else if (groupTree && kind == CorvModel::ACSGroupTreeModel::NodeDevice) {
            if (!m_devices->IsDeviceOnline(id)) return;
            AddDeviceMenu(menu, deviceKind);
        } else if (kind == channelKind) {
            if (!ChannelDeviceOnline(id)) return;
            if (deviceKind == kAccessController)
                AddMenuAction(menu, tr("Change Channel Name"), MenuChannelName);
        }
    }
    if (menu.actions().isEmpty()) return;
    QAction* chosen = menu.exec(QCursor::pos());
    if (!chosen) return;
    const int code = chosen->data().toInt();
    RunMenuAction(code, tree, index, id);
}

void AttendanceMainControl::AddMenuAction(QMenu& menu, const QString& text, int code, bool enabled)
{
    QAction* action = menu.addAction(text);
    action->setData(code);
    action->setEnabled(enabled);
}

void AttendanceMainControl::AddNodeMenu(QMenu& menu, const QModelIndex& index, int64_t id, bool groupTree)
{
    std::vector<int64_t> children;
    const int query =
        groupTree ? m_devices->QueryGroupChild(id, children) : m_devices->QueryRegionChild(id, children);
    QList<QStandardItem*> visible;
    VisibleTree()->GetVisibleItem(index, visible);
    const bool deletable = id != kBuiltInGroup && query == 0 && children.empty() && visible.size() < 2;
    AddMenuAction(menu, groupTree ? tr("New Group") : tr("New Region"),
                  groupTree ? MenuNewGroup : MenuNewRegion);
    AddMenuAction(menu, tr("Rename"), groupTree ? MenuRenameGroup : MenuRenameRegion);
    AddMenuAction(menu, tr("Delete"), groupTree ? MenuDeleteGroup : MenuDeleteRegion, deletable);
}

void AttendanceMainControl::AddDeviceMenu(QMenu& menu, int deviceKind)
{
    if (deviceKind == kCardDevice) AddMenuAction(menu, tr("Draw Card Infomation"), MenuDrawCard);
    if (deviceKind == kCardDevice || deviceKind == kAccessController) {
        AddMenuAction(menu, tr("Reboot device"), MenuReboot);
        AddMenuAction(menu, tr("Detailed Info"), MenuDetails);
    }
}

void AttendanceMainControl::RunMenuAction(int code, CorvComponent::DeviceTreeCtrl* tree,
                                          const QModelIndex& index, int64_t id)
{
    switch (code) {
        case MenuNewGroup:
            NewGroupOrRegion(id, true);
            break;
        case MenuNewRegion:
            NewGroupOrRegion(id, false);
            break;
        case MenuSortByType:
            VisibleTree()->SetSortType(kSortByType);
            VisibleTree()->SetTopDevice(kTopDeviceKind);
            break;
        case MenuSortByName:
            VisibleTree()->SetSortType(CorvComponent::DeviceTreeCtrl::kSortByName);
            break;
        case MenuDetails:
            ShowDeviceDetails(id);
            break;
        case MenuDrawCard:
            StartDrawCard(id);
            break;
        case MenuReboot:
            RebootDevice(id);
            break;
        case MenuChannelName:
            ChangeChannelName(tree, index, id);
            break;
        case MenuRenameGroup:
        case MenuRenameRegion:
            tree->EditItem(index);
            break;
        case MenuDeleteGroup:
            DeleteGroup(id);
            break;
        case MenuDeleteRegion:
            DeleteRegion(id);
            break;
        default:
            break;
    }
}

bool AttendanceMainControl::Confirm(const QString& text)
{
    return RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), text,
                                                RUZAR::KWMessageBox::Yes | RUZAR::KWMessageBox::No) ==
           RUZAR::KWMessageBox::Yes;
}

void AttendanceMainControl::NewGroupOrRegion(int64_t parentId, bool group)
{
    m_pendingName.clear();
    Lumenkit::VNAddGroup dialog(this);
    m_nameDialog = &dialog;
    dialog.SetTitle(group ? tr("New Group") : tr("New Region"));
    dialog.SetToolTip(group ? tr("Please input the group name!") : tr("Please input the region name!"));
    dialog.SetMaxLen(kMaxGroupNameLength);
    dialog.SetNameRegExp(QStringLiteral("^[a-zA-Z0-9 ._!@()\\[\\]{};',=+&^%~`\\-\\x0370-\\x9FA5]+$"));
    dialog.SetLenCheckType(Lumenkit::VNAddGroup::LenCheckUtf8Bytes);
    dialog.SetParentGroupID(parentId);
    dialog.SetSaveAndNewVisible(true);
    connect(&dialog, qOverload<QString>(&Lumenkit::VNAddGroup::SignalNewName), this,
            &AttendanceMainControl::OnNewGroup);
    if (group)
        connect(&dialog, &Lumenkit::VNAddGroup::SignalSaveAndNew, this,
                &AttendanceMainControl::OnSaveAndNewGroup);
    else
        connect(&dialog, &Lumenkit::VNAddGroup::SignalSaveAndNew, this,
                &AttendanceMainControl::OnSaveAndNewRegion);
    dialog.exec();
    m_nameDialog = nullptr;
    if (m_pendingName.isEmpty()) return;
    if (group)
        m_devices->AddGroup(parentId, m_pendingName.toStdString());
    else
        m_devices->AddRegion(parentId, m_pendingName.toStdString());
}

void AttendanceMainControl::OnNewGroup(QString strName)
{
    m_pendingName = strName;
    if (m_nameDialog) m_nameDialog->CanCloseDialog();
}

void AttendanceMainControl::OnSaveAndNewGroup(qlonglong iUniqueID, QString strName)
{
    if (!strName.isEmpty() && m_devices) m_devices->AddGroup(iUniqueID, strName.toStdString());
}

void AttendanceMainControl::OnSaveAndNewRegion(qlonglong iUniqueID, QString strName)
{
    if (!strName.isEmpty() && m_devices) m_devices->AddRegion(iUniqueID, strName.toStdString());
}

void AttendanceMainControl::DeleteGroup(int64_t id)
{
    CorvLogic::GroupInfo group;
    if (m_devices->GetGroupInfo(id, group) != 0) return;
    if (!group.devices.empty() || !group.channels.empty() || !group.maps.empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Can't delete this group, please empty it first!"));
        return;
    }
    if (Confirm(tr("Are you sure to delete the group?"))) m_devices->DeleteGroup(id);
}

void AttendanceMainControl::DeleteRegion(int64_t id)
{
    CorvLogic::GroupInfo region;
    if (m_devices->GetRegionInfo(id, region) != 0) return;
    if (!region.devices.empty() || !region.channels.empty() || !region.maps.empty()) {
        emit SignalNotification(tr("Can't delete this region, please empty it first!"));
        return;
    }
    if (Confirm(tr("Are you sure to delete the region?"))) m_devices->DeleteRegion(id);
}

void AttendanceMainControl::RebootDevice(int64_t id)
{
    if (Confirm(tr("Are you sure to reboot this device?"))) m_devices->RebootDevice(id);
}

void AttendanceMainControl::ShowDeviceDetails(int64_t id)
{
    CorvLogic::DeviceInfo device;
    if (m_devices->GetDeviceInfo(id, device) != 0) return;
    delete m_details;
    const int kind = m_devices->GetDeviceType(id);
    DeviceDetailInfo_t info;
    info.title = QString::fromStdString(device.name);
    info.ip = QString::fromStdString(device.address);
    info.type = kind == kAccessController ? tr("Access Controller") : tr("Attendance Device");
    info.state = tr("Offline");
    if (CorvLogic::IDevice* object = m_devices->GetDevice(id)) {
        info.model = QString::fromStdString(object->GetModel());
        info.cardReaderCount = object->GetChannelCount(kChannelCardReader);
        info.serialNumber = QString::fromStdString(object->GetSerialNumber());
        info.version = QString::fromStdString(object->GetVersion()) + QLatin1Char(' ') +
                       QString::fromStdString(object->GetVersionDetail());
        info.state = object->IsOnline() ? tr("Online") : tr("Offline");
        object->Release();
    }
    // The devices report no record counts; the dialog shows these fixed values.
    info.recordCount = kShownRecordCount;
    info.alarmRecordCount = kShownAlarmRecordCount;
    m_details = new DeviceDetailedInfo(this);
    m_details->SetDeviceInfo(info);
    m_details->exec();
    delete m_details;
}

void AttendanceMainControl::ChangeChannelName(CorvComponent::DeviceTreeCtrl* tree, const QModelIndex& index,
                                              int64_t channelId)
{
    CorvLogic::ChannelInfo channel;
    if (m_devices->GetChannelInfo(channelId, channel) != 0) return;
    tree->EditItem(index);
}

void AttendanceMainControl::StartDrawCard(int64_t id)
{
    m_drawing = true;
    m_drawStopped = false;
    if (m_access) m_access->StartDrawCardInfo(id);
    if (m_cardDialog->isVisible()) return;
    CorvLogic::DeviceInfo device;
    if (m_devices->GetDeviceInfo(id, device) == 0)
        m_cardDialog->SetDeviceTitle(QString::fromStdString(device.name));
    m_cardDialog->SetDrawStopped(!m_drawing);
    m_cardDialog->SetDeviceID(id);
    m_cardDialog->exec();
}

void AttendanceMainControl::OnDrawCardInfomation(QString strUserID, QString strUserName, QString strUserPwd,
                                                 QString strCard, int iType, int iNum,
                                                 QList<QString> listFingerData)
{
    Q_UNUSED(iType)
    // Records still queued when the reading was stopped must not open the closed dialog again.
    if (m_drawStopped) return;
    ++m_drawnCards;
    DrawCardInfo_t card;
    card.personNumber = strUserID;
    card.name = strUserName;
    card.cardNumber = strCard;
    card.cardType = tr("Normal");
    card.fingerCount = iNum;
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    if (!strUserPwd.isEmpty() && digits.match(strUserPwd).hasMatch()) card.cardPassword = strUserPwd;
    card.fingerData = listFingerData;
    m_cardDialog->SetDrawCardInfo(card);
    m_cardDialog->AddDrawCardRow();
    m_cardDialog->SetDrawStopped(!m_drawing);
    if (!m_cardDialog->isVisible()) m_cardDialog->exec();
}

void AttendanceMainControl::OnStopDrawInfo()
{
    m_drawnCards = 0;
    m_drawing = false;
    m_drawStopped = true;
    m_cardDialog->SetDrawStopped(true);
}

}  // namespace Horalux
