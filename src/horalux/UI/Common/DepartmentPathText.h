#pragma once
// The text the pages show for a department: its level names from the top joined by "\", as the
// person data manager writes them.

#include <QString>
#include <cstdint>

class QFontMetrics;

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

// Empty without a data manager or when it knows no department of that id.
QString DepartmentPathText(CorvModel::ACSUserDataManager* users, uint32_t departmentId);

// The path as it fits in width pixels, cut from its left so that the department's own name, its
// last level, stays in view: the whole path; else an ellipsis and as many of the last levels as fit
// ("…\Production\Assembly"); else an ellipsis and the own name; else the own name cut at its
// end, its start readable.
QString ElideDepartmentPath(const QString& path, const QFontMetrics& metrics, int width);

}  // namespace Horalux
