#pragma once
// A combo box whose popup is a widget chosen by its owner (SetPopupWidget); without one it behaves as
// KWComboBox.

#include <QComboBox>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWCustomComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KWCustomComboBox(QWidget* parent = nullptr);
    ~KWCustomComboBox() override;
    void SetPopupWidget(QWidget* popup);  // not owned; shown under the box instead of the list
    QWidget* GetPopupWidget() const;
    void showPopup() override;
    void hidePopup() override;

private:
    QWidget* m_popup = nullptr;
};

}  // namespace RUZAR
