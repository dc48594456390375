#include "AttendanceSchedule.h"

#include "CResourceRegistry.h"

namespace Horalux {

AttendanceSchedule::AttendanceSchedule(QWidget* parent) : PendingPage(tr("Shift Schedule"), parent) {}

void AttendanceSchedule::Init(CResourceRegistry* registry)
{
    m_registry = registry;

}

}  // namespace Horalux
