#include "AttHolidayListMaintenance.h"

#include "AttendanceSetDataManage.h"
#include "CResourceRegistry.h"

namespace Horalux {

AttHolidayListMaintenance::AttHolidayListMaintenance(QWidget* parent) : PendingPage(tr("Holiday setting"), parent) {}

void AttHolidayListMaintenance::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    AttachCache(registry);
}

}  // namespace Horalux
