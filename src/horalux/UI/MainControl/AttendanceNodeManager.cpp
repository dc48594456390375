/*
 * Lets the user tick which devices and channels count as attendance points and writes the choice
 * back. Init supplies the device manager and the access control; LoadAttendancePoints then
 * rebuilds the tree, reads the stored points into m_points and ticks the nodes that match. OK runs
 * SaveAttendancePoints, which turns the set-up nodes into pairs of device and channel number and
 * hands them to AttendancePointSaver together with m_points. While the tree is loaded or a tick is
 * passed down, m_updating is on so that OnItemChanged ignores those changes.
 */
#include "AttendanceNodeManager.h"

#include <QApplication>
#include <QDesktopWidget>
#include <vector>

#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/AttendancePointSaver.h"
#include "ui_AttendanceNodeManager.h"

namespace Horalux {

namespace {

constexpr int kDialogFlags = 1;
constexpr int kWidth = 420;
constexpr int kHeight = 500;
constexpr int kWholeDevice = 0;
constexpr int kPointAsWhole = 1;
constexpr int kChannelAttendance = 1;
constexpr int kChannelCardReader = 6;

// BuildTree leaves devices of these kinds out of the tree, so SaveAttendancePoints never passes a
// node for them to the saver.
bool IsHiddenKind(int kind)
{
    return kind == 7 || kind == 10 || kind == 11 || kind == 16;
}

}  // namespace

AttendanceNodeManager::AttendanceNodeManager(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Cancel, kDialogFlags),
      m_ui(new Ui::AttendanceNodeManager)
{
    auto* form = new QWidget(GetCentralWidget());
    m_ui->setupUi(form);
    GetCentralWidget()->setLayout(new QVBoxLayout);
    GetCentralWidget()->layout()->setContentsMargins(0, 0, 0, 0);
    GetCentralWidget()->layout()->addWidget(form);
    SetTitle(tr("ACS attendance node setting"));
    m_model = new QStandardItemModel(this);
    m_ui->tvDevice->setModel(m_model);
    m_ui->tvDevice->setHeaderHidden(true);
    m_ui->tvDevice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this,
            &AttendanceNodeManager::OnBtnOkClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this,
            &AttendanceNodeManager::OnBtnCancelClicked);
    connect(this, &AttendanceNodeManager::SignalNotification, this, &AttendanceNodeManager::OnNotification);
    // itemChanged fires for changes made by code as well as by the user, and for data roles as
    // well as ticks; OnItemChanged filters them with m_updating.
    connect(m_model, &QStandardItemModel::itemChanged, this, &AttendanceNodeManager::OnItemChanged);
}

AttendanceNodeManager::~AttendanceNodeManager()
{
    // Only the Ui object is freed by hand. The model has this dialog as its parent, so Qt destroys
    // it.
    delete m_ui;
}

void AttendanceNodeManager::Init(CResourceRegistry* registry, CorvLogic::IAccessControl* access)
{
    if (!registry) return;
    m_devices = registry->GetDeviceManager();
    // The registry's access control wins; the one passed in is used only when the registry has
    // none.
    m_access = registry->GetAccessControl() ? registry->GetAccessControl() : access;
}

void AttendanceNodeManager::BuildTree()
{
    // Clearing destroys the old items, so no QStandardItem pointer may be kept across a reload.
    // Without a device manager the model then stays empty, which is why InitNodeState can use
    // m_devices unchecked: it is called for existing rows only.
    m_model->clear();
    if (!m_devices) return;
    std::vector<int64_t> deviceIds;
    m_devices->QueryDeviceID(deviceIds);
    for (int64_t deviceId : deviceIds) {
        if (IsHiddenKind(m_devices->GetDeviceType(deviceId))) continue;
        CorvLogic::DeviceInfo info;
        m_devices->GetDeviceInfo(deviceId, info);
        auto* device = new QStandardItem(QString::fromStdString(info.name));
        device->setData(QVariant::fromValue<qlonglong>(deviceId), TreeNodeIdRole);
        device->setData(NodeDevice, TreeNodeTypeRole);
        device->setCheckable(true);
        std::vector<int64_t> channelIds;
        m_devices->QueryChannelID(deviceId, channelIds);
        for (int64_t channelId : channelIds) {
            CorvLogic::ChannelInfo channel;
            // The result is tested before the type, so the type of a channel that could not be
            // read is never looked at. A device without matching channels still gets its own node.
            if (m_devices->GetChannelInfo(channelId, channel) != 0 ||
                (channel.type != kChannelAttendance && channel.type != kChannelCardReader))
                continue;
            auto* item = new QStandardItem(QString::fromStdString(channel.name));
            item->setData(QVariant::fromValue<qlonglong>(channelId), TreeNodeIdRole);
            item->setData(NodeChannel, TreeNodeTypeRole);
            item->setCheckable(true);
            device->appendRow(item);
        }
        m_model->appendRow(device);
    }
}

