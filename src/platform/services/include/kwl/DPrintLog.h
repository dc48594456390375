#pragma once
// The maker's log: one line per call to the log file the host opened (stderr until then).
// Never pass secrets.

#include <string>

#include "platform_services_export.h"

namespace kwl {

class PLATFORM_SERVICES_EXPORT DPrintLog {
public:
    // Levels in use: 2 debug, 4 info, 5 warning, 6 error.
    static void Log(const char* source, int line, const char* function, const char* module, int level,
                    const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 6, 7)))
#endif
        ;
    // Directs the log to a file (appended); empty = stderr.
    static void SetLogFile(const std::string& path);
    // Lines at or above this level are written (default 4).
    static void SetMinimumLevel(int level);
};

}  // namespace kwl
