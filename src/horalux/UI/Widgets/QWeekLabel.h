#pragma once
// A strip of the seven weekday labels, Sunday first.

#include <QWidget>

namespace Horalux {

class QWeekLabel : public QWidget {
    Q_OBJECT
public:
    explicit QWeekLabel(QWidget* parent = nullptr);
};

}  // namespace Horalux
