/*
 * Edits a list entry in a line editor that refuses the characters of NamePattern and cuts the text
 * by bytes while it is typed. On commit, setModelData leaves the model alone and emits
 * SignalEditFinished with the new and the old text, so the receiver decides whether to store the
 * name.
 */
#include "DepListItemDelegate.h"

#include <QRegExpValidator>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWLineEdit.h"

namespace Horalux {

namespace {
constexpr int kNameByteLimit = 20;
QString NamePattern()
{
    return QStringLiteral(R"([^\\/:;*?"\<\>|]*)");
}
}  // namespace

DepListItemDelegate::DepListItemDelegate(QObject* parent) : RUZAR::KWBaseViewItemDelegate(parent) {}

QWidget* DepListItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex&) const
{
    auto* editor = new RUZAR::KWLineEdit(parent);
    editor->setValidator(new QRegExpValidator(QRegExp(NamePattern(), Qt::CaseSensitive), editor));
    connect(editor, &QLineEdit::textChanged, this, &DepListItemDelegate::OnEditChanged);
    return editor;
}

void DepListItemDelegate::OnEditChanged(QString strInput)
{
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor) return;
    const QString cut = Lumenkit::CommonFun::GetLocal8BitValidByteLenString(strInput, kNameByteLimit);
    if (cut == strInput) return;
    const int cursor = editor->cursorPosition();
    // setText emits textChanged again and so re-enters this slot; that inner call finds nothing
    // left to cut and returns. It also moves the cursor to the end, hence the position saved
    // before it.
    editor->setText(cut);
    editor->setCursorPosition(qMin(cursor, cut.size()));
}

void DepListItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(index.data(Qt::DisplayRole).toString());
}

void DepListItemDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        emit const_cast<DepListItemDelegate*>(this)->SignalEditFinished(
            index, line->text(), index.data(Qt::DisplayRole).toString());
    }
}

void DepListItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

}  // namespace Horalux
