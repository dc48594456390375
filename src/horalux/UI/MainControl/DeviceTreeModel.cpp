#include "DeviceTreeModel.h"

#include <algorithm>
#include <vector>

#include "CorvLogic/IDeviceManager.h"

namespace CorvModel {

namespace {
constexpr int kSortByType = 1;
constexpr int kNameRole = Qt::UserRole + 7;  // the name the host holds, for a refused rename
}  // namespace

DeviceTreeModel::DeviceTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent)
    : QStandardItemModel(parent), m_devices(devices), m_mode(mode)
{
    connect(this, &QStandardItemModel::itemChanged, this, &DeviceTreeModel::OnItemChanged);
}

DeviceTreeModel::~DeviceTreeModel() = default;

void DeviceTreeModel::Reload()
{
    m_building = true;
    clear();
    if (m_devices) Build();
    m_building = false;
}

QStandardItem* DeviceTreeModel::NewNode(const QString& name, int64_t id, int kind, int deviceKind,
                                        bool editable)
{
    auto* item = new QStandardItem(name);
    item->setData(qlonglong(id), kNodeIdRole);
    item->setData(kind, kNodeKindRole);
    item->setData(deviceKind, kDeviceKindRole);
    item->setData(name, kNameRole);
    item->setToolTip(name);  // the tree is narrow: a long name is elided there
    item->setEditable(editable);
    // Nodes move only when the host moves them: a drop would change the tree, not the host.
    item->setDragEnabled(false);
    item->setDropEnabled(false);
    return item;
}

QStandardItem* DeviceTreeModel::ChannelNode(int64_t channelId, int kind)
{
    CorvLogic::ChannelInfo channel;
    if (m_devices->GetChannelInfo(channelId, channel) != 0) return nullptr;
    return NewNode(QString::fromStdString(channel.name), channelId, kind,
                   m_devices->GetDeviceType(channel.deviceId), true);
}

void DeviceTreeModel::OnItemChanged(QStandardItem* item)
{
    if (m_building) return;
    const QString stored = item->data(kNameRole).toString();
    const QString name = item->text().trimmed();
    if (name == stored) return;
    m_building = true;
    if (!name.isEmpty() && Rename(item, name) == 0) {
        item->setData(name, kNameRole);
        item->setText(name);
        item->setToolTip(name);
    } else {
        item->setText(stored);
    }
    m_building = false;
}

void DeviceTreeModel::SortDevices(int sortType, int topKind)
{
    m_building = true;
    for (int row = 0; row < rowCount(); ++row) SortChildren(item(row), sortType, topKind);
    m_building = false;
}

void DeviceTreeModel::SortChildren(QStandardItem* parent, int sortType, int topKind)
{
    std::vector<QList<QStandardItem*>> devices;
    for (int row = parent->rowCount() - 1; row >= 0; --row) {
        if (parent->child(row)->data(kNodeKindRole).toInt() == DeviceNodeKind())
            devices.push_back(parent->takeRow(row));
        else
            SortChildren(parent->child(row), sortType, topKind);
    }
    auto key = [sortType, topKind](const QList<QStandardItem*>& row) {
        const int kind = row.first()->data(kDeviceKindRole).toInt();
        const int rank = sortType == kSortByType ? (kind == topKind ? -1 : kind) : 0;
        return std::make_pair(rank, row.first()->text().toLower());
    };
    std::stable_sort(
        devices.begin(), devices.end(),
        [&key](const QList<QStandardItem*>& a, const QList<QStandardItem*>& b) { return key(a) < key(b); });
    for (const QList<QStandardItem*>& row : devices) parent->appendRow(row);
}

}  // namespace CorvModel
