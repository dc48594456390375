#pragma once
// The shift list's own row cell: an edit ("BtnEdit", "Modify") and a delete ("BtnDelete",
// "Delete") button of 20 x 20 between two spacers, images from the skin folder
// "Horalux/Attendance". The list itself shows the shared OperateItemWidget.

#include "UI/Widgets/OperateItemWidget.h"

namespace Horalux {

class ClassOperateItemWidget : public OperateItemWidget {
    Q_OBJECT
public:
    explicit ClassOperateItemWidget(QWidget* parent = nullptr);
};

}  // namespace Horalux
