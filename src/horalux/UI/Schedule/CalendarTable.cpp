#include "CalendarTable.h"

#include <QMouseEvent>

CalendarTable::CalendarTable(QWidget* parent) : QTableWidget(parent) {}

void CalendarTable::mousePressEvent(QMouseEvent* event)
{
    emit SignalClicked(indexAt(event->pos()), static_cast<int>(event->button()));
    QTableWidget::mousePressEvent(event);
}

void CalendarTable::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    emit SignalMouseMouse(indexAt(event->pos()), event->pos());
    QTableWidget::mouseMoveEvent(event);
}
