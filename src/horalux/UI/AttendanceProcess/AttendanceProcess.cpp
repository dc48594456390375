#include "AttendanceProcess.h"

#include "CResourceRegistry.h"

namespace Horalux {

AttendanceProcess::AttendanceProcess(QWidget* parent) : PendingPage(tr("Attendance Process"), parent) {}

void AttendanceProcess::Init(CResourceRegistry* registry)
{
    m_registry = registry;

}

}  // namespace Horalux
