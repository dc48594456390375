#pragma once
// The host's department tree: one row per department under its parent, optionally with the
// department's direct persons as leaves. Rows carry TreeNodeIdRole (id) and TreeNodeTypeRole.
//
// Two kinds of tree (SetTreeType):
//  - plain (true): labels are the bare names; TreeNodeTypeRole is 0 on departments, 1 on persons.
//  - with person counts (false): department labels are "name(count)" with the count of
//    ACSUserDataManager::GetPersonDepSzie; TreeNodeTypeRole is the department's level.
// Every row is checkable; new rows take the default check state (SetDefaultCheck).

#include <QHash>
#include <QStandardItemModel>
#include <map>
#include <vector>

#include "CorvModel/PersonRecords.h"
#include "platform_models_export.h"

namespace CorvModel {

class ACSUserDataManager;

class PLATFORM_MODELS_EXPORT DepTreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit DepTreeModel(QObject* parent = nullptr);
    ~DepTreeModel() override;

    void SetUserManager(ACSUserDataManager* manager);
    ACSUserDataManager* UserManager() const { return m_manager; }
    // true: plain tree; false: tree with person counts and levels.
    void SetTreeType(bool plain);
    bool IsPlainTree() const { return m_plain; }
    // Person rows under their departments, from the next rebuild on.
    void EnablePersonShow(bool show);
    // Check state (Qt::CheckState as int) of rows built from now on.
    void SetDefaultCheck(int state);

    // Rebuilds every row from the data manager. keepChecks: rows that existed before keep their
    // check state (matched by kind and id); otherwise all rows take the default check state.
    void InitDepTree(bool keepChecks);
    // Person total of the tree (all persons of the host).
    int GetPersonSize() const;
    // The department's item, or null.
    QStandardItem* GetItem(ulong departmentId) const;
    bool GetDepInfo(ulong departmentId, _DepartmentnodeInfo& out) const;
    // True when the row of the source index is a department; out filled then.
    bool GetDepInfo(const QModelIndex& index, _DepartmentnodeInfo& out) const;
    // 0 rebuilds the whole tree (person rows and default check state as now set); a department id
    // rebuilds that department's person rows. Department labels are left to the caller.
    void RefreshDepNode(ulong departmentId);
    // Stores a new department under parent (0 = top level). The tree follows through the data
    // manager's SignalInsertDep.
    bool AddDep(ulong parentId, const QString& name);
    // Stores the new name; the row takes it at once.
    bool ModifyDep(ulong departmentId, const QString& name);
    // Removes the department from the host and, on success, its row.
    bool DelDep(ulong departmentId);

    // The row label of a department for this tree's kind.
    QString DepartmentLabel(uint32_t departmentId, const QString& name) const;

private:
    QStandardItem* BuildDepartmentRow(const _DepartmentnodeInfo& record);
    void AppendChildren(QStandardItem* parent, uint32_t departmentId,
                        const std::map<uint32_t, _DepartmentnodeInfo>& departments, int depth);
    void AppendPersons(QStandardItem* department, uint32_t departmentId);
    void RemovePersonRows(QStandardItem* department);
    void CollectChecks(QStandardItem* item, QHash<qint64, int>& departments,
                       QHash<qint64, int>& persons) const;
    Qt::CheckState CheckFor(const QHash<qint64, int>& saved, qint64 id) const;

    ACSUserDataManager* m_manager = nullptr;
    bool m_plain = true;
    bool m_showPersons = false;
    int m_defaultCheck = Qt::Unchecked;
    QHash<uint32_t, QStandardItem*> m_departmentItems;
    // Check states carried over a rebuild (InitDepTree(true)); empty otherwise.
    QHash<qint64, int> m_savedDepartmentChecks;
    QHash<qint64, int> m_savedPersonChecks;
};

}  // namespace CorvModel
