#pragma once
// The toolkit's double spin box; the mouse wheel changes it only when it has focus.

#include <QDoubleSpinBox>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit KWDoubleSpinBox(QWidget* parent = nullptr);
    ~KWDoubleSpinBox() override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace RUZAR
