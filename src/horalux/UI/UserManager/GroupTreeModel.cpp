#include "GroupTreeModel.h"

#include <vector>

#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/TreeItemRole.h"

namespace CorvModel {

GroupTreeModel::GroupTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent)
    : QStandardItemModel(parent), m_devices(devices), m_mode(mode)
{
}

GroupTreeModel::~GroupTreeModel() = default;

QStandardItem* GroupTreeModel::NewNode(const QString& name, int64_t id, int kind, int deviceKind)
{
    auto* item = new QStandardItem(name);
    item->setData(QVariant::fromValue<qlonglong>(id), TreeNodeIdRole);
    item->setData(kind, TreeNodeTypeRole);
    item->setData(deviceKind, TreeDeviceTypeRole);
    item->setData(Qt::Unchecked, kKeptCheckRole);
    return item;
}

void GroupTreeModel::Reload(const std::function<bool(int)>& deviceListed, bool withChannels,
                            const QSet<int>& channelKinds)
{
    clear();
    QStandardItem* group = NewNode(tr("All Devices"), 0, NodeGroup, 0);
    appendRow(group);
    std::vector<int64_t> ids;
    if (m_devices) m_devices->QueryDeviceID(ids);
    for (const int64_t id : ids) {
        CorvLogic::DeviceInfo info;
        if (m_devices->GetDeviceInfo(id, info) != 0 || (deviceListed && !deviceListed(info.type))) continue;
        QStandardItem* device = NewNode(QString::fromStdString(info.name), id, NodeDevice, info.type);
        device->setToolTip(device->text());  // the tree is narrow: long names are cut
        group->appendRow(device);
        if (withChannels && m_mode == kWithChannels) AddChannels(device, id, channelKinds);
    }
}

void GroupTreeModel::AddChannels(QStandardItem* deviceItem, int64_t deviceId, const QSet<int>& channelKinds)
{
    std::vector<int64_t> channels;
    m_devices->QueryChannelID(deviceId, channels);
    for (const int64_t channelId : channels) {
        CorvLogic::ChannelInfo channel;
        if (m_devices->GetChannelInfo(channelId, channel) != 0) continue;
        if (!channelKinds.isEmpty() && !channelKinds.contains(channel.type)) continue;
        deviceItem->appendRow(NewNode(QString::fromStdString(channel.name), channelId, NodeChannel,
                                      deviceItem->data(TreeDeviceTypeRole).toInt()));
    }
}

}  // namespace CorvModel
