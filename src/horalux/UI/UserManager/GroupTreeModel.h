#pragma once
// The host's device tree of the rights dialog: one group node ("All Devices") holding the devices
// that a filter lists and, in mode 1, below each device its channels of the listed kinds. Nodes
// carry the host tree roles (1057 node id, 1058 node kind, 1059 device kind of the node's device)
// and, in role 257, the check state the tree last accepted.

#include <QSet>
#include <QStandardItemModel>
#include <cstdint>
#include <functional>

namespace CorvLogic {
class IDeviceManager;
}

namespace CorvModel {

class GroupTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum NodeKind { NodeGroup = 1, NodeDevice = 2, NodeChannel = 3 };
    static constexpr int kKeptCheckRole = Qt::UserRole + 1;
    static constexpr int kWithChannels = 1;

    // mode 1: devices with their channels; any other mode: devices alone.
    GroupTreeModel(CorvLogic::IDeviceManager* devices, int mode, QObject* parent);
    ~GroupTreeModel() override;

    CorvLogic::IDeviceManager* Devices() const { return m_devices; }
    // Rebuilds the nodes: the devices whose kind deviceListed accepts and, with channels on and
    // in mode 1, their channels whose kind is in channelKinds (empty: every kind).
    void Reload(const std::function<bool(int deviceKind)>& deviceListed, bool withChannels,
                const QSet<int>& channelKinds);

private:
    void AddChannels(QStandardItem* deviceItem, int64_t deviceId, const QSet<int>& channelKinds);
    static QStandardItem* NewNode(const QString& name, int64_t id, int kind, int deviceKind);

    CorvLogic::IDeviceManager* m_devices = nullptr;
    int m_mode = kWithChannels;
};

}  // namespace CorvModel
