/*
 * Selects the EditAndDelete buttons; all behaviour is inherited from OperateItemWidget.
 */
#include "ClassOperateItemWidget.h"

namespace Horalux {

ClassOperateItemWidget::ClassOperateItemWidget(QWidget* parent) : OperateItemWidget(parent, EditAndDelete) {}

}  // namespace Horalux
