#include "AttPeriodListMaintenance.h"

#include "AttendanceSetDataManage.h"
#include "CResourceRegistry.h"

namespace Horalux {

AttPeriodListMaintenance::AttPeriodListMaintenance(QWidget* parent) : PendingPage(tr("Attendance Period"), parent) {}

void AttPeriodListMaintenance::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    AttachCache(registry);
}

}  // namespace Horalux
