#pragma once
// The toolkit's time edit (display "HH:mm:ss" unless set otherwise); wheel only with focus.

#include <QTimeEdit>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit KWTimeEdit(QWidget* parent = nullptr);
    ~KWTimeEdit() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace RUZAR
