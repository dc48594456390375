#pragma once
// The host's picture folder: persons' photos lie in its "PersonPic" subfolder, the one that the
// configuration folder's "/PersonPic/" names.

#include <QString>

#include "platform_services_export.h"

namespace Toleron {

// The picture folder, absolute and without a trailing "/" (callers append "/PersonPic/").
PLATFORM_SERVICES_EXPORT QString QGetPictureDirPath();

}  // namespace Toleron
