/*
 * A dialog that asks for a name, checks it and hands it on through signals. Both confirm buttons
 * run Confirm(), which uses CheckName() and shows the reason under the field on failure. The slots
 * here emit the name without closing the dialog, so the receiver can still refuse it;
 * CanCloseDialog() accepts the dialog. Limits, pattern and parent id are kept as state and apply
 * to later confirmations.
 */
#include "Lumenkit/VNAddGroup.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWLineEdit.h"

namespace Lumenkit {

VNAddGroup::VNAddGroup(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, Ok | Other | Cancel, DialogCloseButton)
{
    setObjectName(QStringLiteral("VNAddGroup"));
    SetTitle(tr("New Name"));
    setModal(true);
    SetButtonText(Ok, tr("OK"));
    SetButtonText(Other, tr("Save and New"));
    SetButtonText(Cancel, tr("Cancel"));
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(24, 18, 24, 4);
    layout->setSpacing(8);
    m_tip = new QLabel(tr("Please input the name!"), GetCentralWidget());
    m_tip->setObjectName(QStringLiteral("VNAddGroupTip"));
    m_tip->setWordWrap(true);
    layout->addWidget(m_tip);
    m_edit = new RUZAR::KWLineEdit(GetCentralWidget());
    m_edit->setObjectName(QStringLiteral("VNAddGroupEdit"));
    m_edit->setMinimumSize(300, 28);
    m_edit->setMaxLength(m_maxLen);
    layout->addWidget(m_edit);
    layout->addSpacing(18);  // room for the error hint under the field
    connect(this, &KWCustomDialog::SignalOkButtonClicked, this, &VNAddGroup::OnBtnOk);
    connect(this, &KWCustomDialog::SignalOtherButtonClicked, this, &VNAddGroup::OnBtnSaveAndNew);
    connect(this, &KWCustomDialog::SignalCancelButtonClicked, this, &QDialog::reject);
    connect(m_edit, &QLineEdit::returnPressed, this, &VNAddGroup::OnBtnOk);
    // textEdited fires for user input but not for setText() or clear(), which is why
    // EmptyEditLine() removes the hint itself.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_edit->showErrorHint(false); });
    resize(360, 200);
}

VNAddGroup::~VNAddGroup() = default;

void VNAddGroup::SetMaxLen(int maxLen)
{
    m_maxLen = maxLen;
    // Counting characters, the field itself stops at the limit; bytes are checked on confirm.
    m_edit->setMaxLength(maxLen > 0 && m_lenCheckType == LenCheckCharacters ? maxLen : 32767);
}

int VNAddGroup::GetMaxLen() const
{
    return m_maxLen;
}

void VNAddGroup::SetNameRegExp(const QString& pattern)
{
    m_pattern = QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    // The validator belongs to the field. It lets partial matches through while typing and does
    // not filter setText(), so CheckName() tests the whole name again.
    m_edit->setValidator(pattern.isEmpty() ? nullptr : new QRegExpValidator(m_pattern, m_edit));
}

void VNAddGroup::SetToolTip(const QString& tip)
{
    m_tip->setText(tip);
    m_edit->setPlaceholderText(tip);
}

void VNAddGroup::SetLenCheckType(int type)
{
    m_lenCheckType = type;
    // Reapplies the stored limit, because the field's own maximum depends on the counting mode.
    SetMaxLen(m_maxLen);
}

void VNAddGroup::SetParentGroupID(long long parentId)
{
    m_parentId = parentId;
}

long long VNAddGroup::GetParentGroupID() const
{
    return m_parentId;
}

void VNAddGroup::SetSaveAndNewVisible(bool visible)
{
    SetButtonVisible(Other, visible);
}

void VNAddGroup::EmptyEditLine()
{
    m_edit->clear();
    m_edit->showErrorHint(false);
}

void VNAddGroup::SetName(const QString& name)
{
    m_edit->setText(name);
}

QString VNAddGroup::GetName() const
{
    // Checks and signals use this trimmed form, so a name of spaces counts as empty.
    return m_edit->text().trimmed();
}

RUZAR::KWLineEdit* VNAddGroup::GetLineEdit() const
{
    return m_edit;
}

// Reports the first failing test in the order empty, pattern, length. The reason pointer may be
// null; on success it receives an empty string.
bool VNAddGroup::CheckName(const QString& name, QString* reason) const
{
    QString why;
    // size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as 2.
    const int length =
        m_lenCheckType == LenCheckUtf8Bytes ? CommonFun::GetLocal8BitByteLen(name) : name.size();
    if (name.isEmpty())
        why = tr("Please input the name!");
    else if (!m_pattern.isEmpty() && !m_pattern.exactMatch(name))
        why = tr("The name contains characters that are not allowed.");
    else if (m_maxLen > 0 && length > m_maxLen)
        why = tr("The name is too long (at most %1).").arg(m_maxLen);
    if (reason) *reason = why;
    return why.isEmpty();
}

bool VNAddGroup::Confirm()
{
    QString reason;
    if (!CheckName(GetName(), &reason)) {
        m_edit->showErrorHint(true, reason, RUZAR::KWLineEdit::HintBelow);
        return false;
    }
    m_edit->showErrorHint(false);
    return true;
}

void VNAddGroup::OnBtnOk()
{
    if (!Confirm()) return;
    // Read once, so both signals carry the same name even if a receiver of the first one changes
    // the field.
    const QString name = GetName();
    // Both overloads are emitted for one confirmation; a receiver connected to both is told twice.
    emit SignalNewName(name);
    emit SignalNewName(m_parentId, name);
}

void VNAddGroup::OnBtnSaveAndNew()
{
    if (!Confirm()) return;
    // The text stays in the field; EmptyEditLine() is there to clear it for the next name.
    emit SignalSaveAndNew(m_parentId, GetName());
}

void VNAddGroup::CanCloseDialog()
{
    accept();
}

}  // namespace Lumenkit
