/*
 * Holds the process-wide skin name behind a mutex, handing out copies, and registers the toolkit's
 * meta types.
 */
#include "RUZAR/KWSkin.h"

#include <QMutex>
#include <QMutexLocker>

#include "RUZAR/KWItemDataRole.h"

namespace RUZAR {
namespace {
QMutex g_skinMutex;
QString g_skinVersion = QStringLiteral("White");
}  // namespace

QString GetSkinVersion()
{
    QMutexLocker lock(&g_skinMutex);
    return g_skinVersion;
}

void SetSkinVersion(const QString& version)
{
    QMutexLocker lock(&g_skinMutex);
    g_skinVersion = version;
}

void RegisterToolkitMetaTypes()
{
    // The static initializer makes repeated or concurrent calls register the types just once.
    static const bool done = [] {
        qRegisterMetaType<RUZAR::ItemPixmapValue>("RUZAR::ItemPixmapValue");
        qRegisterMetaType<RUZAR::struTreeViewData::KWItemDataRole>("RUZAR::struTreeViewData::KWItemDataRole");
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace RUZAR
