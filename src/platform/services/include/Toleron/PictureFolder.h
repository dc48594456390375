#pragma once
// The host's picture folder: the configuration folder, so that persons' photos lie in its
// "PersonPic" subfolder, the one that the configuration folder's "/PersonPic/" names.

#include <QString>

#include "platform_services_export.h"

namespace Toleron {

// The picture folder, absolute and ending with "/": callers append "EventPic" directly, or
// "/PersonPic/" (the doubled separator names the same folder).
PLATFORM_SERVICES_EXPORT QString QGetPictureDirPath();

}  // namespace Toleron
