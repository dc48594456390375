#pragma once
// The period list's own row cell: an edit ("BtnEdit", "Modify") and a delete ("BtnDelete",
// "Delete") button of 20 x 20 between two spacers. The list itself shows the shared
// OperateItemWidget; this cell is kept for rows that want the period page's buttons.

#include "UI/Widgets/OperateItemWidget.h"

namespace Horalux {

class PeriodOperateItemWidget : public OperateItemWidget {
    Q_OBJECT
public:
    explicit PeriodOperateItemWidget(QWidget* parent = nullptr);
};

}  // namespace Horalux
