#include "AttClassListMaintenance.h"

#include "AttendanceSetDataManage.h"
#include "CResourceRegistry.h"

namespace Horalux {

AttClassListMaintenance::AttClassListMaintenance(QWidget* parent) : PendingPage(tr("Attendance Classes"), parent) {}

void AttClassListMaintenance::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    AttachCache(registry);
}

}  // namespace Horalux
