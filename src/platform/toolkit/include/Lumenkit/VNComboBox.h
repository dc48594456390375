#pragma once
// A combo box that emits SignalMousePress() on every mouse press on it, also on its line edit when
// editable (owners open their own drop-down on it). Otherwise a plain combo box.

#include <QComboBox>

class QMouseEvent;

#include "platform_toolkit_export.h"

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT VNComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit VNComboBox(QWidget* parent = nullptr);
    ~VNComboBox() override;

    // false: a press only emits the signal and the own list does not open (default true).
    void SetPopupEnabled(bool enabled);

signals:
    void SignalMousePress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showPopup() override;

private:
    void WatchLineEdit();
    bool m_popupEnabled = true;
    // The field's last press: its event and moment, so that a press handed out twice counts once.
    const QMouseEvent* m_lastPress = nullptr;
    ulong m_lastPressTime = 0;
};

}  // namespace Lumenkit
