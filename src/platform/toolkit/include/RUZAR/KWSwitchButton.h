#pragma once
// An on/off switch (a checkable button drawn as a sliding knob). toggled(bool) reports changes.

#include <QAbstractButton>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWSwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit KWSwitchButton(QWidget* parent = nullptr);
    ~KWSwitchButton() override;

    void SetSwitchOn(bool on);
    // The same as SetSwitchOn: turns the switch on or off (toggled follows a change).
    void setToggle(bool on) { SetSwitchOn(on); }
    bool IsSwitchOn() const;
    QSize sizeHint() const override;

signals:
    void SignalSwitchChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace RUZAR