// The order matters: BuildTree makes fresh nodes without SetUpRole, then the points are read, and
// only then can InitNodeState compare the two. m_updating stays on throughout, or each tick set
// here would be passed down as if the user had clicked it.
void AttendanceNodeManager::LoadAttendancePoints()
{
    m_updating = true;
    BuildTree();
    m_points.clear();
    std::vector<AttendancePointInfo> points;
    if (m_access) m_access->QueryAttendancePoint(points);
    for (const AttendancePointInfo& point : points) m_points[point.deviceId].insert(point.channel);
    for (int row = 0; row < m_model->rowCount(); ++row) InitNodeState(m_model->item(row));
    m_ui->tvDevice->expandAll();
    m_updating = false;
}

// Besides ticking the box this marks the node as set up, which PointOf requires before the node
// takes part in saving.
void AttendanceNodeManager::SetState(QStandardItem* item, bool checked)
{
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(static_cast<int>(item->checkState()), SavedStateRole);
    item->setData(true, SetUpRole);
}

// Gives a node its first tick. With points {12: {0}}, an online device 12 of kind 1 is ticked; an
// online device of another kind is only marked as set up, since its points are ticked on the
// channel nodes below it. An offline device is ticked only if OfflineDeviceIsPoint agrees.
void AttendanceNodeManager::InitNodeState(QStandardItem* item)
{
    const int64_t id = item->data(TreeNodeIdRole).toLongLong();
    const int kind = item->data(TreeNodeTypeRole).toInt();
    if (kind == NodeChannel) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(id, channel) == 0)
            SetState(item, InMap(channel.deviceId, channel.number));
    } else if (kind == NodeDevice) {
        if (m_devices->IsDeviceOnline(id)) {
            if (m_devices->GetDeviceType(id) == kPointAsWhole)
                SetState(item, InMap(id, kWholeDevice));
            else
                item->setData(true, SetUpRole);
        } else if (OfflineDeviceIsPoint(id)) {
            SetState(item, true);
        }
    }
    if (!IsNodeDeviceOnline(id, kind)) {
        // The tick itself survives the loss of the box, so a ticked offline device still counts as
        // checked when the points are saved.
        item->setCheckable(false);
        return;  // its children stay as they are: not set up
    }
    for (int row = 0; row < item->rowCount(); ++row) InitNodeState(item->child(row));
}

// True when the device has exactly one attendance channel, that channel is number 0, no card
// reader is present and the stored points hold channel 0. A second attendance channel or any
// reader makes it false. numberZero describes the last attendance channel seen, which is enough
// because the count must be 1.
bool AttendanceNodeManager::OfflineDeviceIsPoint(int64_t deviceId) const
{
    std::vector<int64_t> channelIds;
    m_devices->QueryChannelID(deviceId, channelIds);
    int attendanceChannels = 0;
    bool numberZero = false;
    for (int64_t channelId : channelIds) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) != 0) continue;
        if (channel.type == kChannelCardReader) return false;
        if (channel.type == kChannelAttendance) {
            ++attendanceChannels;
            numberZero = channel.number == kWholeDevice;
        }
    }
    return attendanceChannels == 1 && numberZero && InMap(deviceId, kWholeDevice);
}

// A channel is online when its device is; a channel that cannot be read counts as offline. Other
// kinds of node are not tied to a device and give true.
bool AttendanceNodeManager::IsNodeDeviceOnline(int64_t id, int kind) const
{
    if (kind == NodeChannel) {
        CorvLogic::ChannelInfo channel;
        return m_devices->GetChannelInfo(id, channel) == 0 && m_devices->IsDeviceOnline(channel.deviceId);
    }
    if (kind == NodeDevice) return m_devices->IsDeviceOnline(id);
    return true;
}

