#include "OwnStyleSheet.h"

#include <QWidget>

#include "Lumenkit/CommonFun.h"

namespace Horalux {

QString OwnStyleSheet::Apply(QWidget* widget)
{
    QString sheet;
    const QString path = Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"),
                                                          widget->objectName() + QStringLiteral(".qss"));
    if (Lumenkit::CommonFun::loadStyleSheet(path, sheet)) widget->setStyleSheet(sheet);
    return sheet;
}

}  // namespace Horalux
