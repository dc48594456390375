#pragma once
// The tooltip a widget or an item view's cell shows when the mouse rests on it, as the user would see it.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

// The text of the tooltip shown when the mouse rests at `at` in the widget; empty when none shows.
inline QString RestingToolTip(QWidget* widget, const QPoint& at)
{
    QToolTip::hideText();  // hides after a short delay
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("(tooltip stuck)");
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &help);
    // A tip shown just after another one closed may appear only once the closed one is gone.
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 200);
    return shown ? QToolTip::text() : QString();
}

// The text of the tooltip shown when the mouse rests on the middle of the widget.
inline QString RestingToolTip(QWidget* widget)
{
    return RestingToolTip(widget, widget->rect().center());
}

// The text of the tooltip shown when the mouse rests at `at` in the view's viewport; empty when none
// shows.
inline QString HoverToolTipAt(QAbstractItemView* view, const QPoint& at)
{
    return RestingToolTip(view->viewport(), at);
}

// The text of the tooltip shown for (row, column) of the view's model; empty when none shows.
inline QString HoverToolTip(QAbstractItemView* view, int row, int column)
{
    return HoverToolTipAt(view, view->visualRect(view->model()->index(row, column)).center());
}
