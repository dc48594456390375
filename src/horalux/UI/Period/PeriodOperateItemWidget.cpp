/*
 * Fixes the shared row cell to its edit and delete buttons.
 */
#include "PeriodOperateItemWidget.h"

namespace Horalux {

PeriodOperateItemWidget::PeriodOperateItemWidget(QWidget* parent) : OperateItemWidget(parent, EditAndDelete)
{
}

}  // namespace Horalux
