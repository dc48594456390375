/*
 * Keeps departments in a map from id to parent and name, and persons in a flat list where each
 * carries its department's id. Paths, levels, subtrees and counts are not stored but worked out
 * from these two on each call, so a change shows in the next query. The two walks, up to the root
 * and down through the children, serve the lookup, the person check and the deletion. Parent links
 * must not form a ring, or those walks would not end.
 */
#include "FakeUserDataManager.h"

#include <QMetaObject>
#include <algorithm>

using CorvModel::_DepartmentnodeInfo;
using CorvModel::_PERSON;

FakeUserDataManager::FakeUserDataManager()
{
    AddTestDepartment(1, 0, QStringLiteral("Company"));
}

// The id counter starts at 100 and is raised only by ids at or above it: id 4 leaves it at 100, id
// 150 moves it to 151. An id that is already there is replaced.
void FakeUserDataManager::AddTestDepartment(uint32_t id, uint32_t parentId, const QString& name)
{
    m_departments.insert(id, {parentId, name});
    m_nextDepartment = std::max(m_nextDepartment, id + 1);
}

uint32_t FakeUserDataManager::AddTestPerson(uint32_t departmentId, const QString& number, const QString& name)
{
    _PERSON person;
    person.uPersonCode = m_nextPerson++;
    person.strPersonID = number;
    person.strName = name;
    person.uDepartmentID = departmentId;
    m_persons.push_back(person);
    return person.uPersonCode;
}

// Climbs from the department to parent 0 or an unknown id, prepending each name, so the list runs
// from the top down: Company, Sales, East. An unknown id gives an empty list.
QStringList FakeUserDataManager::PathOf(uint32_t id) const
{
    QStringList path;
    for (uint32_t current = id; current != 0 && m_departments.contains(current);
         current = m_departments[current].parent)
        path.prepend(m_departments[current].name);
    return path;
}

// The list grows while it is walked, so the loop uses an index and asks for the size each time.
// With Sales (2) and Plant (4) under 1 and East (3) under 2, it goes from 1 to 1, 2, 4 and then 1,
// 2, 4, 3.
QList<uint32_t> FakeUserDataManager::Subtree(uint32_t id) const
{
    QList<uint32_t> all{id};
    for (int i = 0; i < all.size(); ++i) {
        for (auto it = m_departments.cbegin(); it != m_departments.cend(); ++it) {
            if (it.value().parent == all[i]) all.append(it.key());
        }
    }
    return all;
}

bool FakeUserDataManager::GetPersonByID(uint32_t personId, _PERSON& out)
{
    for (const _PERSON& person : m_persons) {
        if (person.uPersonCode == personId) out = person;
    }
    return true;
}

// Department 0 means any; another value matches that department alone, not those below it. A
// keyword query also needs the number or the name to contain its text, case-sensitively, and finds
// nobody when both are empty. Each call is recorded for the tests, and matches are appended to
// out.
int FakeUserDataManager::QueryPersonInfoFromDBEx(const _PERSON& filter, CorvModel::QUERYPERSONDB_TYPE_e kind,
                                                 int, std::vector<_PERSON>& out)
{
    ++queryCount;
    lastQueryKind = kind;
    lastFilter = filter;
    for (const _PERSON& person : m_persons) {
        const bool inDepartment = filter.uDepartmentID == 0 || person.uDepartmentID == filter.uDepartmentID;
        bool matches = inDepartment;
        if (kind == CorvModel::QUERY_PERSON_BY_KEYWORD) {
            const bool byNumber =
                !filter.strPersonID.isEmpty() && person.strPersonID.contains(filter.strPersonID);
            const bool byName = !filter.strName.isEmpty() && person.strName.contains(filter.strName);
            matches = inDepartment && (byNumber || byName);
        }
        if (matches) out.push_back(person);
    }
    return 0;
}

// Looks through the whole subtree, while GetPersonDepSzie counts only persons directly in the
// department. One person in East makes this true for Sales too.
bool FakeUserDataManager::CheckPersonIsExist(uint32_t departmentId)
{
    const QList<uint32_t> subtree = Subtree(departmentId);
    return std::any_of(m_persons.begin(), m_persons.end(),
                       [&](const _PERSON& person) { return subtree.contains(person.uDepartmentID); });
}

int FakeUserDataManager::GetPersonDepSzie(uint32_t departmentId)
{
    return static_cast<int>(std::count_if(m_persons.begin(), m_persons.end(), [&](const _PERSON& person) {
        return person.uDepartmentID == departmentId;
    }));
}

int FakeUserDataManager::GetAllPersonCount()
{
    return static_cast<int>(m_persons.size());
}

bool FakeUserDataManager::GetDepartmentByDepID(uint32_t departmentId, _DepartmentnodeInfo& out)
{
    if (!m_departments.contains(departmentId)) return false;
    const QStringList path = PathOf(departmentId);
    // Starts from a blank record, so a reused one keeps no names from a deeper department.
    out = _DepartmentnodeInfo();
    out.uDepartmentID = departmentId;
    // The level is the full depth even when the names are cut off: a department six deep gets
    // level 6 but only its first five names.
    out.iLevel = path.size();
    for (int level = 0; level < std::min(5, static_cast<int>(path.size())); ++level)
        out.strLevelName[level] = path[level];
    return true;
}

QString FakeUserDataManager::ChangeDepStuToString(const _DepartmentnodeInfo& record)
{
    QStringList names;
    for (const QString& name : record.strLevelName) {
        if (!name.isEmpty()) names << name;
    }
    return names.join('\\');
}

bool FakeUserDataManager::GetChildDepIDByDepID(uint32_t departmentId, std::vector<uint32_t>& out)
{
    for (auto it = m_departments.cbegin(); it != m_departments.cend(); ++it) {
        if (it.value().parent == departmentId) out.push_back(it.key());
    }
    return true;
}

bool FakeUserDataManager::GetMapDepartmentInfo(std::map<uint32_t, _DepartmentnodeInfo>& out)
{
    for (uint32_t id : m_departments.keys()) GetDepartmentByDepID(id, out[id]);
    return true;
}

bool FakeUserDataManager::GetAllDepartmentID(std::vector<uint32_t>& out)
{
    for (uint32_t id : m_departments.keys()) out.push_back(id);
    return true;
}

uint32_t FakeUserDataManager::AddDepartment(uint32_t parentId, const QString& name)
{
    const uint32_t id = m_nextDepartment++;
    m_departments.insert(id, {parentId == 0 ? 1u : parentId, name});
    // Queued with this as context: the caller has the id before the signal goes out, and the call
    // is dropped if the store is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, id] { emit SignalInsertDep(id); }, Qt::QueuedConnection);
    return id;
}

bool FakeUserDataManager::ModifyDepartment(uint32_t departmentId, const QString& name)
{
    if (refuseModify || !m_departments.contains(departmentId)) return false;
    m_departments[departmentId].name = name;
    return true;
}

bool FakeUserDataManager::DeleteDepartment(uint32_t departmentId)
{
    if (departmentId == 1 || !m_departments.contains(departmentId) || CheckPersonIsExist(departmentId))
        return false;
    // Subtree returns a finished list, so removing entries from the map does not disturb the loop.
    for (uint32_t id : Subtree(departmentId)) m_departments.remove(id);
    return true;
}
