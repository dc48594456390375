/*
 * Builds a checkable tree of departments, with their persons if enabled, from the manager's
 * records. The setters only store settings, so they take effect when rows are next built, by
 * InitDepTree for the whole tree or RefreshDepNode for one department's persons. m_departmentItems
 * maps a department id to its row and has to change together with the rows, since it holds plain
 * pointers to items the model owns. Check states survive a rebuild by passing through two saved
 * maps, which CheckFor reads while the new rows are made.
 */
#include "CorvModel/DepTreeModel.h"

#include <algorithm>

#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/TreeItemRole.h"

namespace CorvModel {

namespace {
constexpr int kPlainDepartmentNode = 0;
constexpr int kPlainPersonNode = 1;
// Departments hold at most five levels; deeper links (a broken store) are not followed.
constexpr int kMaxDepth = 5;

QString LevelName(const _DepartmentnodeInfo& record)
{
    // Level 3 reads strLevelName[2]. The clamp keeps a record with level 0 or 6 from indexing
    // outside the five names.
    const int level = std::clamp(record.iLevel, 1, 5);
    return record.strLevelName[level - 1];
}
}  // namespace

DepTreeModel::DepTreeModel(QObject* parent) : QStandardItemModel(parent) {}

DepTreeModel::~DepTreeModel() = default;

void DepTreeModel::SetUserManager(ACSUserDataManager* manager)
{
    m_manager = manager;
}

void DepTreeModel::SetTreeType(bool plain)
{
    m_plain = plain;
}

void DepTreeModel::EnablePersonShow(bool show)
{
    m_showPersons = show;
}

void DepTreeModel::SetDefaultCheck(int state)
{
    // Holds a Qt::CheckState value as an int; CheckFor uses it for ids that have no saved state.
    m_defaultCheck = state;
}

QString DepTreeModel::DepartmentLabel(uint32_t departmentId, const QString& name) const
{
    // The counted form is like "Sales(12)"; DepTreeProxyModel::BareName strips exactly this ending
    // before a search, so the two formats must change together.
    if (m_plain || !m_manager) return name;
    return QStringLiteral("%1(%2)").arg(name, QString::number(m_manager->GetPersonDepSzie(departmentId)));
}

void DepTreeModel::InitDepTree(bool keepChecks)
{
    m_savedDepartmentChecks.clear();
    m_savedPersonChecks.clear();
    // The states must be read before clear(), which deletes the items that carry them.
    if (keepChecks) {
        for (int row = 0; row < rowCount(); ++row)
            CollectChecks(item(row), m_savedDepartmentChecks, m_savedPersonChecks);
    }
    clear();
    // The pointers in the map are dangling once clear() has run.
    m_departmentItems.clear();
    if (!m_manager) return;
    std::map<uint32_t, _DepartmentnodeInfo> departments;
    m_manager->GetMapDepartmentInfo(departments);
    for (const auto& entry : departments) {
        // Only first-level departments start a branch; deeper ones get their row through the child
        // links in AppendChildren.
        if (entry.second.iLevel != 1) continue;
        QStandardItem* top = BuildDepartmentRow(entry.second);
        appendRow(top);
        AppendChildren(top, entry.first, departments, 1);
    }
    // The saved states serve this one build; left in place, they would override the default for
    // rows made later.
    m_savedDepartmentChecks.clear();
    m_savedPersonChecks.clear();
}

void DepTreeModel::AppendChildren(QStandardItem* parent, uint32_t departmentId,
                                  const std::map<uint32_t, _DepartmentnodeInfo>& departments, int depth)
{
    // Top rows come in with depth 1, so a row at depth 5 still gets its persons but no further
    // sub-departments.
    if (depth < kMaxDepth) {
        std::vector<uint32_t> children;
        m_manager->GetChildDepIDByDepID(departmentId, children);
        for (uint32_t child : children) {
            const auto found = departments.find(child);
            // Skips links to unknown departments and those that already have a row. This also ends
            // a circular link, because BuildDepartmentRow registers a row before its children are
            // visited.
            if (found == departments.end() || m_departmentItems.contains(child)) continue;
            QStandardItem* row = BuildDepartmentRow(found->second);
            parent->appendRow(row);
            AppendChildren(row, child, departments, depth + 1);
        }
    }
    if (m_showPersons) AppendPersons(parent, departmentId);
}

QStandardItem* DepTreeModel::BuildDepartmentRow(const _DepartmentnodeInfo& record)
{
    auto* row = new QStandardItem(DepartmentLabel(record.uDepartmentID, LevelName(record)));
    // Editable for the rename editor, which views open only on request (no edit triggers).
    row->setEditable(true);
    row->setCheckable(true);
    row->setCheckState(CheckFor(m_savedDepartmentChecks, record.uDepartmentID));
    row->setData(static_cast<qlonglong>(record.uDepartmentID), TreeNodeIdRole);
    // In the non-plain tree the type is the level, so a first-level department has type 1 just
    // like a person. TreeNodeIsPersonRole is what tells the two apart.
    row->setData(m_plain ? kPlainDepartmentNode : record.iLevel, TreeNodeTypeRole);
    row->setData(false, TreeNodeIsPersonRole);
    m_departmentItems.insert(record.uDepartmentID, row);
    return row;
}

void DepTreeModel::AppendPersons(QStandardItem* department, uint32_t departmentId)
{
    _PERSON filter;
    filter.uDepartmentID = departmentId;
    std::vector<_PERSON> persons;
    m_manager->QueryPersonInfoFromDBEx(filter, QUERY_PERSON_BY_DEPARTMENT, 0, persons);
    for (const _PERSON& person : persons) {
        auto* row = new QStandardItem(person.strName);
        row->setEditable(false);
        row->setCheckable(true);
        row->setCheckState(CheckFor(m_savedPersonChecks, person.uPersonCode));
        row->setData(static_cast<qlonglong>(person.uPersonCode), TreeNodeIdRole);
        row->setData(kPlainPersonNode, TreeNodeTypeRole);
        row->setData(true, TreeNodeIsPersonRole);
        department->appendRow(row);
    }
}

void DepTreeModel::RemovePersonRows(QStandardItem* department)
{
    // Runs from the last row up, since removing a row shifts the ones after it.
    for (int row = department->rowCount() - 1; row >= 0; --row) {
        if (department->child(row)->data(TreeNodeIsPersonRole).toBool()) department->removeRow(row);
    }
}

void DepTreeModel::CollectChecks(QStandardItem* item, QHash<qint64, int>& departments,
                                 QHash<qint64, int>& persons) const
{
    // Departments and persons are numbered separately, so department 7 and person 7 can both
    // exist; hence the two maps.
    const qint64 id = item->data(TreeNodeIdRole).toLongLong();
    if (item->data(TreeNodeIsPersonRole).toBool())
        persons.insert(id, item->checkState());
    else
        departments.insert(id, item->checkState());
    for (int row = 0; row < item->rowCount(); ++row) CollectChecks(item->child(row), departments, persons);
}

Qt::CheckState DepTreeModel::CheckFor(const QHash<qint64, int>& saved, qint64 id) const
{
    return static_cast<Qt::CheckState>(saved.value(id, m_defaultCheck));
}

int DepTreeModel::GetPersonSize() const
{
    return m_manager ? m_manager->GetAllPersonCount() : 0;
}

QStandardItem* DepTreeModel::GetItem(ulong departmentId) const
{
    return m_departmentItems.value(static_cast<uint32_t>(departmentId), nullptr);
}

bool DepTreeModel::GetDepInfo(ulong departmentId, _DepartmentnodeInfo& out) const
{
    return m_manager && m_manager->GetDepartmentByDepID(static_cast<uint32_t>(departmentId), out);
}

bool DepTreeModel::GetDepInfo(const QModelIndex& index, _DepartmentnodeInfo& out) const
{
    // An index of a proxy model is refused and must be mapped to this model first. Person rows are
    // refused because their id would be looked up as a department's.
    if (!index.isValid() || index.model() != this || index.data(TreeNodeIsPersonRole).toBool()) return false;
    return GetDepInfo(static_cast<ulong>(index.data(TreeNodeIdRole).toLongLong()), out);
}

void DepTreeModel::RefreshDepNode(ulong departmentId)
{
    if (departmentId == 0) {
        // A fresh build: the person rows and check states follow the current settings.
        InitDepTree(false);
        return;
    }
    QStandardItem* department = GetItem(departmentId);
    if (!department || !m_manager) return;
    QHash<qint64, int> unusedDepartments;
    // Only person rows are replaced here, so the department states are collected and dropped. This
    // has to happen before RemovePersonRows deletes the items.
    CollectChecks(department, unusedDepartments, m_savedPersonChecks);
    RemovePersonRows(department);
    if (m_showPersons) AppendPersons(department, static_cast<uint32_t>(departmentId));
    m_savedPersonChecks.clear();
}

bool DepTreeModel::AddDep(ulong parentId, const QString& name)
{
    // Only the store is changed here; no row is added to the tree.
    return m_manager && m_manager->AddDepartment(static_cast<uint32_t>(parentId), name) != 0;
}

bool DepTreeModel::ModifyDep(ulong departmentId, const QString& name)
{
    if (!m_manager || !m_manager->ModifyDepartment(static_cast<uint32_t>(departmentId), name)) return false;
    // The name comes without a count, so the label is put together again as in BuildDepartmentRow.
    if (QStandardItem* row = GetItem(departmentId))
        row->setText(DepartmentLabel(static_cast<uint32_t>(departmentId), name));
    return true;
}

bool DepTreeModel::DelDep(ulong departmentId)
{
    if (!m_manager || !m_manager->DeleteDepartment(static_cast<uint32_t>(departmentId))) return false;
    QStandardItem* row = GetItem(departmentId);
    // The store has already dropped the department, so a missing row still counts as success.
    if (!row) return true;
    // The row's sub-departments go with it.
    QList<QStandardItem*> pending{row};
    // Walks the whole subtree and drops each department from the map before removeRow deletes the
    // items; otherwise GetItem could return a deleted row.
    while (!pending.isEmpty()) {
        QStandardItem* current = pending.takeLast();
        if (!current->data(TreeNodeIsPersonRole).toBool())
            m_departmentItems.remove(static_cast<uint32_t>(current->data(TreeNodeIdRole).toLongLong()));
        for (int child = 0; child < current->rowCount(); ++child) pending.append(current->child(child));
    }
    const QModelIndex index = row->index();
    removeRow(index.row(), index.parent());
    return true;
}

}  // namespace CorvModel
