/*
 * Binds a tree of check boxes to the attendance points the host stores. Init attaches the tree
 * model and must come before LoadTerminals, which reads the stored points into m_points and walks
 * the tree to set or lock the boxes. A user's tick only reveals wgtOpearte; nothing is saved until
 * OK, when SaveTerminals turns the nodes back into (device, channel) points and passes them on
 * together with m_points. Whether wgtOpearte is hidden doubles as the unsaved-changes flag that
 * hideEvent reads.
 */
#include "AttTerminal.h"

#include <QMouseEvent>
#include <QStandardItem>
#include <vector>

#include "ACSGroupTreeModel.h"
#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "GroupTreeCtrl.h"
#include "RUZAR/KWSkin.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/AttSettingsCommon.h"
#include "UI/Common/AttendancePointSaver.h"
#include "ui_AttTerminal.h"

namespace Horalux {

namespace {
constexpr int kTreeMode = 1;
constexpr int kHiddenDeviceTypes[] = {7, 10, 11, 16};
constexpr int kChannelTypes[] = {6, 1};
constexpr int kChannelListDeviceType = 12;
constexpr int kDoorChannelType = 6;
constexpr int kReaderChannelType = 1;
}  // namespace

AttTerminal::AttTerminal(QWidget* parent) : QWidget(parent), ui(new Ui::AttTerminal)
{
    ui->setupUi(this);
    connect(ui->BtnOK, &QPushButton::clicked, this, &AttTerminal::OnBtnOkClicked);
    connect(ui->BtnCancel, &QPushButton::clicked, this, &AttTerminal::OnBtnCancelClicked);
    connect(ui->btnHelp, &QPushButton::clicked, this, &AttTerminal::OnBtnHelpClick);
    connect(this, &AttTerminal::SignalNotification, this, &AttTerminal::OnNotification);
    setObjectName(QStringLiteral("AttTerminal"));
    AttSettingsCommon::ApplyStyleSheet(this);
    ui->labNotify->hide();
}

AttTerminal::~AttTerminal()
{
    // Frees only the struct of widget pointers; the widgets are children of this widget and go
    // with it.
    delete ui;
}

// May be called again: an earlier model exists exactly when m_devices is set. The tree has to let
// go of that model before it is deleted, since GroupTreeCtrl keeps a bare pointer to it. With a
// null registry LoadTerminals returns at once and SaveTerminals answers false.
void AttTerminal::Init(CResourceRegistry* registry)
{
    if (m_devices) {
        disconnect(ui->wgtDevice, &GroupTreeCtrl::SignalChecked, this, &AttTerminal::OnGroupTreeCheck);
        ui->wgtDevice->SetModel(nullptr);
        delete m_model;
        m_model = nullptr;
    }
    m_devices = registry ? registry->GetDeviceManager() : nullptr;
    m_logic = registry ? registry->GetAccessControl() : nullptr;
    if (m_devices) {
        m_model = new ACSGroupTreeModel(m_devices, kTreeMode, this);
        SetupTree();
        connect(ui->wgtDevice, &GroupTreeCtrl::SignalChecked, this, &AttTerminal::OnGroupTreeCheck);
    }
    ui->wgtOpearte->hide();
}

// The control keeps its filters in sets, so running this again after a second Init adds nothing
// twice. As the model is attached first, each list entry and EnableCheckBox reloads the tree.
void AttTerminal::SetupTree()
{
    GroupTreeCtrl* tree = ui->wgtDevice;
    tree->SetDeviceManager(m_devices);
    tree->SetModel(m_model);
    // 0 is QAbstractItemView::NoDragDrop.
    tree->SetDragDropMode(0);
    for (int type : kHiddenDeviceTypes) tree->AddDeviceBlackList(type);
    for (int type : kChannelTypes) tree->AddChannelWhiteList(type);
    tree->AddDeviceWhiteList(kChannelListDeviceType);
    tree->HideNodeEmap(true);
    tree->EnableCheckBox(true);
    if (RUZAR::GetSkinVersion().contains(QStringLiteral("ReduvUrid"), Qt::CaseInsensitive))
        tree->setStyleSheet(QStringLiteral("background-color: #35393e;"));
}

bool AttTerminal::IsStored(int64_t device, int32_t channel) const
{
    const auto it = m_points.find(device);
    return it != m_points.end() && it->second.count(channel) > 0;
}

void AttTerminal::LoadTerminals()
{
    if (!m_devices || !m_logic || !m_model) return;
    ui->wgtDevice->ClearTextContent();
    // Emptied first so that points deleted since the last load do not linger, and filled before
    // the walk because VisitNode reads it through IsStored.
    m_points.clear();
    std::vector<AttendancePointInfo> stored;
    m_logic->QueryAttendancePoint(stored);
    // Groups the points by device: (5, 0) and (5, 2) give m_points[5] = {0, 2}, and a repeated
    // point collapses in the set.
    for (const AttendancePointInfo& point : stored) m_points[point.deviceId].insert(point.channel);
    for (int row = 0; m_model->index(row, 0).isValid(); ++row) {
        QStandardItem* top = m_model->item(row);
        VisitNode(top);
        ui->wgtDevice->ExpandAllItem(top);
    }
}

// The role is written outside the control's quiet section, so the control does see an itemChanged
// for it. It is not taken for a click because the check state still equals the one the control
// last recorded.
void AttTerminal::SetNodeState(QStandardItem* item, bool checked)
{
    item->setData(checked ? int(Qt::Checked) : int(Qt::Unchecked), kStateRole);
    ui->wgtDevice->UpdateSelectedState(item, checked);
}

// A locked node shows its stored state, greyed, with the reason as its tooltip; it takes no clicks
// and the save passes over it.
void AttTerminal::ShowLocked(QStandardItem* item, bool checked, const QString& reason)
{
    // The state goes in before the box is locked; setCheckable(false) keeps the check state, so
    // the box is still drawn. A node without a box is passed over, as giving it a check state
    // would make the view draw one.
    if (item->isCheckable()) SetNodeState(item, checked);
    item->setCheckable(false);
    item->setEnabled(false);
    item->setToolTip(reason);
}

QString AttTerminal::OfflineReason()
{
    return tr("The device is offline: its attendance points can be changed while it is online.");
}

QString AttTerminal::UnknownChannelReason()
{
    return tr("The channel's details cannot be read from the device manager.");
}

void AttTerminal::LockChannels(QStandardItem* device)
{
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem* child = device->child(row);
        CorvLogic::ChannelInfo channel;
        const qint64 id = child->data(ACSGroupTreeModel::kNodeIdRole).toLongLong();
        // A channel that cannot be read shows as unchecked; testing known first keeps IsStored
        // away from fields the failed call may not have filled.
        const bool known = m_devices->GetChannelInfo(id, channel) == 0;
        ShowLocked(child, known && IsStored(channel.deviceId, channel.number), OfflineReason());
    }
}

