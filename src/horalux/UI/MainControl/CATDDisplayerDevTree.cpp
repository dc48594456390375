/*
 * Shows the attendance points as a tree and lets the links of one displayer be ticked on it.
 * LoadAttendancePoints builds the nodes, LoadLinks then ticks them for a register ID and opens or
 * closes the boxes, and CollectLinks reads the ticks back into a map. LoadLinks works on the nodes
 * that exist, so it must follow each rebuild of the tree. A user's click goes from OnItemChanged
 * through OnGroupTreeCheck, which passes the tick down with SetCheck and then lets ConstrainCheck
 * undo what is not allowed. m_updating keeps changes made by code out of that path.
 */
#include "CATDDisplayerDevTree.h"

#include <QMutexLocker>
#include <vector>

#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"
#include "Registry/CResourceRegistry.h"
#include "ui_CATDDisplayerDevTree.h"

namespace Horalux {

namespace {

constexpr int kWholeDevice = 0;        // channel number of a kind-1 device linked as a whole
constexpr int kChannelAttendance = 1;  // channel type that can be an attendance point
constexpr int kChannelCardReader = 6;  // channel type of a card reader
constexpr int kPointAsWhole = 1;       // device kind that is one attendance point
constexpr int kNoButtons = 0;
constexpr int kNoDialogFlags = 0;

bool IsListedKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 5;
}

// Kinds whose devices are looked at for hiding (0 included, as the host may report it).
bool IsExaminedKind(int kind)
{
    return kind == 0 || IsListedKind(kind);
}

}  // namespace

CATDDisplayerDevTree::CATDDisplayerDevTree(QWidget*)
    : RUZAR::KWCustomDialog(nullptr, kNoButtons, kNoDialogFlags), m_ui(new Ui::CATDDisplayerDevTree)
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Devices linked displayer"));
    m_model = new QStandardItemModel(this);
    m_ui->tvDevice->setModel(m_model);
    m_ui->tvDevice->setHeaderHidden(true);
    m_ui->tvDevice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This signal also reports changes made by code, so code that alters nodes already in the
    // model has to set m_updating around its work.
    connect(m_model, &QStandardItemModel::itemChanged, this, &CATDDisplayerDevTree::OnItemChanged);
}

CATDDisplayerDevTree::~CATDDisplayerDevTree()
{
    // The model is a child of this dialog and is destroyed by Qt.
    delete m_ui;
}

void CATDDisplayerDevTree::Init(CResourceRegistry* registry)
{
    // Without a registry the pointers stay as they were; the loading methods check them for null.
    if (!registry) return;
    m_devices = registry->GetDeviceManager();
    m_access = registry->GetAccessControl();
}

// The data is set before the item joins the model, so these calls raise no itemChanged. The device
// kind is kept on the node because ConstrainCheck reads it from there.
QStandardItem* CATDDisplayerDevTree::AddDeviceNode(int64_t deviceId, int kind)
{
    CorvLogic::DeviceInfo info;
    m_devices->GetDeviceInfo(deviceId, info);
    auto* item = new QStandardItem(QString::fromStdString(info.name));
    item->setData(QVariant::fromValue<qlonglong>(deviceId), TreeNodeIdRole);
    item->setData(NodeDevice, TreeNodeTypeRole);
    item->setData(kind, TreeDeviceTypeRole);
    item->setCheckable(false);
    m_model->appendRow(item);
    return item;
}

void CATDDisplayerDevTree::LoadAttendancePoints()
{
    // Clearing comes before the check, so a missing manager leaves an empty tree and not an old
    // one.
    m_model->clear();
    if (!m_devices || !m_access) return;
    std::vector<AttendancePointInfo> points;
    {
        // This block ends the first lock before the second is taken below. m_lock is not
        // recursive, so holding it across both would deadlock.
        QMutexLocker locker(&m_lock);
        m_points.clear();
        m_access->QueryAttendancePoint(points);
        for (const AttendancePointInfo& point : points) m_points[point.deviceId].insert(point.channel);
    }
    std::vector<int64_t> deviceIds;
    m_devices->QueryDeviceID(deviceIds);
    // The lock is held during the whole build because point is an iterator into m_points.
    QMutexLocker locker(&m_lock);
    m_updating = true;
    for (int64_t deviceId : deviceIds) {
        const int kind = m_devices->GetDeviceType(deviceId);
        // Only the listed kinds are shown, and of them only attendance points.
        if (!IsExaminedKind(kind) || !IsListedKind(kind)) continue;
        const auto point = m_points.find(deviceId);
        // With points {7: {0}, 9: {1, 2}}, devices 7 and 9 get a node if their kind is listed, and
        // other devices are skipped.
        if (point == m_points.end()) continue;
        QStandardItem* device = AddDeviceNode(deviceId, kind);
        // A device of this kind is linked as a whole, so no channel nodes are added below it.
        if (kind == kPointAsWhole) continue;
        std::vector<int64_t> channelIds;
        m_devices->QueryChannelID(deviceId, channelIds);
        for (int64_t channelId : channelIds) {
            CorvLogic::ChannelInfo channel;
            if (m_devices->GetChannelInfo(channelId, channel) != 0 || channel.type != kChannelAttendance ||
                point->second.count(channel.number) == 0)
                continue;
            auto* item = new QStandardItem(QString::fromStdString(channel.name));
            item->setData(QVariant::fromValue<qlonglong>(channelId), TreeNodeIdRole);
            item->setData(NodeChannel, TreeNodeTypeRole);
            // The channel node carries the kind of its device, so ConstrainCheck can test both
            // sorts of node in the same way.
            item->setData(kind, TreeDeviceTypeRole);
            item->setCheckable(false);
            device->appendRow(item);
        }
    }
    m_updating = false;
}

