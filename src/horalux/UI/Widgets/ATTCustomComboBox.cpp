#include "UI/Widgets/ATTCustomComboBox.h"

namespace Horalux {

ATTCustomComboBox::ATTCustomComboBox(QWidget* parent) : RUZAR::KWCustomComboBox(parent) {}

}  // namespace Horalux
