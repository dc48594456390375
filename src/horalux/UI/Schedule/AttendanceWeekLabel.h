#pragma once
// The row of weekday names above the month grid, Sunday first.

#include <QWidget>

class QLabel;

namespace Horalux {

class AttendanceWeekLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDays = 7;
    static constexpr int kHeight = 30;

    explicit AttendanceWeekLabel(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_labels[kDays] = {};
};

}  // namespace Horalux
