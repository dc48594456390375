/*
 * Answers person and department queries on top of the lower-level lookups of the same class. The
 * query that takes a filter leaves its result in m_currentList, which GetPersonCount and
 * GetCurrentPersonList read afterwards, with m_currentListLock guarding each access. The batch and
 * brief queries append to the caller's vector instead and leave that list alone. Department paths
 * go the other way: ChangeStringToDepStu splits a text into level names, and CheckDepIsExist then
 * finds the stored department with the same names.
 */
#include "CorvModel/ACSUserDataManager.h"

#include <QMutexLocker>
#include <QStringList>
#include <algorithm>

namespace CorvModel {

namespace {
constexpr int kMaxDepartmentLevels = 5;
constexpr uint32_t kCompanyDepartment = 1;
const QChar kLevelSeparator = QLatin1Char('\\');

bool Contains(const QString& text, const QString& keyword)
{
    // QString::contains reports true for an empty keyword, so without this check one blank search
    // field would match every person.
    return !keyword.isEmpty() && text.contains(keyword, Qt::CaseInsensitive);
}
}  // namespace

ACSUserDataManager::ACSUserDataManager(QObject* parent) : QObject(parent) {}
ACSUserDataManager::~ACSUserDataManager() = default;

int ACSUserDataManager::QueryAllCompanyInfoFromDB(std::vector<_CompanyInfo>& out)
{
    out.clear();
    _DepartmentnodeInfo company;
    // The return value is 0 with or without a company record; an empty vector is how the caller
    // sees that there is none.
    if (!GetDepartmentByDepID(kCompanyDepartment, company)) return 0;
    out.push_back({kCompanyDepartment, company.strLevelName[0]});
    return 0;
}

int ACSUserDataManager::QueryPersonBriefs(const std::vector<uint32_t>& departments,
                                          std::vector<PersonBrief>& out)
{
    // Rows are appended, so the result is the growth and not the size of the vector. After a
    // failed query the rows of earlier departments stay in it.
    const size_t before = out.size();
    for (const uint32_t department : departments) {
        std::vector<_PERSON> members;
        _PERSON filter;
        filter.uDepartmentID = department;
        if (QueryPersonInfoFromDBEx(filter, QUERY_PERSON_BY_DEPARTMENT, 0, members) < 0) return -1;
        for (const _PERSON& p : members)
            out.push_back({p.uPersonCode, p.uDepartmentID, p.strPersonID, p.strName});
    }
    return int(out.size() - before);
}

int ACSUserDataManager::QueryPersonInfoFromDB(const _PERSON& filter, QUERYPERSONDB_TYPE_e kind,
                                              int /*reserved*/)
{
    std::vector<_PERSON> found;
    if (kind == QUERY_PERSON_ALL) {
        QueryPersonInfoFromDBEx(filter, QUERY_PERSON_ALL, 0, found);
    } else if (kind == QUERY_PERSON_BY_DEPARTMENT || kind == QUERY_PERSON_BY_KEYWORD) {
        // Department 0 stands for everyone: the company and everything below it, where the
        // persons without a department are listed too.
        const uint32_t top = filter.uDepartmentID == 0 ? kCompanyDepartment : filter.uDepartmentID;
        std::vector<uint32_t> departments{top};
        GetChildDepIDByDepID(top, departments);
        for (const uint32_t id : departments) {
            _PERSON members;
            members.uDepartmentID = id;
            QueryPersonInfoFromDBEx(members, QUERY_PERSON_BY_DEPARTMENT, 0, found);
        }
    }
    // The three fields are alternatives: with number "12" and name "li", a person whose ID
    // contains 12 is kept whatever the name. If all three are blank, nobody matches.
    if (kind == QUERY_PERSON_BY_KEYWORD) {
        const QString number = filter.strPersonID.trimmed();
        const QString name = filter.strName.trimmed();
        const QString card = filter.strCardNumber.trimmed();
        std::vector<_PERSON> matches;
        for (_PERSON& person : found) {
            if (Contains(person.strPersonID, number) || Contains(person.strName, name) ||
                Contains(person.strCardNumber, card))
                matches.push_back(std::move(person));
        }
        found.swap(matches);
    }
    // Locked only after the queries, so readers wait just for the swap. The lock is declared after
    // found and thus released first, which frees the old list outside it.
    QMutexLocker lock(&m_currentListLock);
    m_currentList.swap(found);
    return static_cast<int>(m_currentList.size());
}

int ACSUserDataManager::QueryPersonInfoFromDB(int batch, std::vector<_PERSON>& out)
{
    if (batch < 0) return 0;
    std::vector<_PERSON> everyone;
    QueryPersonInfoFromDBEx(_PERSON(), QUERY_PERSON_ALL, 0, everyone);
    // Batches count from 0. A caller can raise the number until 0 comes back, as a batch that
    // starts inside the list holds at least one person.
    const size_t first = static_cast<size_t>(batch) * kQueryBatchSize;
    if (first >= everyone.size()) return 0;
    const size_t last = std::min(everyone.size(), first + kQueryBatchSize);
    out.insert(out.end(), everyone.begin() + first, everyone.begin() + last);
    return static_cast<int>(last - first);
}

int ACSUserDataManager::GetPersonCount() const
{
    QMutexLocker lock(&m_currentListLock);
    return static_cast<int>(m_currentList.size());
}

std::vector<_PERSON> ACSUserDataManager::GetCurrentPersonList() const
{
    QMutexLocker lock(&m_currentListLock);
    return m_currentList;
}

_DepartmentnodeInfo ACSUserDataManager::ChangeStringToDepStu(const QString& pathText)
{
    _DepartmentnodeInfo record;
    QString text = pathText;
    // "A\B\" loses its last separator and gives iLevel 2 with "A" and "B" in the first two slots.
    // An empty text or more than five names returns the untouched default record.
    if (text.endsWith(kLevelSeparator)) text.chop(1);
    if (text.isEmpty()) return record;
    const QStringList names = text.split(kLevelSeparator);
    if (names.size() > kMaxDepartmentLevels) return record;
    for (int level = 0; level < names.size(); ++level) record.strLevelName[level] = names.at(level);
    record.iLevel = names.size();
    return record;
}

bool ACSUserDataManager::CheckDepIsExist(_DepartmentnodeInfo& record)
{
    if (record.iLevel < 1 || record.iLevel > kMaxDepartmentLevels) return false;
    std::map<uint32_t, _DepartmentnodeInfo> all;
    GetMapDepartmentInfo(all);
    for (const auto& [id, department] : all) {
        // Without equal levels, "A" would also match "A\B", because only the first iLevel names
        // are compared. The id is written to the record only on a match.
        if (department.iLevel != record.iLevel) continue;
        bool same = true;
        for (int level = 0; level < record.iLevel && same; ++level)
            same = department.strLevelName[level] == record.strLevelName[level];
        if (!same) continue;
        record.uDepartmentID = id;
        return true;
    }
    return false;
}

void ACSUserDataManager::SendSignalDepPersonChange(unsigned long departmentId)
{
    emit SignalDepPersonChange(departmentId);
}

}  // namespace CorvModel
