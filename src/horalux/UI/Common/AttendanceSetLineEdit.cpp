/*
 * Joins the toolkit's line edit to a rule object it creates and deletes itself. The rule gets the
 * field before the kind, since a kind set without a field installs no validator.
 */
#include "AttendanceSetLineEdit.h"

#include "AttendanceSetLineEditInterface.h"

namespace Horalux {

AttendanceSetLineEdit::AttendanceSetLineEdit(QWidget* parent, int32_t type)
    : RUZAR::KWLineEdit(parent), m_rule(new AttendanceSetLineEditInterface())
{
    m_rule->SetLineEdit(this);
    m_rule->SetType(type);
}

AttendanceSetLineEdit::~AttendanceSetLineEdit()
{
    delete m_rule;
}

void AttendanceSetLineEdit::SetType(int32_t type)
{
    m_rule->SetType(type);
}

int32_t AttendanceSetLineEdit::GetIntValue() const
{
    return text().trimmed().toInt();
}

}  // namespace Horalux
