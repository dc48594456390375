#pragma once
// The host's user configuration folder: the operator's own settings files (the event names file
// among them) lie directly in it.

#include <QString>

#include "platform_services_export.h"

namespace Toleron {

// The folder, absolute and without a trailing "/": callers append "/" and the file name.
PLATFORM_SERVICES_EXPORT QString QGetUserConfDirPath();

}  // namespace Toleron
