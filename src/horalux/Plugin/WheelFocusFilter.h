#pragma once
// One filter for the whole program: a combo box or a spin box (time and date edits included)
// changes on the mouse wheel only while it has the focus. A wheel turned over one that has not
// goes on to what holds it, so that rolling the wheel over a form scrolls the form and changes
// none of its values. The wheel also no longer gives them the focus in passing.
// Installed on the application by the workspace, which owns it: it goes with the plug-in.

#include <QObject>

class QWidget;

namespace Horalux {

class WheelFocusFilter : public QObject {
    Q_OBJECT
public:
    explicit WheelFocusFilter(QObject* owner);
    ~WheelFocusFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool TakesValueFromWheel(const QWidget* widget);
    static void DropWheelFocus(QWidget* widget);
};

}  // namespace Horalux
