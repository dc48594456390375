#pragma once
// The host's region tree: regions (kind 1) as the host nests them and in each its channels (kind 2).
// Regions and channels can be renamed in place.

#include "DeviceTreeModel.h"

namespace CorvModel {

class ACSRegionTreeModel : public DeviceTreeModel {
    Q_OBJECT
public:
    enum NodeKind { NodeRegion = 1, NodeChannel = 2 };
    ACSRegionTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent);

protected:
    void Build() override;
    int Rename(QStandardItem* item, const QString& name) override;
    int DeviceNodeKind() const override { return NodeChannel; }

private:
    void AddRegions(QStandardItem* parent, int64_t parentId, int depth);
};

}  // namespace CorvModel
