#include "DepartmentPathText.h"

#include "CorvModel/ACSUserDataManager.h"

namespace Horalux {

QString DepartmentPathText(CorvModel::ACSUserDataManager* users, uint32_t departmentId)
{
    CorvModel::_DepartmentnodeInfo department;
    if (!users || !users->GetDepartmentByDepID(departmentId, department)) return QString();
    return users->ChangeDepStuToString(department);
}

}  // namespace Horalux