// Sets one node and then walks down. A node that is neither a channel nor a device gets no state
// and only passes the walk on to its children.
void AttTerminal::VisitNode(QStandardItem* item)
{
    const qint64 id = item->data(ACSGroupTreeModel::kNodeIdRole).toLongLong();
    const int kind = item->data(ACSGroupTreeModel::kNodeKindRole).toInt();
    if (kind == ACSGroupTreeModel::NodeChannel) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(id, channel) != 0) {
            ShowLocked(item, false, UnknownChannelReason());
            return;
        }
        const bool stored = IsStored(channel.deviceId, channel.number);
        if (!m_devices->IsDeviceOnline(channel.deviceId)) {
            ShowLocked(item, stored, OfflineReason());
            return;
        }
        SetNodeState(item, stored);
    } else if (kind == ACSGroupTreeModel::NodeDevice) {
        // The walk stops at an offline device, whose children VisitDevice has already locked.
        // Going further would replace the offline tooltip of an unreadable channel with the other
        // reason.
        if (!m_devices->IsDeviceOnline(id)) {
            VisitDevice(item, id);
            return;
        }
        VisitDevice(item, id);
    }
    QList<QStandardItem*> visible;
    ui->wgtDevice->GetVisibleItem(item, visible);
    for (int row = 0; row < item->rowCount(); ++row)
        if (visible.contains(item->child(row))) VisitNode(item->child(row));
}

// Online, only a terminal carries a state of its own, the point (device, 0); for other devices the
// channel nodes carry it, and the caller visits them next.
void AttTerminal::VisitDevice(QStandardItem* item, int64_t device)
{
    const bool terminal = m_devices->GetDeviceType(device) == kTerminalDeviceType;
    if (m_devices->IsDeviceOnline(device)) {
        if (terminal && item->isCheckable()) SetNodeState(item, IsStored(device, 0));
        return;
    }
    // Offline: the device and its channels cannot change, so they show what is stored.
    ShowLocked(item, IsStored(device, 0) && (terminal || OfflineWalkChecks(device)), OfflineReason());
    LockChannels(item);
}

