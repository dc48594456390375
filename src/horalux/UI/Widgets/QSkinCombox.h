#pragma once
// A combo box whose drop-down is as wide as its longest entry, with 20-pixel entries.

#include "RUZAR/KWComboBox.h"

namespace Horalux {

class QSkinCombox : public RUZAR::KWComboBox {
    Q_OBJECT
public:
    explicit QSkinCombox(QWidget* parent = nullptr);
    ~QSkinCombox() override;

    void showPopup() override;

signals:
    void sgnMouseLeave();
    void sgnMousePress();

protected:
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace Horalux
