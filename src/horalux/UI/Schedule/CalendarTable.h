#pragma once
// The calendar's grid: a table widget that reports presses (with the button) and moves with the
// index under the pointer, for enabled and disabled cells alike.

#include <QTableWidget>

class CalendarTable : public QTableWidget {
    Q_OBJECT
public:
    explicit CalendarTable(QWidget* parent = nullptr);

signals:
    void SignalClicked(QModelIndex iIndex, int iMouseButton);
    void SignalMouseMouse(QModelIndex iIndex, QPoint iPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
