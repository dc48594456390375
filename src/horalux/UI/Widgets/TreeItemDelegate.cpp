/*
 * Draws, toggles and edits tree items. paint draws column 0 itself, with the check box shown only
 * in checkable mode, and leaves other columns to the base class. editorEvent turns a left release
 * on the check box into a model change, using ToggledState and the rows remembered in
 * m_partialRows to decide the new state. For renaming, createEditor supplies a line edit that
 * OnTextChanged keeps within a byte limit, and setModelData announces the new name by signal
 * instead of writing it to the model.
 */
#include "TreeItemDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "RUZAR/KWLineEdit.h"
#include "RUZAR/KWSkin.h"

namespace Horalux {

namespace {
constexpr int kEditorMaxLength = 31;
const QColor kLightEnabled(0x4A, 0x4A, 0x4A);
const QColor kLightDisabled(0xAB, 0xB2, 0xBD);
const QColor kDarkEnabled(0xDD, 0xDD, 0xDD);
const QColor kDarkDisabled(0x78, 0x78, 0x78);

// ASCII letters and digits, . _ ! @ ( ) [ ] { } ; ' , = + & ^ % ~ ` - and space, and U+0370 to U+9FA5.
QString EditorNamePattern()
{
    // The pattern ends in a star, so an empty name passes as well.
    return QStringLiteral(R"(^[A-Za-z0-9._!@()\[\]{};',=+&^%~`\- \x{0370}-\x{9FA5}]*$)");
}

bool LightSkin()
{
    // Any skin whose version text contains "White", in any letter case, counts as light; all
    // others get the dark colours.
    return RUZAR::GetSkinVersion().contains(QLatin1String("White"), Qt::CaseInsensitive);
}
}  // namespace

TreeItemDelegate::TreeItemDelegate(QObject* parent)
    : RUZAR::KWBaseViewItemDelegate(parent), m_partialRows(new QList<QPersistentModelIndex>())
{
}

TreeItemDelegate::~TreeItemDelegate()
{
    delete m_partialRows;
}

void TreeItemDelegate::SetCheckable(bool checkable)
{
    m_checkable = checkable;
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    if (index.column() != 0) {
        RUZAR::KWBaseViewItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    // Keeps the hand-made drawing inside the item; the restore at the end lifts the clip and the
    // pen again.
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    const QRect checkRect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
    QRect iconRect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, widget);
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // initStyleOption sets this feature when the model supplies a check state for the index.
    const bool hasCheck = opt.features & QStyleOptionViewItem::HasCheckIndicator;
    if (m_checkable && hasCheck) {
        QStyleOptionViewItem box = opt;
        box.rect = checkRect;
        box.state &= ~QStyle::State_HasFocus;
        // The three state flags exclude one another, so the old ones are cleared before the one
        // matching checkState is set.
        box.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        if (opt.checkState == Qt::Checked)
            box.state |= QStyle::State_On;
        else if (opt.checkState == Qt::PartiallyChecked)
            box.state |= QStyle::State_NoChange;
        else
            box.state |= QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    } else if (hasCheck) {
        // The style reserved room for a check box that is not drawn, so icon and text move left by
        // its width: with a box 13 wide, text at x = 40 moves to 27.
        iconRect.translate(-checkRect.width(), 0);
        textRect.translate(-checkRect.width(), 0);
    }

    const bool enabled = opt.state & QStyle::State_Enabled;
    QIcon::Mode mode = QIcon::Disabled;
    if (enabled) mode = (opt.state & QStyle::State_Selected) ? QIcon::Selected : QIcon::Normal;
    const QIcon::State iconState = (opt.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    opt.icon.paint(painter, iconRect, opt.decorationAlignment, mode, iconState);

    if (!opt.text.isEmpty()) {
        const bool light = LightSkin();
        painter->setPen(enabled ? (light ? kLightEnabled : kDarkEnabled)
                                : (light ? kLightDisabled : kDarkDisabled));
        // Shortens the text with an ellipsis to the width the style left for it.
        const QString text = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    painter->restore();
}

// Unchecked becomes checked and checked becomes unchecked. A partly checked row asks for checked
// the first time and is remembered; if it is still partly checked at the next click, it counts as
// checked, is forgotten and gets unchecked. Without this memory, a row whose model answers every
// check with a partial state could never be cleared by clicking.
Qt::CheckState TreeItemDelegate::ToggledState(const QModelIndex& index, Qt::CheckState current)
{
    Qt::CheckState counted = current;
    if (current == Qt::PartiallyChecked) {
        // Persistent indexes follow their row when rows are inserted or removed, so the memory
        // stays with the right item.
        const int remembered = m_partialRows->indexOf(QPersistentModelIndex(index));
        if (remembered >= 0) {
            counted = Qt::Checked;
            m_partialRows->removeAt(remembered);
        } else {
            m_partialRows->append(QPersistentModelIndex(index));
        }
    }
    return counted == Qt::Checked ? Qt::Unchecked : Qt::Checked;
}

bool TreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Acting on the release alone gives one toggle per click.
    if (!m_checkable || event->type() != QEvent::MouseButtonRelease || !(index.flags() & Qt::ItemIsEnabled))
        return RUZAR::KWBaseViewItemDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Must be computed with the same option and style calls as in paint, or the clickable area
    // would not match the drawn box.
    const QRect checkRect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
    if (mouse->button() != Qt::LeftButton || !checkRect.contains(mouse->pos()))
        return RUZAR::KWBaseViewItemDelegate::editorEvent(event, model, option, index);

    // The true and false signals bracket the model change, so a listener can tell when it starts
    // and ends; SignalChecked follows after both.
    emit SignalDelayUpdate(true);
    const auto current = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    model->setData(index, ToggledState(index, current), Qt::CheckStateRole);
    emit SignalDelayUpdate(false);
    // The state is read again because the model may settle on another one than it was asked for,
    // such as partly checked.
    const auto readBack = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
    emit SignalChecked(index, readBack == Qt::Checked);
    // Remembers a row that ended up partly checked, so that the next click clears it. The contains
    // test avoids a second entry when ToggledState has just added the row.
    if (readBack == Qt::PartiallyChecked && !m_partialRows->contains(QPersistentModelIndex(index)))
        m_partialRows->append(QPersistentModelIndex(index));
    // Reports the event as handled, which keeps the base class from toggling the box again.
    return true;
}

QWidget* TreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const
{
    auto* editor = new RUZAR::KWLineEdit(parent);
    editor->setMaxLength(kEditorMaxLength);
    // Connected before any text is set, so the name filled in by setEditorData is trimmed like
    // typed input.
    connect(editor, &QLineEdit::textChanged, this, &TreeItemDelegate::OnTextChanged);
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(EditorNamePattern()), editor));
    return editor;
}

