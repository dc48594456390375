// StoreUserDataManager: departments and the company.
#include <sqlite3.h>

#include <QMetaObject>
#include <limits>

#include "store/HostStore.h"
#include "store/SqlStatement.h"
#include "store/StoreUserDataManager.h"

namespace HoraluxHost {

using CorvModel::_DepartmentnodeInfo;

bool StoreUserDataManager::LoadDepartments(std::map<uint32_t, Department>& all)
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(),
                   "SELECT DEPT_ID, PARENT_ID, DEPT_NAME, DEPT_LEVEL FROM ACM_department");
    while (s.Next()) {
        Department d;
        d.id = static_cast<uint32_t>(s.Int(0));
        d.parentId = static_cast<uint32_t>(s.Int(1));
        d.name = s.QText(2);
        d.level = static_cast<int>(s.Int(3));
        all.emplace(d.id, d);
    }
    // The loop ends the same way after the last row and after a read error; only this tells a
    // partial map from a full one.
    return reader.Succeeded();
}

// Climbs from the department to the top through the parent ids, then turns the names round so that
// the top comes first. With 7 below 3 below 1, the path is 7, 3, 1: the level is 3 and
// strLevelName[0] is the name of department 1. The length limit keeps to the five levels and ends
// the walk if parents form a ring. An unknown id gives level 0.
_DepartmentnodeInfo StoreUserDataManager::NodeInfo(const std::map<uint32_t, Department>& all,
                                                   uint32_t id) const
{
    _DepartmentnodeInfo info;
    info.uDepartmentID = id;
    std::vector<const Department*> path;
    for (auto it = all.find(id); it != all.end() && path.size() < kMaxLevels;
         it = all.find(it->second.parentId))
        path.push_back(&it->second);
    info.iLevel = static_cast<int32_t>(path.size());
    for (size_t k = 0; k < path.size(); ++k) info.strLevelName[k] = path[path.size() - 1 - k]->name;
    return info;
}

// Breadth first: the list starts with the department itself and grows while it is walked, so
// parents come before their children. If 2 and 3 are below 1 and 4 is below 2, the result for 1 is
// 1, 2, 3, 4. Indexes are used because push_back may move the elements.
std::vector<uint32_t> StoreUserDataManager::Subtree(const std::map<uint32_t, Department>& all,
                                                    uint32_t id) const
{
    std::vector<uint32_t> ids{id};
    for (size_t k = 0; k < ids.size(); ++k) {
        for (const auto& entry : all) {
            // A department named as its own parent would otherwise be added without end.
            if (entry.second.parentId == ids[k] && entry.first != ids[k]) ids.push_back(entry.first);
        }
    }
    return ids;
}

bool StoreUserDataManager::GetDepartmentByDepID(uint32_t departmentId, _DepartmentnodeInfo& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all) || !all.count(departmentId)) return false;
    out = NodeInfo(all, departmentId);
    return true;
}

QString StoreUserDataManager::ChangeDepStuToString(const _DepartmentnodeInfo& record)
{
    // A level outside 1 to 5 means that all five names are looked at. Empty names add no
    // separator: "A", "", "B" becomes "A\B".
    const int levels = (record.iLevel >= 1 && record.iLevel <= kMaxLevels) ? record.iLevel : kMaxLevels;
    QStringList names;
    for (int k = 0; k < levels; ++k) {
        if (!record.strLevelName[k].isEmpty()) names << record.strLevelName[k];
    }
    return names.join(QLatin1Char('\\'));
}

bool StoreUserDataManager::GetChildDepIDByDepID(uint32_t departmentId, std::vector<uint32_t>& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all)) return false;
    // An unknown department counts as one without children; false is kept for a failed read.
    if (!all.count(departmentId)) return true;
    const std::vector<uint32_t> ids = Subtree(all, departmentId);
    out.insert(out.end(), ids.begin() + 1, ids.end());
    return true;
}

bool StoreUserDataManager::GetMapDepartmentInfo(std::map<uint32_t, _DepartmentnodeInfo>& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all)) return false;
    for (const auto& entry : all) out[entry.first] = NodeInfo(all, entry.first);
    return true;
}

bool StoreUserDataManager::GetAllDepartmentID(std::vector<uint32_t>& out)
{
    std::map<uint32_t, Department> all;
    if (!LoadDepartments(all)) return false;
    for (const auto& entry : all) out.push_back(entry.first);
    return true;
}

