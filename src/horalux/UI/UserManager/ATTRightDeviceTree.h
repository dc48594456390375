#pragma once
// The device tree of the rights dialog: shows the host's device tree model (GroupTreeModel) with
// optional check boxes. Nodes carry the host tree roles (1057 node id, 1058 node kind, 1059 device
// kind) and, in role 257, the check state the tree last accepted, so that a refused check can be
// put back. A black list of device kinds, when set, alone decides which devices are listed;
// otherwise the white list does.

#include <QModelIndex>
#include <QSet>
#include <QTreeView>
#include <cstdint>
#include <functional>
#include <set>

#include "GroupTreeModel.h"

class QStandardItem;

namespace Horalux {

class ATTRightDeviceTree : public QTreeView {
    Q_OBJECT
public:
    static constexpr int kGroupNode = CorvModel::GroupTreeModel::NodeGroup;
    static constexpr int kDeviceNode = CorvModel::GroupTreeModel::NodeDevice;
    static constexpr int kChannelNode = CorvModel::GroupTreeModel::NodeChannel;
    static constexpr int kKeptCheckRole = CorvModel::GroupTreeModel::kKeptCheckRole;

    explicit ATTRightDeviceTree(QWidget* parent = nullptr);
    ~ATTRightDeviceTree() override;

    // The model the tree shows and rebuilds (not owned; null: an empty tree).
    void SetModel(CorvModel::GroupTreeModel* model);
    void SetDeviceBlackList(const QSet<int>& kinds);
    void SetDeviceWhiteList(const QSet<int>& kinds);
    void SetChannelWhiteList(const QSet<int>& kinds);
    void SetChannelNodesHidden(bool hidden);
    // Check boxes on or off; off also unchecks every node.
    void SetCheckable(bool checkable);
    // Rebuilds the model's nodes from its device manager, by the tree's lists.
    void Reload();

    // Hides exactly these devices (the set replaces the previous one).
    void HideNodeDevice(const std::set<int64_t>& deviceIds);
    QStandardItem* GetItem(const QModelIndex& index) const;
    // Checks or unchecks the checkable nodes of the item's subtree and keeps their states.
    void UpdateSelectedState(QStandardItem* item, bool check);
    // Every checked node, in tree order.
    QList<QStandardItem*> GetAllCheckedItem() const;
    CorvModel::GroupTreeModel* Model() const { return m_model; }

signals:
    // The operator changed a node's check box.
    void SignalChecked(const QModelIndex& index, bool checked);

private:
    void OnItemChanged(QStandardItem* item);
    bool Listed(int kind) const;
    void ApplyHidden();
    void CollectChecked(QStandardItem* item, QList<QStandardItem*>& out) const;
    void ForEach(QStandardItem* item, const std::function<void(QStandardItem*)>& visit) const;

    CorvModel::GroupTreeModel* m_model = nullptr;
    QSet<int> m_blackList;
    QSet<int> m_whiteList;
    QSet<int> m_channelWhiteList;
    bool m_channelsHidden = true;
    bool m_checkable = false;
    bool m_updating = false;
    std::set<int64_t> m_hidden;
};

}  // namespace Horalux
