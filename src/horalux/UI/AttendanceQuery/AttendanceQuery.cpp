#include "AttendanceQuery.h"

#include "CResourceRegistry.h"

namespace Horalux {

AttendanceQuery::AttendanceQuery(QWidget* parent) : PendingPage(tr("Statistics"), parent) {}

void AttendanceQuery::Init(CResourceRegistry* registry)
{
    m_registry = registry;

}

void AttendanceQuery::OnBtnManualDrawClicked() {}

}  // namespace Horalux