// An offline device that is not a terminal counts as its point (device, 0) only when its one
// reader channel is numbered 0 and has no door beside it.
bool AttTerminal::OfflineWalkChecks(int64_t device) const
{
    std::vector<int64_t> channels;
    m_devices->QueryChannelID(device, channels);
    bool found = false;
    for (int64_t id : channels) {
        CorvLogic::ChannelInfo channel;
        // An unreadable channel is passed over, so it neither adds a reader nor rules the device
        // out.
        if (m_devices->GetChannelInfo(id, channel) != 0) continue;
        if (channel.type == kDoorChannelType) return false;
        if (channel.type != kReaderChannelType) continue;
        // A second reader ends the test: readers 0 and 1 give false, reader 0 alone gives true if
        // (device, 0) is stored. A door found after the reader still gives false, as the loop runs
        // on.
        if (found || channel.number != 0 || !IsStored(device, channel.number)) return false;
        found = true;
    }
    return found;
}

// Channel 3 of device 9 gives {9, 3}, and terminal 7 itself gives {7, 0}. A device of another type
// stands for no point, so a box on it saves nothing.
bool AttTerminal::PointOf(QStandardItem* item, Point& point) const
{
    const qint64 id = item->data(ACSGroupTreeModel::kNodeIdRole).toLongLong();
    const int kind = item->data(ACSGroupTreeModel::kNodeKindRole).toInt();
    if (kind == ACSGroupTreeModel::NodeChannel) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(id, channel) != 0) return false;
        point = {channel.deviceId, channel.number};
        return true;
    }
    if (kind == ACSGroupTreeModel::NodeDevice && m_devices->GetDeviceType(id) == kTerminalDeviceType) {
        point = {id, 0};
        return true;
    }
    return false;
}

bool AttTerminal::SaveTerminals()
{
    if (!m_devices || !m_logic) return false;
    QList<QStandardItem*> checked;
    QList<QStandardItem*> unchecked;
    ui->wgtDevice->GetAllCheckedItem(checked);
    ui->wgtDevice->GetAllUnCheckedItem(unchecked);
    // Locked nodes (offline devices) are not checkable, so they are in neither list.
    QList<AttendancePointSaver::Node> nodes;
    // checkState is read back from the node because the joined list no longer tells which half a
    // node came from.
    for (QStandardItem* node : checked + unchecked) {
        Point point;
        if (PointOf(node, point))
            nodes.append({node, point.device, point.channel, node->checkState() == Qt::Checked});
    }
    GroupTreeCtrl* tree = ui->wgtDevice;
    // The saver changes boxes through CheckItem, which is quiet, so a box it resets does not
    // return through OnGroupTreeCheck as a user's click.
    const AttendancePointSaver saver(m_logic,
                                     [tree](QStandardItem* item, bool on) { tree->CheckItem(item, on); });
    const AttendancePointSaver::Result result = saver.Save(nodes, m_points);
    if (result.limitReached)
        emit SignalNotification(tr("The max num of attendance device is %1!").arg(kMaxPoints));
    return result.ok;
}

void AttTerminal::OnGroupTreeCheck(const QModelIndex& index, bool checked)
{
    QStandardItem* item = ui->wgtDevice->GetItem(index);
    if (!item) return;
    ui->wgtDevice->UpdateSelectedState(item, checked);
    ui->wgtOpearte->show();
}

void AttTerminal::OnBtnOkClicked()
{
    // On failure wgtOpearte stays shown, so the user can try again or cancel, and hideEvent still
    // reports unsaved changes.
    if (!SaveTerminals()) {
        ATTCommon::AddTextNotification(tr("Modify Failed!"));
        return;
    }
    ATTCommon::AddTextNotification(tr("Modify Success!"));
    ui->wgtOpearte->hide();
}

void AttTerminal::OnBtnCancelClicked()
{
    if (!AttSettingsCommon::ConfirmCancel(parentWidget())) return;
    // Reading the stored points again is what discards the user's ticks.
    LoadTerminals();
    ui->wgtOpearte->hide();
}

void AttTerminal::OnBtnHelpClick()
{
    // isHidden reads the label's own flag, whatever the visibility of its parents.
    if (!ui->labNotify->isHidden()) {
        ui->labNotify->hide();
        return;
    }
    ui->labNotify->setText(
        tr("Attendance point: It is used to use the non-attendance device as the attendance "
           "point. After configuration, the platform will receive the attendance record of "
           "the device."));
    ui->labNotify->show();
}

void AttTerminal::OnNotification(const QString& text)
{
    ATTCommon::AddTextNotification(text);
}

void AttTerminal::mousePressEvent(QMouseEvent* event)
{
    // Only presses that the child widgets leave unhandled arrive here; a click the tree accepts
    // does not close the help text.
    ui->labNotify->hide();
    QWidget::mousePressEvent(event);
}

void AttTerminal::hideEvent(QHideEvent* event)
{
    if (!ui->wgtOpearte->isHidden()) AttSettingsCommon::NotifyNotSaved(tr("Attendance Terminals"));
    QWidget::hideEvent(event);
}

}  // namespace Horalux
