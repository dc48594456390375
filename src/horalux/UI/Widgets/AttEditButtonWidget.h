#pragma once
// A table cell with one plain edit button ("BtnEdit"), for the result views.

#include "QTableOperateWidget.h"

class QPushButton;

namespace Horalux {

class AttEditButtonWidget : public QTableOperateWidget {
    Q_OBJECT
public:
    explicit AttEditButtonWidget(QWidget* parent = nullptr);
    ~AttEditButtonWidget() override;

    QPushButton* m_pBtnEdit;
};

}  // namespace Horalux
