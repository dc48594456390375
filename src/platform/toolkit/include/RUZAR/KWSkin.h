#pragma once
// The current skin's name. "White" is the one light skin this toolkit ships; callers test whether
// the name contains "White" (any letter case) to pick the light palette.

#include <QString>

#include "platform_toolkit_export.h"

namespace RUZAR {

PLATFORM_TOOLKIT_EXPORT QString GetSkinVersion();
// Changes the reported skin name (tests; the skin files themselves do not change).
PLATFORM_TOOLKIT_EXPORT void SetSkinVersion(const QString& version);

}  // namespace RUZAR
