/*
 * Loads a button's four state images on the first request for a name and answers later requests
 * from a map that lives as long as the process. The map has no lock and QPixmap belongs to the GUI
 * thread, so call it there.
 */
#include "OperationCellPixmaps.h"

#include <QHash>
#include <QPixmap>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWItemDataRole.h"

namespace Horalux {

QVariant OperationCellPixmaps::Get(const QString& name)
{
    static QHash<QString, QVariant> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd()) return found.value();
    static const char* const kStateSuffixes[] = {"-n.png", "-h.png", "-p.png", "-d.png"};
    const QString folder = Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"), QString());
    RUZAR::ItemPixmapValue images;
    // The key is the position in kStateSuffixes, so the order of that table matters. A file that
    // cannot be read gives a null pixmap, which is cached as well.
    for (int state = 0; state < 4; ++state)
        images.insert(state, QPixmap(folder + name + QLatin1String(kStateSuffixes[state])));
    const QVariant value = QVariant::fromValue(images);
    cache.insert(name, value);
    return value;
}

}  // namespace Horalux
