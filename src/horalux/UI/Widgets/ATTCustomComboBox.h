#pragma once
// A custom combo box of the department picker's family; nothing creates it.

#include "RUZAR/KWCustomComboBox.h"

namespace Horalux {

class ATTCustomComboBox : public RUZAR::KWCustomComboBox {
    Q_OBJECT
public:
    explicit ATTCustomComboBox(QWidget* parent = nullptr);
};

}  // namespace Horalux