void CATDDisplayerDevTree::LoadLinks(const std::string& registerId, bool editable)
{
    // Cleared first, so that no link of the displayer shown before is left when the ID is empty.
    m_links.clear();
    if (m_access && !registerId.empty()) m_access->QueryDisplayerDevice(registerId, m_links);
    ApplyLinkStateAll(editable);
}

void CATDDisplayerDevTree::ApplyLinkStateAll(bool editable)
{
    // Without the flag each setCheckState below would reach OnGroupTreeCheck. The flag is a plain
    // bool and not a counter, so such sections must not be nested: the inner one would switch it
    // off too early.
    m_updating = true;
    for (int row = 0; row < m_model->rowCount(); ++row) ApplyLinkState(m_model->item(row), editable);
    m_ui->tvDevice->expandAll();
    m_updating = false;
}

// Records the stored tick beside the visible one, so that Reset can return to it after a click
// that is not allowed.
void CATDDisplayerDevTree::ApplySavedState(QStandardItem* item, Qt::CheckState state, bool editable)
{
    item->setCheckState(state);
    item->setData(static_cast<int>(state), LinkSavedStateRole);
    item->setData(editable, LinkEditableRole);
}

// Sets tick, saved state and box of a node from m_links, then does the same for its children.
// Channels follow their own link whether online or not. A kind-1 device is compared with channel
// 0, while an online device of another listed kind gets only the editable mark. A device that has
// children gets no box of its own, as its links are ticked on the channels.
void CATDDisplayerDevTree::ApplyLinkState(QStandardItem* item, bool editable)
{
    if (!item || !m_devices) return;
    const int64_t nodeId = item->data(TreeNodeIdRole).toLongLong();
    const int nodeKind = item->data(TreeNodeTypeRole).toInt();
    if (nodeKind == NodeChannel) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(nodeId, channel) == 0)
            ApplySavedState(item, IsLinked(channel.deviceId, channel.number) ? Qt::Checked : Qt::Unchecked,
                            editable);
    } else if (nodeKind == NodeDevice) {
        const int kind = m_devices->GetDeviceType(nodeId);
        if (m_devices->IsDeviceOnline(nodeId)) {
            if (kind == kPointAsWhole)
                ApplySavedState(item, IsLinked(nodeId, kWholeDevice) ? Qt::Checked : Qt::Unchecked, editable);
            else if (IsListedKind(kind))
                item->setData(editable, LinkEditableRole);
        } else if (OfflineDeviceLinked(nodeId)) {
            ApplySavedState(item, Qt::Checked, editable);
        } else if (kind == kPointAsWhole) {
            // Not linked to this displayer: no tick may stay from the one shown before.
            ApplySavedState(item, Qt::Unchecked, editable);
        }
    }
    // Checkable exactly while the links are edited and the device is online, so that a later edit
    // finds the boxes again.
    item->setCheckable(editable && IsNodeDeviceOnline(nodeId, nodeKind) && nodeKind != NodeGroup &&
                       !(nodeKind == NodeDevice && item->hasChildren()));
    for (int row = 0; row < item->rowCount(); ++row) ApplyLinkState(item->child(row), editable);
}

// An offline device shows as linked only when its one attendance channel is number 0 and linked,
// and it has no card reader.
bool CATDDisplayerDevTree::OfflineDeviceLinked(int64_t deviceId)
{
    std::vector<int64_t> channelIds;
    m_devices->QueryChannelID(deviceId, channelIds);
    // Serves as the result and as a sign that an attendance channel was already seen: a second one
    // makes the answer false.
    bool linkedWhole = false;
    for (int64_t channelId : channelIds) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) != 0) continue;
        if (channel.type == kChannelCardReader) return false;
        if (channel.type != kChannelAttendance) continue;
        if (linkedWhole || channel.number != kWholeDevice || !IsLinked(deviceId, channel.number))
            return false;
        linkedWhole = true;
    }
    return linkedWhole;
}

