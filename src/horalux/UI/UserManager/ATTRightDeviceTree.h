#pragma once
// The device tree of the rights dialog: the host's devices under one group node, with optional
// check boxes. Nodes carry the host tree roles (1057 node id, 1058 node kind, 1059 device kind)
// and, in role 257, the check state the tree last accepted, so that a refused check can be put
// back. A black list of device kinds, when set, alone decides which devices are listed; otherwise
// the white list does.

#include <QModelIndex>
#include <QSet>
#include <QTreeView>
#include <cstdint>
#include <functional>
#include <set>

class QStandardItem;
class QStandardItemModel;
namespace CorvLogic {
class IDeviceManager;
}

namespace Horalux {

class ATTRightDeviceTree : public QTreeView {
    Q_OBJECT
public:
    static constexpr int kGroupNode = 1;
    static constexpr int kDeviceNode = 2;
    static constexpr int kChannelNode = 3;
    static constexpr int kKeptCheckRole = Qt::UserRole + 1;

    explicit ATTRightDeviceTree(QWidget* parent = nullptr);
    ~ATTRightDeviceTree() override;

    void SetDeviceManager(CorvLogic::IDeviceManager* devices);
    void SetDeviceBlackList(const QSet<int>& kinds);
    void SetDeviceWhiteList(const QSet<int>& kinds);
    void SetChannelWhiteList(const QSet<int>& kinds);
    void SetChannelNodesHidden(bool hidden);
    // Check boxes on or off; off also unchecks every node.
    void SetCheckable(bool checkable);
    // Rebuilds the nodes from the device manager.
    void Reload();

    // Hides exactly these devices (the set replaces the previous one).
    void HideNodeDevice(const std::set<int64_t>& deviceIds);
    QStandardItem* GetItem(const QModelIndex& index) const;
    // Checks or unchecks the checkable nodes of the item's subtree and keeps their states.
    void UpdateSelectedState(QStandardItem* item, bool check);
    // Every checked node, in tree order.
    QList<QStandardItem*> GetAllCheckedItem() const;
    QStandardItemModel* Model() const { return m_model; }

signals:
    // The operator changed a node's check box.
    void SignalChecked(const QModelIndex& index, bool checked);

private:
    void OnItemChanged(QStandardItem* item);
    bool Listed(int kind) const;
    void AddChannels(QStandardItem* deviceItem, int64_t deviceId);
    void ApplyHidden();
    void CollectChecked(QStandardItem* item, QList<QStandardItem*>& out) const;
    void ForEach(QStandardItem* item, const std::function<void(QStandardItem*)>& visit) const;

    QStandardItemModel* m_model = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    QSet<int> m_blackList;
    QSet<int> m_whiteList;
    QSet<int> m_channelWhiteList;
    bool m_channelsHidden = true;
    bool m_checkable = false;
    bool m_updating = false;
    std::set<int64_t> m_hidden;
};

}  // namespace Horalux
