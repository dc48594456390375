#pragma once
// The common part of the host's two device tree controls: a tree view over a device tree model
// with the filters that decide which devices and channels show.
//
// Device kinds: while a black list is set it alone decides (every kind not on it shows); without
// one, a white list, when set, names the kinds that show. HideNodeDevice and HideNodeChannel hide
// the nodes of those ids, each replacing the set given before. Check boxes, when enabled, cascade:
// a node's check reaches every node below it, and a parent shows whether all, some or none of its
// children are checked. SignalClicked carries the mouse button (1 left, 2 right) and an invalid
// index for a click on the empty area.

#include <QModelIndex>
#include <QSet>
#include <QWidget>
#include <set>

class QStandardItem;
class QTreeView;

namespace CorvLogic {
class IDeviceManager;
}
namespace CorvModel {
class DeviceTreeModel;
}

namespace CorvComponent {

class DeviceTreeCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSortByName = 0;
    static constexpr int kSortByType = 1;

    explicit DeviceTreeCtrl(QWidget* parent = nullptr);
    ~DeviceTreeCtrl() override;

    void SetDeviceManager(CorvLogic::IDeviceManager* devices) { m_devices = devices; }
    void SetModel(CorvModel::DeviceTreeModel* model);
    CorvModel::DeviceTreeModel* GetModel() const { return m_model; }
    void SetDragDropMode(int mode);
    void AddDeviceWhiteList(int deviceKind);
    void AddDeviceBlackList(int deviceKind);
    void SetSortType(int sortType);
    void SetTopDevice(int deviceKind);
    // The trees of this host hold no map nodes; the switch is kept for callers.
    void HideNodeEmap(bool hide) { m_hideMaps = hide; }
    void HideNodeDevice(const QSet<qint64>& deviceIds);
    void HideNodeChannel(const QSet<qint64>& channelIds);
    void EnableCheckBox(bool enable);

    // Rebuilds the model from the host and applies sorting and filters again.
    void Refresh();
    QStandardItem* GetItem(const QModelIndex& index) const;
    // The children of the node that show (the top nodes for an invalid index).
    void GetVisibleItem(const QModelIndex& index, QList<QStandardItem*>& out) const;
    // The node and every node above it show.
    bool IsShown(const QStandardItem* item) const;
    // Starts the in-place rename of the node.
    void EditItem(const QModelIndex& index);
    void CheckItem(QStandardItem* item, bool checked);
    QTreeView* View() const { return m_view; }

signals:
    void SignalClicked(QModelIndex index, int mouseButton);
    void SignalDblClicked(QModelIndex index);
    void SignalChecked(QModelIndex index, bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The node kinds of the model: device nodes and channel nodes (0 when the tree has none).
    virtual int DeviceNodeKind() const = 0;
    virtual int ChannelNodeKind() const = 0;

private:
    bool KindShows(int deviceKind) const;
    bool NodeShows(const QStandardItem* item) const;
    void ApplyFilters();
    void ApplyFilters(QStandardItem* parent);
    void ApplyCheckBoxes(QStandardItem* parent);
    void OnItemChanged(QStandardItem* item);
    void CascadeDown(QStandardItem* item, Qt::CheckState state);
    void UpdateParents(QStandardItem* item);

    QTreeView* m_view = nullptr;
    CorvModel::DeviceTreeModel* m_model = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    std::set<int> m_whiteList;
    std::set<int> m_blackList;
    QSet<qint64> m_hiddenDevices;
    QSet<qint64> m_hiddenChannels;
    int m_sortType = kSortByName;
    int m_topDevice = 0;
    bool m_hideMaps = false;
    bool m_checkBoxes = false;
    bool m_cascading = false;
};

}  // namespace CorvComponent
