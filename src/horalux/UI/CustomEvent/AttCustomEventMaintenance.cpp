#include "AttCustomEventMaintenance.h"

namespace Horalux {

AttCustomEventMaintenance::AttCustomEventMaintenance(QWidget* parent) : PendingPage(tr("Custom Event"), parent) {}

}  // namespace Horalux
