#pragma once
// Item-data roles that the toolkit's table and tree views read, and the value type of a
// cell button's images.

#include <QMap>
#include <QMetaType>
#include <QVariant>

#include "platform_toolkit_export.h"

namespace RUZAR {

struct struTreeViewData {
    enum KWItemDataRole {
        HeaderWidthRole = 366,         // header data, int: section width in pixels
        HeaderSectionFlagRole = 367,   // header data, bool: section configured by the page
        ButtonAlignmentRole = 426,     // int, Qt::Alignment of the cell buttons (129 = left | vcenter)
        FirstButtonPixmapRole = 436,   // ItemPixmapValue of the first cell button
        SecondButtonPixmapRole = 437,  // ItemPixmapValue of the second cell button
        FirstButtonTipRole = 466,      // QString, tooltip of the first button
        SecondButtonTipRole = 467,     // QString, tooltip of the second button
    };
};

// Button state -> QVariant holding a QPixmap. Keys: ItemPixmapValue::Normal .. Disabled.
class ItemPixmapValue : public QMap<int, QVariant> {
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
};

// Registers "RUZAR::ItemPixmapValue" and "RUZAR::struTreeViewData::KWItemDataRole" (idempotent; the
// toolkit calls it when a view is built, callers of string connections may call it too).
PLATFORM_TOOLKIT_EXPORT void RegisterToolkitMetaTypes();

}  // namespace RUZAR

Q_DECLARE_METATYPE(RUZAR::ItemPixmapValue)
Q_DECLARE_METATYPE(RUZAR::struTreeViewData::KWItemDataRole)
