#pragma once
// The device tree control: a tree view over the device tree model, with the filters that decide
// which devices and channels it lists and check boxes on its leaves. SignalChecked reports the
// user's clicks only; the control's own check changes are quiet.

#include <QList>
#include <QWidget>

#include "ACSGroupTreeModel.h"

class QStandardItem;
class QTreeView;
class QModelIndex;

namespace Horalux {

class GroupTreeCtrl : public QWidget {
    Q_OBJECT
public:
    explicit GroupTreeCtrl(QWidget* parent = nullptr);
    ~GroupTreeCtrl() override;

    void SetDeviceManager(CorvLogic::IDeviceManager* devices);
    void SetModel(ACSGroupTreeModel* model);
    void SetDragDropMode(int mode);
    void AddDeviceBlackList(int deviceType);
    void AddChannelWhiteList(int channelType);
    void AddDeviceWhiteList(int deviceType);
    void HideNodeEmap(bool hide);
    void EnableCheckBox(bool enable);

    // Clears the search text; the tree keeps its nodes.
    void ClearTextContent();
    void ExpandAllItem(QStandardItem* item);
    QStandardItem* GetItem(const QModelIndex& index) const;
    // Sets the item's check box without telling anyone.
    void UpdateSelectedState(QStandardItem* item, bool checked);
    void CheckItem(QStandardItem* item, bool checked);
    void GetAllCheckedItem(QList<QStandardItem*>& out) const;
    void GetAllUnCheckedItem(QList<QStandardItem*>& out) const;
    // The children of item that the tree lists (also while collapsed or hidden).
    void GetVisibleItem(QStandardItem* item, QList<QStandardItem*>& out) const;
    QTreeView* View() const { return m_view; }

signals:
    void SignalChecked(const QModelIndex& index, bool checked);

private:
    void Rebuild();
    void OnItemChanged(QStandardItem* item);
    void CollectChecked(QStandardItem* item, Qt::CheckState state, QList<QStandardItem*>& out) const;

    QTreeView* m_view;
    ACSGroupTreeModel* m_model = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    ACSGroupTreeModel::Filter m_filter;
    bool m_quiet = false;
};

}  // namespace Horalux
