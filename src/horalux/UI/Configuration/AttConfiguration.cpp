#include "AttConfiguration.h"

#include "CResourceRegistry.h"

namespace Horalux {

AttConfiguration::AttConfiguration(QWidget* parent) : PendingPage(tr("Attendance configuration"), parent) {}

void AttConfiguration::Init(CResourceRegistry* registry)
{
    m_registry = registry;

}

void AttConfiguration::ShowPage(int page)
{
    if (page == 0)
        m_currentTab = 0;
}

}  // namespace Horalux
