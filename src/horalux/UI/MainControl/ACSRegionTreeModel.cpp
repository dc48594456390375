#include "ACSRegionTreeModel.h"

#include <vector>

#include "CorvLogic/IDeviceManager.h"

namespace CorvModel {

namespace {
constexpr int kMaxDepth = 16;  // guards against a host that reports a cycle
}

ACSRegionTreeModel::ACSRegionTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent)
    : DeviceTreeModel(devices, mode, parent)
{
}

void ACSRegionTreeModel::Build()
{
    AddRegions(invisibleRootItem(), kTop, 0);
}

void ACSRegionTreeModel::AddRegions(QStandardItem* parent, int64_t parentId, int depth)
{
    std::vector<int64_t> regions;
    if (depth > kMaxDepth || Devices()->QueryRegionChild(parentId, regions) != 0) return;
    for (int64_t regionId : regions) {
        CorvLogic::GroupInfo region;
        if (Devices()->GetRegionInfo(regionId, region) != 0) continue;
        QStandardItem* node = NewNode(QString::fromStdString(region.name), regionId, NodeRegion, 0, true);
        parent->appendRow(node);
        AddRegions(node, regionId, depth + 1);
        for (int64_t channelId : region.channels)
            if (QStandardItem* channel = ChannelNode(channelId, NodeChannel)) node->appendRow(channel);
    }
}

int ACSRegionTreeModel::Rename(QStandardItem* item, const QString& name)
{
    const int64_t id = item->data(kNodeIdRole).toLongLong();
    switch (item->data(kNodeKindRole).toInt()) {
        case NodeRegion:
            return Devices()->RenameRegion(id, name.toStdString());
        case NodeChannel:
            return Devices()->RenameChannel(id, name.toStdString());
        default:
            return -1;
    }
}

}  // namespace CorvModel
