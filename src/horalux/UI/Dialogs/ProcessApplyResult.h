#pragma once
// What a processing job did: how many entries it built and how many the host refused.

#include <QCoreApplication>
#include <QString>

namespace Horalux {

struct ProcessApplyResult {
    int built = 0;
    int failed = 0;

    // The notification for the job: empty when nothing was built (every person was told why),
    // "Operation failed!" when any entry was refused, else "Apply Success!".
    QString Message() const
    {
        if (built == 0) return QString();
        return failed > 0 ? QCoreApplication::translate("ProcessDataTable", "Operation failed!")
                          : QCoreApplication::translate("ProcessDataTable", "Apply Success!");
    }
};

}  // namespace Horalux
