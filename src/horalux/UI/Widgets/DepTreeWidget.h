#pragma once
// The department tree the filtering pages embed: the host's department hierarchy behind a search
// filter, optional tri-state check boxes, optional person counts ("name(count)", the person
// manager's tree of type 0), and a context menu to add, rename and delete departments. It keeps
// no department data: the data manager's change signals make it reload.

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QTreeView>
#include <QWidget>

#include "CorvModel/PersonRecords.h"

class QStandardItem;

namespace CorvModel {
class ACSUserDataManager;
class DepTreeModel;
class DepTreeProxyModel;
}  // namespace CorvModel

namespace Lumenkit {
class VNAddGroup;
}

namespace Ui {
class DepTreeWidget;
}

namespace Horalux {

class TreeItemDelegate;

class DepTreeWidget : public QWidget {
    Q_OBJECT
public:
    enum TreeType { TreeWithCounts = 0, PlainTree = 1 };

    explicit DepTreeWidget(QWidget* parent = nullptr);
    ~DepTreeWidget() override;

    void Init(CorvModel::ACSUserDataManager* manager, int treeType);
    void SetCheckable(bool checkable);
    void EnablePersonShow(bool show);
    void SetCheckCascade(bool cascade);
    void SetDefaultCheck(int checkState);
    // Rows the filter shows, depth-first, parents first, checked (or unchecked) ones.
    void GetCheckedItems(QList<QStandardItem*>& out) const;
    void GetUncheckedItems(QList<QStandardItem*>& out) const;
    uint32_t GetCurrentDepId();
    QString GetCurrentDepartmentPath();
    void ResetCurrentIndex();

    // The row-menu actions (also reachable without the menu).
    void EditName(QStandardItem* item);
    void DeleteDepartment(QStandardItem* item);
    // "Add Department" on empty space: the name dialog for a department at the top.
    void AddTopLevelDepartment();

    CorvModel::DepTreeModel* TreeModel() const { return m_treeModel; }
    CorvModel::DepTreeProxyModel* FilterModel() const { return m_filterModel; }
    TreeItemDelegate* Delegate() const { return m_delegate; }
    QTreeView* View() const;
    Lumenkit::VNAddGroup* NameDialog() const { return m_nameDialog; }
    const CorvModel::_DepartmentnodeInfo& CurrentDepartment() const { return m_currentDepartment; }

    // Right-click menus are offered only when set; pages write it before Init.
    bool m_bEditing = true;
    // The search bar shows on every reload when set; pages write it before Init.
    bool m_bSearchBar = true;

signals:
    void sgnClickDepItem(ulong uDepID);
    void sgnUpdateDep(CorvModel::Department_NodeInfo_t before, CorvModel::Department_NodeInfo_t after);
    void sgnDoubleClickDepItem(QString strCurDep);
    void SignalUpdatePersonSize(ulong iPersonSize);
    void SignalClicked(QModelIndex iIndex, int iMouseButton);
    void SignalDblClicked(QModelIndex iIndex);
    // A check box was ticked or unticked by the user: emitted after the check states below and
    // above the row have changed. iIndex is the row of the view (filter model).
    void SignalChecked(QModelIndex iIndex, bool bCheck);

public slots:
    void OnAddDepartment(QStandardItem* pClickItem);
    void OnNewDepartment(qlonglong iParentID, QString strName);
    void OnSaveAndNewDepartment(qlonglong iUniqueID, QString strName);
    void OnClickDepartmentTreeSeartchBtn(QString& strKeyword);
    void OnClickClearTreeSeartchBtn();
    void OnClicked(QModelIndex iIndex, int iMouseButton);
    void OnChecked(QModelIndex iIndex, bool bChecked);
    void OnItemExpanded(QStandardItem* item);
    void OnEditingFinished(QModelIndex iIndex, QString strNewText, QString strOldText);
    void OnAddDep(ulong uDepID);
    void OnModifyDep(ulong uDepID);
    void OnRemoveDep(ulong uDepID);
    void OnDepPersonChange(ulong uDepID);
    void AddTextNotification(QString strMsg);

protected:
    // The cursor's x in the widget when a click arrives.
    virtual int ClickX() const;
    // Notes the current row before the view moves it on a press.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reload(bool keepCurrent);
    void ReloadKeepingExpansion(ulong changedId);
    void ConnectManager();
    void DisconnectManager();
    QStandardItem* SourceItem(const QModelIndex& proxyIndex) const;
    QModelIndex ProxyIndex(const QStandardItem* item) const;
    void ExpandCompany();
    bool InCheckZone(int nodeValue, int x) const;
    int RowLevel(const QStandardItem* item) const;
    void ShowRowMenu(QStandardItem* item);
    void ShowEmptySpaceMenu();
    void AddDepartmentNamed(qlonglong parentId, const QString& name);
    bool ChildNameExists(QStandardItem* parent, const QString& name, const QStandardItem* except) const;
    bool FirstLevelNameExists(const QString& name) const;
    // Splits a row label into the bare name and its person count (type 0 only).
    void SplitText(const QString& text, QString& name, int& count) const;
    // Gives the row its label for name; returns the count shown (0 in type 1).
    int Relabel(QStandardItem* item, const QString& name);
    void RelabelSubtree(QStandardItem* item);
    void Cascade(QStandardItem* item, Qt::CheckState state, bool stopAtLeaves);
    void CascadeDown(QStandardItem* item, Qt::CheckState state);
    void RecomputeAncestors(QStandardItem* item);
    void CollectItems(const QModelIndex& parent, Qt::CheckState state, QList<QStandardItem*>& out) const;
    int NodeValue(const QStandardItem* item) const;
    qlonglong NodeId(const QStandardItem* item) const;

    Ui::DepTreeWidget* ui;
    CorvModel::DepTreeModel* m_treeModel;
    CorvModel::DepTreeProxyModel* m_filterModel;
    TreeItemDelegate* m_delegate;
    bool m_topLevelAdd = false;
    CorvModel::_DepartmentnodeInfo m_currentDepartment;
    Lumenkit::VNAddGroup* m_nameDialog;
    // Guarded: the host's manager may go first at the host's exit.
    QPointer<CorvModel::ACSUserDataManager> m_manager;
    bool m_skipNextClick = false;
    // The current row when the last press arrived: a press on a check box leaves it current.
    QPersistentModelIndex m_currentBeforePress;
    int32_t m_totalPersons = 0;
    int32_t m_treeType = PlainTree;
    bool m_checkCascade = true;
};

}  // namespace Horalux
