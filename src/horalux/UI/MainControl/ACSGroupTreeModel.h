#pragma once
// The host's group tree: groups (kind 1) as the host nests them, in each its devices (kind 2) and
// below each device its channels (kind 3). Groups and channels can be renamed in place.

#include "DeviceTreeModel.h"

namespace CorvModel {

class ACSGroupTreeModel : public DeviceTreeModel {
    Q_OBJECT
public:
    enum NodeKind { NodeGroup = 1, NodeDevice = 2, NodeChannel = 3 };
    ACSGroupTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent);

protected:
    void Build() override;
    int Rename(QStandardItem* item, const QString& name) override;
    int DeviceNodeKind() const override { return NodeDevice; }

private:
    void AddGroups(QStandardItem* parent, int64_t parentId, int depth);
};

}  // namespace CorvModel
