#pragma once
// The host's report folder: it holds the report definitions and takes the silent exports that the
// summaries mail, so it must be writable. Set by the host at start.

#include <QString>

#include "platform_services_export.h"

namespace Toleron {

// The folder, ending with "/"; empty until the host has set it.
PLATFORM_SERVICES_EXPORT QString QGetReportDirPath();
// folder: an absolute path; a missing trailing "/" is added.
PLATFORM_SERVICES_EXPORT void QSetReportDirPath(const QString& folder);

}  // namespace Toleron
