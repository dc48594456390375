#include "ACSGroupTreeModel.h"

#include <vector>

#include "CorvLogic/IDeviceManager.h"

namespace Horalux {

ACSGroupTreeModel::ACSGroupTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent)
    : QStandardItemModel(parent), m_devices(devices), m_mode(mode)
{
}

void ACSGroupTreeModel::Reload(const Filter& filter)
{
    clear();
    auto* group = new QStandardItem(tr("All Devices"));
    group->setData(qint64(0), kNodeIdRole);
    group->setData(int(NodeGroup), kNodeKindRole);
    group->setEditable(false);
    appendRow(group);
    if (!m_devices) return;
    std::vector<int64_t> ids;
    m_devices->QueryDeviceID(ids);
    for (int64_t id : ids)
        if (QStandardItem* device = DeviceNode(id, filter)) group->appendRow(device);
}

QStandardItem* ACSGroupTreeModel::DeviceNode(int64_t id, const Filter& filter)
{
    CorvLogic::DeviceInfo info;
    if (m_devices->GetDeviceInfo(id, info) != 0 || filter.deviceBlackList.count(info.type)) return nullptr;
    auto* device = new QStandardItem(QString::fromStdString(info.name));
    device->setData(qint64(id), kNodeIdRole);
    device->setData(int(NodeDevice), kNodeKindRole);
    device->setEditable(false);
    if (filter.deviceWhiteList.count(info.type)) {
        std::vector<int64_t> channels;
        m_devices->QueryChannelID(id, channels);
        for (int64_t channelId : channels) {
            CorvLogic::ChannelInfo channel;
            if (m_devices->GetChannelInfo(channelId, channel) != 0 ||
                !filter.channelWhiteList.count(channel.type))
                continue;
            auto* node = new QStandardItem(tr("Channel %1").arg(channel.number));
            node->setData(qint64(channelId), kNodeIdRole);
            node->setData(int(NodeChannel), kNodeKindRole);
            node->setEditable(false);
            node->setCheckable(filter.checkBoxes);
            device->appendRow(node);
        }
    }
    device->setCheckable(filter.checkBoxes && device->rowCount() == 0);
    return device;
}

}  // namespace Horalux
