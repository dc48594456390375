#include "AttUserManagerWidget.h"

#include "CResourceRegistry.h"

namespace Horalux {

AttUserManagerWidget::AttUserManagerWidget(QWidget* parent) : PendingPage(tr("Person Manager"), parent) {}

void AttUserManagerWidget::Init(CResourceRegistry* registry)
{
    m_registry = registry;

}

void AttUserManagerWidget::RefreshPersonTable() {}

}  // namespace Horalux
