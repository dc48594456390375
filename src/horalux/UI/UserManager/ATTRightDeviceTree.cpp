#include "ATTRightDeviceTree.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <functional>
#include <vector>

#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/TreeItemRole.h"

namespace Horalux {

namespace {
constexpr int kNodeIdRole = CorvModel::TreeNodeIdRole;
constexpr int kNodeKindRole = CorvModel::TreeNodeTypeRole;
constexpr int kDeviceKindRole = CorvModel::TreeDeviceTypeRole;
}  // namespace

ATTRightDeviceTree::ATTRightDeviceTree(QWidget* parent)
    : QTreeView(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_model, &QStandardItemModel::itemChanged, this, &ATTRightDeviceTree::OnItemChanged);
}

ATTRightDeviceTree::~ATTRightDeviceTree() = default;

void ATTRightDeviceTree::SetDeviceManager(CorvLogic::IDeviceManager* devices)
{
    m_devices = devices;
}
void ATTRightDeviceTree::SetDeviceBlackList(const QSet<int>& kinds)
{
    m_blackList = kinds;
}
void ATTRightDeviceTree::SetDeviceWhiteList(const QSet<int>& kinds)
{
    m_whiteList = kinds;
}
void ATTRightDeviceTree::SetChannelWhiteList(const QSet<int>& kinds)
{
    m_channelWhiteList = kinds;
}
void ATTRightDeviceTree::SetChannelNodesHidden(bool hidden)
{
    m_channelsHidden = hidden;
}

bool ATTRightDeviceTree::Listed(int kind) const
{
    if (!m_blackList.isEmpty()) return !m_blackList.contains(kind);
    return m_whiteList.isEmpty() || m_whiteList.contains(kind);
}

void ATTRightDeviceTree::Reload()
{
    m_updating = true;
    m_model->clear();
    auto* group = new QStandardItem(tr("All Devices"));
    group->setData(0, kNodeIdRole);
    group->setData(kGroupNode, kNodeKindRole);
    group->setData(0, kDeviceKindRole);
    group->setData(Qt::Unchecked, kKeptCheckRole);
    m_model->appendRow(group);
    std::vector<int64_t> ids;
    if (m_devices) m_devices->QueryDeviceID(ids);
    for (const int64_t id : ids) {
        CorvLogic::DeviceInfo info;
        if (m_devices->GetDeviceInfo(id, info) != 0 || !Listed(info.type)) continue;
        auto* device = new QStandardItem(QString::fromStdString(info.name));
        device->setToolTip(device->text());  // the tree is narrow: long names are cut
        device->setData(QVariant::fromValue<qlonglong>(id), kNodeIdRole);
        device->setData(kDeviceNode, kNodeKindRole);
        device->setData(info.type, kDeviceKindRole);
        device->setData(Qt::Unchecked, kKeptCheckRole);
        group->appendRow(device);
        if (!m_channelsHidden) AddChannels(device, id);
    }
    m_updating = false;
    SetCheckable(m_checkable);
    expandAll();
    ApplyHidden();
}

void ATTRightDeviceTree::AddChannels(QStandardItem* deviceItem, int64_t deviceId)
{
    std::vector<int64_t> channels;
    m_devices->QueryChannelID(deviceId, channels);
    for (const int64_t channelId : channels) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) != 0) continue;
        if (!m_channelWhiteList.isEmpty() && !m_channelWhiteList.contains(channel.type)) continue;
        auto* item = new QStandardItem(QString::fromStdString(channel.name));
        item->setData(QVariant::fromValue<qlonglong>(channelId), kNodeIdRole);
        item->setData(kChannelNode, kNodeKindRole);
        item->setData(deviceItem->data(kDeviceKindRole), kDeviceKindRole);
        item->setData(Qt::Unchecked, kKeptCheckRole);
        deviceItem->appendRow(item);
    }
}

void ATTRightDeviceTree::ForEach(QStandardItem* item, const std::function<void(QStandardItem*)>& visit) const
{
    visit(item);
    for (int row = 0; row < item->rowCount(); ++row) ForEach(item->child(row), visit);
}

void ATTRightDeviceTree::SetCheckable(bool checkable)
{
    m_checkable = checkable;
    m_updating = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        ForEach(m_model->item(row), [checkable](QStandardItem* item) {
            item->setCheckable(checkable);
            if (checkable)
                item->setCheckState(Qt::Unchecked);
            else
                item->setData(QVariant(), Qt::CheckStateRole);
            item->setData(Qt::Unchecked, kKeptCheckRole);
        });
    }
    m_updating = false;
}

void ATTRightDeviceTree::HideNodeDevice(const std::set<int64_t>& deviceIds)
{
    m_hidden = deviceIds;
    ApplyHidden();
}

void ATTRightDeviceTree::ApplyHidden()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* group = m_model->item(row);
        for (int child = 0; child < group->rowCount(); ++child) {
            const int64_t id = group->child(child)->data(kNodeIdRole).toLongLong();
            setRowHidden(child, group->index(), m_hidden.count(id) > 0);
        }
    }
}

QStandardItem* ATTRightDeviceTree::GetItem(const QModelIndex& index) const
{
    return m_model->itemFromIndex(index);
}

void ATTRightDeviceTree::UpdateSelectedState(QStandardItem* item, bool check)
{
    if (!item) return;
    m_updating = true;
    ForEach(item, [check](QStandardItem* node) {
        if (!node->isCheckable()) return;
        node->setCheckState(check ? Qt::Checked : Qt::Unchecked);
        node->setData(node->checkState(), kKeptCheckRole);
    });
    m_updating = false;
}

void ATTRightDeviceTree::CollectChecked(QStandardItem* item, QList<QStandardItem*>& out) const
{
    if (item->isCheckable() && item->checkState() == Qt::Checked) out.append(item);
    for (int row = 0; row < item->rowCount(); ++row) CollectChecked(item->child(row), out);
}

QList<QStandardItem*> ATTRightDeviceTree::GetAllCheckedItem() const
{
    QList<QStandardItem*> checked;
    for (int row = 0; row < m_model->rowCount(); ++row) CollectChecked(m_model->item(row), checked);
    return checked;
}

void ATTRightDeviceTree::OnItemChanged(QStandardItem* item)
{
    if (m_updating || !item || !item->isCheckable()) return;
    const int kept = item->data(kKeptCheckRole).toInt();
    if (item->checkState() == kept) return;
    emit SignalChecked(item->index(), item->checkState() == Qt::Checked);
}

}  // namespace Horalux
