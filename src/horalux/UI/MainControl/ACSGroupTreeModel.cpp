#include "ACSGroupTreeModel.h"

#include <vector>

#include "CorvLogic/IDeviceManager.h"

namespace CorvModel {

namespace {
constexpr int kMaxDepth = 16;  // guards against a host that reports a cycle
}

ACSGroupTreeModel::ACSGroupTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent)
    : DeviceTreeModel(devices, mode, parent)
{
}

void ACSGroupTreeModel::Build()
{
    AddGroups(invisibleRootItem(), kTop, 0);
}

void ACSGroupTreeModel::AddGroups(QStandardItem* parent, int64_t parentId, int depth)
{
    std::vector<int64_t> groups;
    if (depth > kMaxDepth || Devices()->QueryGroupChild(parentId, groups) != 0) return;
    for (int64_t groupId : groups) {
        CorvLogic::GroupInfo group;
        if (Devices()->GetGroupInfo(groupId, group) != 0) continue;
        QStandardItem* node = NewNode(QString::fromStdString(group.name), groupId, NodeGroup, 0, true);
        parent->appendRow(node);
        AddGroups(node, groupId, depth + 1);
        for (int64_t deviceId : group.devices) {
            CorvLogic::DeviceInfo device;
            if (Devices()->GetDeviceInfo(deviceId, device) != 0) continue;
            QStandardItem* deviceNode =
                NewNode(QString::fromStdString(device.name), deviceId, NodeDevice, device.type, false);
            node->appendRow(deviceNode);
            for (int64_t channelId : device.channelIds)
                if (QStandardItem* channel = ChannelNode(channelId, NodeChannel))
                    deviceNode->appendRow(channel);
        }
    }
}

int ACSGroupTreeModel::Rename(QStandardItem* item, const QString& name)
{
    const int64_t id = item->data(kNodeIdRole).toLongLong();
    switch (item->data(kNodeKindRole).toInt()) {
        case NodeGroup:
            return Devices()->RenameGroup(id, name.toStdString());
        case NodeChannel:
            return Devices()->RenameChannel(id, name.toStdString());
        default:
            return -1;
    }
}

}  // namespace CorvModel
