#pragma once
// The images of a cell button for the host views: the four skin files "<name>-n.png", "-h.png",
// "-p.png" and "-d.png" (normal, hover, pressed, disabled) of the module's skin folder, as the
// toolkit's button-image value. Read once per process and name: the tables ask per row and paint.

#include <QString>
#include <QVariant>

namespace Horalux {

class OperationCellPixmaps {
public:
    static QVariant Get(const QString& name);

private:
    OperationCellPixmaps() = delete;
};

}  // namespace Horalux