uint32_t StoreUserDataManager::AddDepartment(uint32_t parentId, const QString& name)
{
    const uint32_t parent = parentId == 0 ? kCompanyDepartment : parentId;
    uint32_t id = 0;
    {
        HostStore::Writer writer(m_store);
        SqlStatement level(writer.Statements(), "SELECT DEPT_LEVEL FROM ACM_department WHERE DEPT_ID = ?");
        level.Bind(1, parent);
        // A parent at level 4 can still take a child at level 5; a parent at level 5, or one that
        // does not exist, gives 0.
        if (!level.Next() || level.Int(0) >= kMaxLevels) return 0;
        SqlStatement add(writer.Statements(),
                         "INSERT INTO ACM_department(PARENT_ID, DEPT_NAME, DEPT_LEVEL) VALUES (?,?,?)");
        // A null name becomes an empty one here and in FindPath, so that the comparison by
        // equality there finds it; NULL never equals anything in SQL.
        add.Bind(1, parent).Bind(2, name.isNull() ? QString("") : name).Bind(3, level.Int(0) + 1);
        if (!add.Run()) return 0;
        const int64_t newId = sqlite3_last_insert_rowid(writer.Db());
        if (newId < 1 || newId > std::numeric_limits<int32_t>::max() || !writer.Commit()) return 0;
        id = static_cast<uint32_t>(newId);
    }
    // Later, from the event loop: the tree listens again only after its own call has returned.
    QMetaObject::invokeMethod(
        this, [this, id] { emit SignalInsertDep(id); }, Qt::QueuedConnection);
    return id;
}

bool StoreUserDataManager::ModifyDepartment(uint32_t departmentId, const QString& name)
{
    {
        HostStore::Writer writer(m_store);
        const QString text = name.isNull() ? QString("") : name;
        SqlStatement s(writer.Statements(), "UPDATE ACM_department SET DEPT_NAME = ? WHERE DEPT_ID = ?");
        s.Bind(1, text).Bind(2, departmentId);
        // SQLite counts matched rows, changed or not, so giving a department its present name
        // succeeds, while an unknown id yields 0.
        if (!s.Run() || sqlite3_changes(writer.Db()) != 1) return false;
        if (departmentId == kCompanyDepartment) {
            SqlStatement company(writer.Statements(), "UPDATE ACM_company SET name = ? WHERE id = 1");
            company.Bind(1, text);
            if (!company.Run()) return false;
        }
        if (!writer.Commit()) return false;
    }
    emit SignalModifyDep(departmentId);
    return true;
}

bool StoreUserDataManager::DeleteDepartment(uint32_t departmentId)
{
    if (departmentId == kCompanyDepartment) return false;
    {
        HostStore::Writer writer(m_store);
        std::map<uint32_t, Department> all;
        if (!LoadDepartments(all) || !all.count(departmentId)) return false;
        const std::vector<uint32_t> subtree = Subtree(all, departmentId);
        // CountMembers returns -1 when the store cannot be read, so comparing with 0 also refuses
        // a deletion whose members are unknown.
        if (CountMembers(subtree) != 0) return false;
        // The departments' schedule entries go with them: no person can use them any more.
        SqlStatement s(writer.Statements(), "DELETE FROM ACM_department WHERE DEPT_ID = ?");
        SqlStatement entries(writer.Statements(), "DELETE FROM department_schedule WHERE department_id = ?");
        for (const uint32_t id : subtree) {
            s.Reset();
            entries.Reset();
            s.Bind(1, id);
            entries.Bind(1, id);
            if (!s.Run() || !entries.Run()) return false;
        }
        if (!writer.Commit()) return false;
    }
    // One signal stands for the whole subtree; the removed sub-departments are not announced
    // separately.
    emit SignalRemoveDep(departmentId);
    return true;
}

// Each id found becomes the parent for the next name. For "Firm", "Sales" it looks for "Firm"
// below 0, gets 1, then looks for "Sales" below 1. Siblings with the same name resolve to the
// lowest id.
uint32_t StoreUserDataManager::FindPath(const _DepartmentnodeInfo& record, int levels)
{
    HostStore::Reader reader(m_store);
    SqlStatement child(reader.Statements(),
                       "SELECT min(DEPT_ID) FROM ACM_department WHERE PARENT_ID = ? AND DEPT_NAME = ?");
    // Department 1 is the only department of level 1; its parent is 0.
    uint32_t id = 0;
    for (int level = 0; level < levels; ++level) {
        child.Reset();
        const QString& name = record.strLevelName[level];
        child.Bind(1, id).Bind(2, name.isNull() ? QString("") : name);
        // min() always returns a row, and its value is NULL when no department matches.
        if (!child.Next() || child.IsNull(0)) return 0;
        id = static_cast<uint32_t>(child.Int(0));
    }
    return id;
}

bool StoreUserDataManager::CheckDepIsExist(_DepartmentnodeInfo& record)
{
    if (record.iLevel < 1 || record.iLevel > kMaxLevels) return false;
    const uint32_t id = FindPath(record, record.iLevel);
    if (id == 0) return false;
    record.uDepartmentID = id;
    return true;
}

