#include "CorvModel/ACSUserDataManager.h"

namespace CorvModel {
ACSUserDataManager::ACSUserDataManager(QObject* parent) : QObject(parent) {}
ACSUserDataManager::~ACSUserDataManager() = default;

int ACSUserDataManager::QueryAllCompanyInfoFromDB(std::vector<_CompanyInfo>& out)
{
    const uint32_t kCompanyDepartment = 1;
    out.clear();
    _DepartmentnodeInfo company;
    if (!GetDepartmentByDepID(kCompanyDepartment, company)) return 0;
    out.push_back({kCompanyDepartment, company.strLevelName[0]});
    return 0;
}
}  // namespace CorvModel