bool CATDDisplayerDevTree::IsLinked(int64_t deviceId, int32_t channel) const
{
    const auto it = m_links.find(deviceId);
    return it != m_links.end() && it->second.count(channel) > 0;
}

// A channel takes the state of its device and counts as offline if it cannot be read. Nodes that
// are neither channel nor device give true.
bool CATDDisplayerDevTree::IsNodeDeviceOnline(int64_t nodeId, int nodeKind) const
{
    if (!m_devices) return false;
    if (nodeKind == NodeChannel) {
        CorvLogic::ChannelInfo channel;
        return m_devices->GetChannelInfo(nodeId, channel) == 0 && m_devices->IsDeviceOnline(channel.deviceId);
    }
    if (nodeKind == NodeDevice) return m_devices->IsDeviceOnline(nodeId);
    return true;
}

void CATDDisplayerDevTree::OnItemChanged(QStandardItem* item)
{
    // Nodes without a box are ignored, because a change of their data cannot be a user's tick.
    if (m_updating || !item || !item->isCheckable()) return;
    OnGroupTreeCheck(item->index(), item->checkState() == Qt::Checked);
}

void CATDDisplayerDevTree::OnGroupTreeCheck(QModelIndex iIndex, bool bCheck)
{
    QStandardItem* item = m_model->itemFromIndex(iIndex);
    if (!item) return;
    m_updating = true;
    // The tick is first passed down without any test; ConstrainCheck then puts back the nodes that
    // may not change. Swapping the two would let the forbidden ticks stand.
    SetCheck(item, bCheck ? Qt::Checked : Qt::Unchecked, true);
    ConstrainCheck(item);
    m_updating = false;
}

// A check given to a node reaches every node below it.
void CATDDisplayerDevTree::SetCheck(QStandardItem* item, Qt::CheckState state, bool cascade)
{
    item->setCheckState(state);
    if (!cascade) return;
    for (int row = 0; row < item->rowCount(); ++row) SetCheck(item->child(row), state, true);
}

void CATDDisplayerDevTree::Reset(QStandardItem* item)
{
    // A node that never got a saved state has no value here; it converts to 0, which is
    // Qt::Unchecked. The box is closed as well and opens again only with a later LoadLinks.
    item->setCheckState(static_cast<Qt::CheckState>(item->data(LinkSavedStateRole).toInt()));
    item->setCheckable(false);
}

void CATDDisplayerDevTree::ConstrainCheck(QStandardItem* item)
{
    if (!item) return;
    const int64_t nodeId = item->data(TreeNodeIdRole).toLongLong();
    const int nodeKind = item->data(TreeNodeTypeRole).toInt();
    const int deviceKind = item->data(TreeDeviceTypeRole).toInt();
    if (nodeKind == NodeDevice && !IsExaminedKind(deviceKind)) {
        Reset(item);
        return;
    }
    // The online state is asked for again at each click, since a device may have gone offline
    // after its box was opened.
    if (!IsNodeDeviceOnline(nodeId, nodeKind)) {
        Reset(item);
        return;
    }
    // A node that was never given the editable mark reads as false and is reset too.
    if (IsListedKind(deviceKind) && !item->data(LinkEditableRole).toBool()) Reset(item);
    for (int row = 0; row < item->rowCount(); ++row) ConstrainCheck(item->child(row));
}

void CATDDisplayerDevTree::CollectLinks(DisplayerDeviceMap& out) const
{
    out.clear();
    if (!m_devices) return;
    std::vector<QStandardItem*> pending;
    // Rows are pushed last to first because the vector is popped from its end: rows 0, 1, 2 go in
    // as 2, 1, 0 and come out as 0, 1, 2.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) pending.push_back(m_model->item(row));
    // Depth first, in the order the tree shows the nodes.
    while (!pending.empty()) {
        QStandardItem* item = pending.back();
        pending.pop_back();
        for (int row = item->rowCount() - 1; row >= 0; --row) pending.push_back(item->child(row));
        // Only the tick counts, not whether there is a box. A linked channel of an offline device
        // keeps its tick without a box, so its link is collected and survives the save.
        if (item->checkState() != Qt::Checked) continue;
        const int64_t nodeId = item->data(TreeNodeIdRole).toLongLong();
        const int nodeKind = item->data(TreeNodeTypeRole).toInt();
        if (nodeKind == NodeChannel) {
            CorvLogic::ChannelInfo channel;
            if (m_devices->GetChannelInfo(nodeId, channel) == 0) out[channel.deviceId].insert(channel.number);
        } else if (nodeKind == NodeDevice && m_devices->GetDeviceType(nodeId) == kPointAsWhole &&
                   out.count(nodeId) == 0) {
            // A kind-1 device is written as channel 0. Ticking such a device 7 and channels 1 and
            // 2 of device 9 gives {7: {0}, 9: {1, 2}}.
            out[nodeId] = {kWholeDevice};
        }
    }
}

void CATDDisplayerDevTree::ClearSearchText() {}

}  // namespace Horalux
