#include "DepartmentLevels.h"

#include "CorvModel/ACSUserDataManager.h"

namespace Horalux {

namespace {
const QChar kLevelSeparator = QLatin1Char('\\');

uint32_t StoreDepartment(CorvModel::ACSUserDataManager* users, const QString& path)
{
    CorvModel::_DepartmentnodeInfo record = users->ChangeStringToDepStu(path);
    if (users->CheckDepIsExist(record)) return record.uDepartmentID;
    const unsigned long id = users->GetNewDepID();
    record.uDepartmentID = static_cast<uint32_t>(id);
    if (id == 0 || users->AddDepartmentInfoToDepDB(id, record) != 0) return 0;
    users->AddDepartmentInfo(record);
    users->UpdateMaxDepID(id);
    return record.uDepartmentID;
}
}  // namespace

uint32_t StoreDepartmentLevels(CorvModel::ACSUserDataManager* users, const QStringList& levels,
                               std::map<QString, uint32_t>& known)
{
    QString path;
    uint32_t id = 0;
    for (const QString& level : levels) {
        path += level;
        const auto found = known.find(path);
        id = found != known.end() ? found->second : StoreDepartment(users, path);
        if (id == 0) return 0;
        known[path] = id;
        path += kLevelSeparator;
    }
    return id;
}

}  // namespace Horalux
