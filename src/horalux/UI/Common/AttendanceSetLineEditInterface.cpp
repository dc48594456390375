/*
 * Turns a field kind into checks on a line edit. The validator blocks wrong characters on input,
 * OnTextChanged clamps ranged numbers during typing, and OnEditEnd trims and corrects the final
 * text. SetLineEdit must come before SetType, which without a field just records the kind and
 * switches the range off.
 */
#include "AttendanceSetLineEditInterface.h"

#include <QLineEdit>
#include <QRegExpValidator>

#include "AttEditType.h"
#include "Lumenkit/CommonFun.h"

namespace Horalux {

namespace {
constexpr int32_t kNameByteLimit = 20;
constexpr int32_t kNumberByteLimit = 4;
constexpr int32_t kMinutesMaximum = 1440;
constexpr int32_t kDaysMinimum = 1;
constexpr int32_t kDaysMaximum = 31;

QString PatternOf(int32_t type)
{
    switch (type) {
        case AttEditName:
            return QStringLiteral(R"([^\\/:*?"\<\>|]*)");
        case AttEditDecimal:
            return QStringLiteral(R"(^[0-9.]*$)");
        default:
            return QStringLiteral(R"(^[0-9]*$)");
    }
}
}  // namespace

AttendanceSetLineEditInterface::AttendanceSetLineEditInterface() : QObject(nullptr) {}

AttendanceSetLineEditInterface::~AttendanceSetLineEditInterface() = default;

void AttendanceSetLineEditInterface::SetLineEdit(QLineEdit* lineEdit)
{
    // Stops the old field from driving these slots, and keeps a field attached twice from calling
    // them twice.
    if (m_lineEdit) disconnect(m_lineEdit, nullptr, this, nullptr);
    m_lineEdit = lineEdit;
    if (!m_lineEdit) return;
    // textEdited reports user input alone, so the setText calls in the slots do not call
    // OnTextChanged again.
    connect(m_lineEdit, &QLineEdit::textEdited, this, &AttendanceSetLineEditInterface::OnTextChanged);
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &AttendanceSetLineEditInterface::OnEditEnd);
}

void AttendanceSetLineEditInterface::SetType(int32_t type)
{
    m_type = type;
    // Reset first, so that a field changed from days to name is no longer clamped; SetRange
    // switches it on again where needed.
    m_rangeEnabled = false;
    if (!m_lineEdit) return;
    // Parented to this object because setValidator does not take ownership.
    auto* validator = new QRegExpValidator(QRegExp(PatternOf(type), Qt::CaseSensitive), this);
    if (type == AttEditMinutes)
        SetRange(0, kMinutesMaximum);
    else if (type == AttEditDays)
        SetRange(kDaysMinimum, kDaysMaximum);
    m_lineEdit->setValidator(validator);
    m_byteLimit = type == AttEditName ? kNameByteLimit : kNumberByteLimit;
}

void AttendanceSetLineEditInterface::SetRange(int32_t minimum, int32_t maximum)
{
    m_rangeEnabled = true;
    m_minimum = minimum;
    m_maximum = maximum;
    if (m_lineEdit) {
        m_lineEdit->setToolTip(QStringLiteral("%1%2~%3").arg(tr("Input Range:"), QString::number(minimum),
                                                             QString::number(maximum)));
    }
}

void AttendanceSetLineEditInterface::OnTextChanged(const QString& text)
{
    if (!m_lineEdit || !m_rangeEnabled) return;
    const int cursor = m_lineEdit->cursorPosition();
    const int value = text.toInt();  // no number counts as 0
    // For days, 0 becomes 1 and 45 becomes 31; clearing the field also puts in 1 at once.
    if (value < m_minimum)
        m_lineEdit->setText(QString::number(m_minimum));
    else if (value > m_maximum)
        m_lineEdit->setText(QString::number(m_maximum));
    // setText moves the cursor to the end, so the old position is put back.
    m_lineEdit->setCursorPosition(cursor);
}

void AttendanceSetLineEditInterface::OnEditEnd()
{
    if (!m_lineEdit) return;
    const QString trimmed = m_lineEdit->text().trimmed();
    QString result;
    if (m_rangeEnabled)
        result = QString::number(qBound(m_minimum, trimmed.toInt(), m_maximum));
    else
        result = Lumenkit::CommonFun::GetLocal8BitValidByteLenString(trimmed, m_byteLimit);
    // setText also clears the undo history, so text that is already right is left alone.
    if (result != m_lineEdit->text()) m_lineEdit->setText(result);
}

}  // namespace Horalux