bool AttendanceNodeManager::InMap(int64_t deviceId, int32_t channel) const
{
    const auto it = m_points.find(deviceId);
    return it != m_points.end() && it->second.count(channel) > 0;
}

void AttendanceNodeManager::OnItemChanged(QStandardItem* item)
{
    if (!m_updating && item && item->isCheckable())
        OnGroupTreeCheck(item->index(), item->checkState() == Qt::Checked);
}

// A check reaches every checkable node below.
void AttendanceNodeManager::OnGroupTreeCheck(QModelIndex iIndex, bool bCheck)
{
    // An index that does not belong to this model gives null.
    QStandardItem* item = m_model->itemFromIndex(iIndex);
    if (!item) return;
    m_updating = true;
    // BuildTree makes two levels only, so the direct children are all the nodes below a device.
    // The node itself already has its new state, and a change on a channel has no rows to pass it
    // to.
    for (int row = 0; row < item->rowCount(); ++row)
        if (item->child(row)->isCheckable())
            item->child(row)->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
    m_updating = false;
}

bool AttendanceNodeManager::PointOf(QStandardItem* item, Point& out) const
{
    // Leaving out nodes that were not set up protects their stored points: their boxes say nothing
    // about what is stored.
    if (!item->data(SetUpRole).toBool()) return false;
    const int64_t id = item->data(TreeNodeIdRole).toLongLong();
    const int kind = item->data(TreeNodeTypeRole).toInt();
    // A device of kind 1 maps to channel 0 of itself, for example device 12 to (12, 0). Other
    // device nodes give false, because their tick only serves to set the channels.
    if (kind == NodeDevice && m_devices->GetDeviceType(id) == kPointAsWhole) {
        out = Point{item, id, kWholeDevice};
        return true;
    }
    CorvLogic::ChannelInfo channel;
    if (kind == NodeChannel && m_devices->GetChannelInfo(id, channel) == 0) {
        out = Point{item, channel.deviceId, channel.number};
        return true;
    }
    return false;
}

// Lists each device followed by its channels, in tree order.
void AttendanceNodeManager::CollectNodes(std::vector<QStandardItem*>& out) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* device = m_model->item(row);
        out.push_back(device);
        for (int child = 0; child < device->rowCount(); ++child) out.push_back(device->child(child));
    }
}

bool AttendanceNodeManager::SaveAttendancePoints()
{
    if (!m_devices || !m_access) return false;
    std::vector<QStandardItem*> items;
    CollectNodes(items);
    QList<AttendancePointSaver::Node> nodes;
    for (QStandardItem* item : items) {
        Point point{};
        if (!PointOf(item, point)) continue;  // never set up: its stored point stays
        // Unchecked nodes are passed on too, because the saver must learn which points to remove
        // as well as which to add.
        nodes.append({item, point.deviceId, point.channel, item->checkState() == Qt::Checked});
    }
    const AttendancePointSaver saver(m_access, [](QStandardItem* item, bool checked) {
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    });
    // The limit is reported apart from the overall result, so one save can lead to two messages:
    // this one and the one from OnBtnOkClicked.
    const AttendancePointSaver::Result result = saver.Save(nodes, m_points);
    if (result.limitReached)
        emit SignalNotification(tr("The max num of attendance device is %1!").arg(kMaxPoints));
    return result.ok;
}

void AttendanceNodeManager::OnBtnOkClicked()
{
    const bool ok = SaveAttendancePoints();
    emit SignalNotification(ok ? tr("Successful") : tr("Update Failure!"));
    // The dialog closes as accepted whatever the save gave, so a caller of exec learns of a
    // failure from the message and not from the return value.
    accept();
}

void AttendanceNodeManager::OnBtnCancelClicked()
{
    reject();
}

void AttendanceNodeManager::OnNotification(QString strText)
{
    ATTCommon::AddTextNotification(strText);
}

void AttendanceNodeManager::CenterOnDesktop()
{
    // On a screen of 1920 by 1080 the dialog is placed at (1920 - 420) / 2 = 750 and (1080 - 500)
    // / 2 = 290.
    const QRect desktop = QApplication::desktop()->screenGeometry(this);
    setGeometry((desktop.width() - kWidth) / 2, (desktop.height() - kHeight) / 2, kWidth, kHeight);
}

}  // namespace Horalux
