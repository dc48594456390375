#pragma once
// The cell widget of the Record view's picture column: one button that opens the punch's picture.

#include "UI/Widgets/QTableOperateWidget.h"

class QPushButton;

namespace Horalux {

class AttOpenPictureBtnWidget : public QTableOperateWidget {
    Q_OBJECT
public:
    explicit AttOpenPictureBtnWidget(QWidget* parent = nullptr);
    ~AttOpenPictureBtnWidget() override;

    QPushButton* m_pBtnOpen;
};

}  // namespace Horalux
