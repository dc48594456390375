#include "DepartmentPathText.h"

#include <QFontMetrics>
#include <QStringList>

#include "CorvModel/ACSUserDataManager.h"

namespace Horalux {

namespace {
constexpr QChar kLevelSeparator = QLatin1Char('\\');
constexpr QChar kEllipsis = QChar(0x2026);
}  // namespace

QString DepartmentPathText(CorvModel::ACSUserDataManager* users, uint32_t departmentId)
{
    CorvModel::_DepartmentnodeInfo department;
    if (!users || !users->GetDepartmentByDepID(departmentId, department)) return QString();
    return users->ChangeDepStuToString(department);
}

QString ElideDepartmentPath(const QString& path, const QFontMetrics& metrics, int width)
{
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    if (fits(path)) return path;
    const QStringList levels = path.split(kLevelSeparator);
    for (int first = 1; first < levels.size(); ++first) {
        const QString tail = QString(kEllipsis) + kLevelSeparator + levels.mid(first).join(kLevelSeparator);
        if (fits(tail)) return tail;
    }
    const QString name = levels.last();
    if (levels.size() > 1 && fits(QString(kEllipsis) + name)) return QString(kEllipsis) + name;
    return metrics.elidedText(name, Qt::ElideRight, width);
}

}  // namespace Horalux
