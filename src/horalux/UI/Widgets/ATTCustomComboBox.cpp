/*
 * Passes the parent to the base class and adds no behaviour.
 */
#include "ATTCustomComboBox.h"

namespace Horalux {

ATTCustomComboBox::ATTCustomComboBox(QWidget* parent) : RUZAR::KWCustomComboBox(parent) {}

}  // namespace Horalux
