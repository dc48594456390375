#pragma once
// The tooltip an item view shows when the mouse rests on a cell, as the user would see it.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

// The text of the tooltip shown when the mouse rests at `at` in the view's viewport; empty when none
// shows.
inline QString HoverToolTipAt(QAbstractItemView* view, const QPoint& at)
{
    QToolTip::hideText();  // hides after a short delay
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("(tooltip stuck)");
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The text of the tooltip shown for (row, column) of the view's model; empty when none shows.
inline QString HoverToolTip(QAbstractItemView* view, int row, int column)
{
    return HoverToolTipAt(view, view->visualRect(view->model()->index(row, column)).center());
}
