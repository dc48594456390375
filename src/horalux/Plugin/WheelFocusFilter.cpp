#include "WheelFocusFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace Horalux {

WheelFocusFilter::WheelFocusFilter(QObject* owner) : QObject(owner)
{
    // Widgets polished before the filter came keep the policy they were given; the later ones
    // lose the wheel focus when they are polished.
    for (QWidget* widget : QApplication::allWidgets())
        if (TakesValueFromWheel(widget)) DropWheelFocus(widget);
    qApp->installEventFilter(this);
}

WheelFocusFilter::~WheelFocusFilter() = default;

bool WheelFocusFilter::TakesValueFromWheel(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Qt gives the focus to a widget of the wheel-focus policy under a turning wheel, before the
// widget sees the wheel: such a widget would always have the focus when asked.
void WheelFocusFilter::DropWheelFocus(QWidget* widget)
{
    if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
}

bool WheelFocusFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !TakesValueFromWheel(widget)) return false;
    if (type == QEvent::Polish) {
        DropWheelFocus(widget);
        return false;
    }
    const QWidget* focus = QApplication::focusWidget();
    if (widget->hasFocus() || widget->isAncestorOf(focus)) return false;
    // Ignored and filtered: Qt offers the wheel to the widget's parents, the form's scroll area.
    event->ignore();
    return true;
}

}  // namespace Horalux
