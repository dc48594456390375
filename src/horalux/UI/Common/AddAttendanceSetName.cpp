/*
 * Sets up the base name dialog in the constructor: a length limit and character pattern for all
 * kinds, then title and tooltip by kind.
 */
#include "AddAttendanceSetName.h"

namespace Horalux {

namespace {
constexpr int kMaxNameLength = 20;
QString NamePattern()
{
    // In this raw string the doubled backslash reaches the regular expression as written and
    // excludes one backslash.
    return QStringLiteral(R"([^\\/:*?"\<\>|]*)");
}
}  // namespace

AddAttendanceSetName::AddAttendanceSetName(QWidget* parent, int32_t kind)
    : Lumenkit::VNAddGroup(parent), m_kind(kind)
{
    SetMaxLen(kMaxNameLength);
    SetNameRegExp(NamePattern());
    if (kind == PeriodName) {
        SetTitle(tr("New Period"));
        SetToolTip(tr("Please input the period name!"));
        SetSaveAndNewVisible(false);
    } else if (kind == ClassName) {
        SetTitle(tr("New Class"));
        SetToolTip(tr("Please input the class name!"));
        SetSaveAndNewVisible(false);
    } else {
        SetTitle(tr("New Name"));
        SetToolTip(tr("Please input the name!"));
    }
}

AddAttendanceSetName::~AddAttendanceSetName() = default;

}  // namespace Horalux
