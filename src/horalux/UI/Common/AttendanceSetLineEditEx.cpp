/*
 * Puts the validation rule behind the host's extended line edit, again field first and then kind,
 * and deletes it in the destructor.
 */
#include "AttendanceSetLineEditEx.h"

#include <QToolTip>

#include "AttendanceSetLineEditInterface.h"

namespace Horalux {

AttendanceSetLineEditEx::AttendanceSetLineEditEx(QWidget* parent, int32_t type)
    : Lumenkit::KWLineEditEx(parent), m_rule(new AttendanceSetLineEditInterface())
{
    m_rule->SetLineEdit(this);
    m_rule->SetType(type);
}

AttendanceSetLineEditEx::~AttendanceSetLineEditEx()
{
    delete m_rule;
}

void AttendanceSetLineEditEx::SetType(int32_t type)
{
    m_rule->SetType(type);
}

bool AttendanceSetLineEditEx::CheckEmpty(const QString& tip)
{
    if (!text().trimmed().isEmpty()) return false;
    // showText expects global coordinates; (0, 0) is the field's top left corner.
    if (!tip.isEmpty()) QToolTip::showText(mapToGlobal(QPoint(0, 0)), tip, this);
    return true;
}

}  // namespace Horalux
