#pragma once
// The host's operation log: what the operator did (added, changed, removed a definition), one entry
// per operation. Entries go to the log file (kwl::DPrintLog, level 4) and stay readable in memory
// for the life of the process, so that tests can see them.

#include <QList>
#include <QString>

#include "platform_services_export.h"

namespace Toleron {

class PLATFORM_SERVICES_EXPORT UserExperienceCtrl {
public:
    struct Entry {
        int kind = 0;  // the module's area (13: attendance definitions)
        int code = 0;  // the operation, e.g. 100 "add period"
        QString text;
    };

    static void WriteOperateLog(int kind, int code, const QString& text);

    // --- test hooks ---
    static QList<Entry> OperateLog();
    static void ClearOperateLog();
};

}  // namespace Toleron
