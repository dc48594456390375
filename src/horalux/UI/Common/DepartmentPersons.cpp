#include "DepartmentPersons.h"

#include "CorvModel/ACSUserDataManager.h"

namespace Horalux {

namespace {
constexpr uint32_t kCompanyDepartment = 1;
constexpr uint32_t kEveryDepartment = 0;  // of a search by text: the whole company
}  // namespace

void QueryDepartmentPersons(CorvModel::ACSUserDataManager* users, uint32_t departmentId,
                            const QString& searchText, std::vector<CorvModel::_PERSON>& out)
{
    if (!users || departmentId == 0) return;
    const bool company = departmentId == kCompanyDepartment;
    CorvModel::_PERSON filter;
    filter.uDepartmentID = company ? kEveryDepartment : departmentId;
    if (!searchText.isEmpty()) {
        filter.strPersonID = searchText;
        filter.strName = searchText;
        users->QueryPersonInfoFromDBEx(filter, CorvModel::QUERY_PERSON_BY_KEYWORD, 0, out);
        return;
    }
    users->QueryPersonInfoFromDBEx(
        filter, company ? CorvModel::QUERY_PERSON_ALL : CorvModel::QUERY_PERSON_BY_DEPARTMENT, 0, out);
}

}  // namespace Horalux
