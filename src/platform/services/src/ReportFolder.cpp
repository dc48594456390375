/*
 * Holds the report folder behind a mutex, so it can be set and read from different threads.
 */
#include "Toleron/ReportFolder.h"

#include <QMutex>
#include <QMutexLocker>

namespace Toleron {

namespace {
QMutex g_mutex;
QString g_folder;
}  // namespace

QString QGetReportDirPath()
{
    QMutexLocker lock(&g_mutex);
    return g_folder;
}

void QSetReportDirPath(const QString& folder)
{
    QMutexLocker lock(&g_mutex);
    g_folder = folder;
    // An empty folder stays empty, since "/" would name the root.
    if (!g_folder.isEmpty() && !g_folder.endsWith('/')) g_folder += '/';
}

}  // namespace Toleron
