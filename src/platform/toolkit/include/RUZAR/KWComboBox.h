#pragma once
// The toolkit's combo box (styled popup list).

#include <QComboBox>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit KWComboBox(QWidget* parent = nullptr);
    ~KWComboBox() override;
};

}  // namespace RUZAR