unsigned long StoreUserDataManager::GetNewDepID()
{
    HostStore::Reader reader(m_store);
    // The sequence remembers deleted ids: with seq 12 and a highest existing id of 9 the result is
    // 13. coalesce is needed because max() of several values is NULL as soon as one of them is.
    // Nothing is reserved, so a second call before an insert returns the same id.
    SqlStatement s(reader.Statements(),
                   "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'ACM_department'), 0), "
                   "coalesce((SELECT max(DEPT_ID) FROM ACM_department), 0)) + 1");
    if (!s.Next()) return 0;
    const int64_t id = s.Int(0);
    return (id >= 1 && id <= std::numeric_limits<int32_t>::max()) ? static_cast<unsigned long>(id) : 0;
}

// Stores a department under the caller's id and returns 0, or -1 when refused. It emits nothing;
// AddDepartmentInfo announces the new department.
int StoreUserDataManager::AddDepartmentInfoToDepDB(unsigned long id, const _DepartmentnodeInfo& record)
{
    constexpr int kRefused = -1;
    const int level = record.iLevel;
    if (id == 0 || id > static_cast<unsigned long>(std::numeric_limits<int32_t>::max()) || level < 1 ||
        level > kMaxLevels)
        return kRefused;
    HostStore::Writer writer(m_store);
    uint32_t parent = 0;
    if (level == 1) {
        SqlStatement top(writer.Statements(),
                         "SELECT EXISTS(SELECT 1 FROM ACM_department WHERE PARENT_ID = 0)");
        if (!top.Next() || top.Int(0) != 0) return kRefused;
    } else {
        // The names above the last one must lead to an existing parent, while the full path must
        // still be free, so a parent gets no second child of that name here.
        parent = FindPath(record, level - 1);
        if (parent == 0) return kRefused;
    }
    if (FindPath(record, level) != 0) return kRefused;
    const QString& name = record.strLevelName[level - 1];
    SqlStatement add(
        writer.Statements(),
        "INSERT INTO ACM_department(DEPT_ID, PARENT_ID, DEPT_NAME, DEPT_LEVEL) VALUES (?,?,?,?)");
    add.Bind(1, static_cast<int64_t>(id)).Bind(2, parent).Bind(3, name.isNull() ? QString("") : name);
    add.Bind(4, level);
    return (add.Run() && writer.Commit()) ? 0 : kRefused;
}

void StoreUserDataManager::AddDepartmentInfo(_DepartmentnodeInfo& record)
{
    const uint32_t id = record.uDepartmentID;
    if (id == 0) return;
    // Later, from the event loop, as for AddDepartment.
    QMetaObject::invokeMethod(
        this, [this, id] { emit SignalInsertDep(id); }, Qt::QueuedConnection);
}

void StoreUserDataManager::UpdateMaxDepID(unsigned long id)
{
    if (id == 0 || id > static_cast<unsigned long>(std::numeric_limits<int32_t>::max())) return;
    HostStore::Writer writer(m_store);
    // Only raises the sequence: with seq 12, id 9 leaves it at 12 and id 20 makes it 20, so
    // AddDepartment would then get 21.
    SqlStatement update(writer.Statements(),
                        "UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = 'ACM_department'");
    update.Bind(1, static_cast<int64_t>(id));
    if (!update.Run()) return;
    // The table has no row in sqlite_sequence before its first insert, and sqlite_sequence has no
    // unique key for an upsert, so the row is added separately.
    if (sqlite3_changes(writer.Db()) == 0) {
        SqlStatement insert(writer.Statements(),
                            "INSERT INTO sqlite_sequence(name, seq) VALUES ('ACM_department', ?)");
        insert.Bind(1, static_cast<int64_t>(id));
        if (!insert.Run()) return;
    }
    writer.Commit();
}

QString StoreUserDataManager::CompanyName()
{
    HostStore::Reader reader(m_store);
    SqlStatement s(reader.Statements(), "SELECT name FROM ACM_company WHERE id = 1");
    return s.Next() ? s.QText(0) : QString();
}

int StoreUserDataManager::UpdateDepTime(CorvModel::_PERSON& person)
{
    constexpr int kRefused = -1;
    const uint32_t department = person.uDepartmentID == 0 ? kCompanyDepartment : person.uDepartmentID;
    CorvModel::_DepartmentnodeInfo record;
    if (!GetDepartmentByDepID(department, record)) return kRefused;
    // The dates are compared only when both are valid; an equal start and end is refused.
    if (person.dtValidStart.isValid() && person.dtValidEnd.isValid() &&
        person.dtValidStart >= person.dtValidEnd)
        return kRefused;
    return 0;
}

}  // namespace HoraluxHost
