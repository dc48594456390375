#include "AttendanceReport.h"

#include "CResourceRegistry.h"

namespace Horalux {

AttendanceReport::AttendanceReport(QWidget* parent) : PendingPage(tr("Attendance Report"), parent) {}

void AttendanceReport::Init(CResourceRegistry* registry)
{
    m_registry = registry;

}

}  // namespace Horalux
