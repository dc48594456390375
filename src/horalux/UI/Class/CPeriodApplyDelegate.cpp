/*
 * Draws the word "Apply" in a cell as a flat text button and reacts to the pointer over it.
 * Painting, tooltip, cursor and click all take their area from ButtonRect, so the drawn text and
 * the spot that responds stay in step. CPeriodSelect's event filter calls hoverEvent and
 * mouseEvent with an option it fills itself, and a release inside the button leaves as
 * SignalClicked.
 */
#include "CPeriodApplyDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace Horalux {

namespace {
constexpr int kDefaultMargin = 10;
constexpr int kVerticalInset = 5;
constexpr int kButtonHeight = 20;
const QColor kApplyColor(0, 176, 255);
}  // namespace

CPeriodApplyDelegate::CPeriodApplyDelegate(QObject* parent) : RUZAR::KWTableViewItemDelegate(parent) {}

// Only the top left corner comes from the inset cell; the size comes from the text. A cell at
// (200, 40) with a style margin of 9 gives a button at (209, 45), as wide as the translated
// "Apply" and 20 high whatever the row height.
QRect CPeriodApplyDelegate::ButtonRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const int margin =
        style ? style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, opt.widget) : kDefaultMargin;
    const QRect r = opt.rect.adjusted(margin, kVerticalInset, -margin, -kVerticalInset);
    return QRect(r.left(), r.top(), opt.fontMetrics.horizontalAdvance(tr("Apply")), kButtonHeight);
}

void CPeriodApplyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    if (!index.isValid()) return;
    RUZAR::KWTableViewItemDelegate::paint(painter, option, index);
    const QRect button = ButtonRect(option, index);
    // The base class has already drawn the cell, so the text goes on top; save and restore keep
    // the blue pen from leaking into cells painted later.
    painter->save();
    painter->setPen(kApplyColor);
    painter->drawText(button, int(option.displayAlignment), tr("Apply"));
    painter->restore();
}

bool CPeriodApplyDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view) return false;
    if (event->type() == QEvent::ToolTip && ButtonRect(option, index).contains(event->pos()) &&
        !tr("Apply").isEmpty()) {
        QToolTip::showText(event->globalPos(), tr("Apply"), view);
        return true;
    }
    return RUZAR::KWTableViewItemDelegate::helpEvent(event, view, option, index);
}

void CPeriodApplyDelegate::hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView,
                                      QStyleOptionViewItem optionItem, QModelIndex miItem)
{
    // A disabled delegate returns before touching the cursor, so the view keeps whichever one it
    // had.
    if (!miItem.isValid() || !m_enabled || !pHoverEvent || !pView) return;
    switch (pHoverEvent->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
            pView->setCursor(Qt::ArrowCursor);
            break;
        case QEvent::HoverMove:
            pView->setCursor(ButtonRect(optionItem, miItem).contains(pHoverEvent->pos())
                                 ? Qt::PointingHandCursor
                                 : Qt::ArrowCursor);
            break;
        default:
            break;
    }
}

void CPeriodApplyDelegate::mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                      QStyleOptionViewItem optionItem, QModelIndex miItem)
{
    if (!pMouseEvent) return;
    if (pMouseEvent->type() == QEvent::MouseButtonRelease &&
        ButtonRect(optionItem, miItem).contains(pMouseEvent->pos())) {
        // The signal takes a non-const QString reference, which needs a named variable rather than
        // the temporary tr() returns.
        QString text = tr("Apply");
        emit SignalClicked(miItem, text);
    }
}

}  // namespace Horalux
