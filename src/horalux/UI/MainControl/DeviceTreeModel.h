#pragma once
// The common part of the host's two device trees: items carry the host tree roles (1057 node id,
// 1058 node kind, 1059 device kind of the node's device), Reload rebuilds the tree from the device
// manager, and a name edited in place goes to the host (the node keeps its old name when the host
// refuses it). The group and the region tree say which nodes there are.

#include <QStandardItemModel>

namespace CorvLogic {
class IDeviceManager;
}

namespace CorvModel {

class ACSTreeModelExpand;

class DeviceTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    static constexpr int kNodeIdRole = 1057;
    static constexpr int kNodeKindRole = 1058;
    static constexpr int kDeviceKindRole = 1059;
    static constexpr int64_t kTop = -1;

    // mode: the host's tree mode (1: devices with their channels), kept for the host's sake.
    DeviceTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent);
    ~DeviceTreeModel() override;

    void SetExpandInterface(ACSTreeModelExpand* expand) { m_expand = expand; }
    ACSTreeModelExpand* ExpandInterface() const { return m_expand; }
    int Mode() const { return m_mode; }
    CorvLogic::IDeviceManager* Devices() const { return m_devices; }
    void Reload();
    // 1 by device kind (topKind first, then ascending kinds), 0 by name; within a kind by name.
    // Only device nodes move; groups keep the host's order.
    void SortDevices(int sortType, int topKind);

protected:
    virtual void Build() = 0;
    // Sends a name edited in place to the host; 0 when it took it.
    virtual int Rename(QStandardItem* item, const QString& name) = 0;
    virtual int DeviceNodeKind() const = 0;
    QStandardItem* NewNode(const QString& name, int64_t id, int kind, int deviceKind, bool editable);
    // Null when the host does not know the channel.
    QStandardItem* ChannelNode(int64_t channelId, int kind);

private:
    void OnItemChanged(QStandardItem* item);
    void SortChildren(QStandardItem* parent, int sortType, int topKind);

    CorvLogic::IDeviceManager* m_devices = nullptr;
    ACSTreeModelExpand* m_expand = nullptr;
    int m_mode = 0;
    bool m_building = false;
};

}  // namespace CorvModel
