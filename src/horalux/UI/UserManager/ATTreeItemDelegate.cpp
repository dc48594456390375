#include "ATTreeItemDelegate.h"

#include <QRegExp>
#include <QRegExpValidator>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWLineEdit.h"

namespace Horalux {

namespace {
// Any text without a backslash, slash, colon, semicolon, asterisk, question mark, double quote,
// angle bracket or vertical bar.
const char kNamePattern[] = "[^\\\\/:;*?\"\\<\\>|]*";
}  // namespace

ATTreeItemDelegate::ATTreeItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ATTreeItemDelegate::~ATTreeItemDelegate() = default;

QWidget* ATTreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex&) const
{
    auto* editor = new RUZAR::KWLineEdit(parent);
    editor->setObjectName(QStringLiteral("FingerNameEditor"));
    editor->setValidator(
        new QRegExpValidator(QRegExp(QString::fromLatin1(kNamePattern), Qt::CaseSensitive), editor));
    connect(editor, &QLineEdit::textChanged, this, &ATTreeItemDelegate::OnEditChanged);
    return editor;
}

void ATTreeItemDelegate::OnEditChanged(QString text)
{
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor) return;
    const QString cut = Lumenkit::CommonFun::GetLocal8BitValidByteLenString(text, kNameMaxBytes);
    if (cut == text) return;
    const int cursor = editor->cursorPosition();
    editor->setText(cut);
    editor->setCursorPosition(qMin(cursor, cut.size()));
}

}  // namespace Horalux
