#pragma once
// The cell of the table-form shift editor's day rows: one "Apply all" button that gives the row's
// period to every other day.

#include <QWidget>

class QPushButton;

namespace Horalux {

class ClassDeleteOperateItemWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClassDeleteOperateItemWidget(QWidget* parent = nullptr);
    QPushButton* Button() const { return m_button; }

private:
    QPushButton* m_button;
};

}  // namespace Horalux