// Limits the UTF-8 size, since the editor's own maximum counts characters. With a limit of 31, ten
// Chinese characters of 3 bytes each take 30 bytes; an eleventh makes 33 and is cut off again.
void TreeItemDelegate::OnTextChanged(QString strText)
{
    // sender() is set only while a signal is calling this slot, so a direct call does nothing.
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor) return;
    QString text = strText;
    while (text.toUtf8().size() > editor->maxLength()) text.chop(1);
    // Also ends the recursion: setText below emits textChanged again, and that nested call finds a
    // text that already fits.
    if (text == strText) return;
    // setText moves the cursor to the end, so its place is saved and then restored, limited to the
    // shorter text.
    const int cursor = editor->cursorPosition();
    editor->setText(text);
    editor->setCursorPosition(qMin(cursor, text.size()));
}

void TreeItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(index.data(Qt::DisplayRole).toString());
}

void TreeItemDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    // The model is left untouched, so DisplayRole still gives the old name, sent along with the
    // new one. Whoever receives the signal has to store the change. The cast is needed because
    // this method is const and the signal is not.
    emit const_cast<TreeItemDelegate*>(this)->SignalEditFinished(index, line->text(),
                                                                 index.data(Qt::DisplayRole).toString());
}

void TreeItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

}  // namespace Horalux
