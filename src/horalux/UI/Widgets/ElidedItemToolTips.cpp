/*
 * Answers the tooltip events of an item view's viewport for cells too narrow for their content.
 * Install hooks the filter in; eventFilter then finds the cell under the cursor and asks
 * ToolTipFor, whose empty answer leaves the event to the view. The test rests on the delegate's
 * size hint, so a delegate has to report the width of the uncut text.
 */
#include "ElidedItemToolTips.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace Horalux {

namespace {
// The options the view gives its delegate for a cell (the parts the delegate does not fill itself).
QStyleOptionViewItem CellOption(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = view->visualRect(index);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    // An icon size that was not set is invalid; the style's small icon size then takes its place,
    // so that the hint counts a realistic icon width.
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
    return option;
}
}  // namespace

ElidedItemToolTips::ElidedItemToolTips(QAbstractItemView* view) : QObject(view), m_view(view) {}

ElidedItemToolTips* ElidedItemToolTips::Install(QAbstractItemView* view)
{
    auto* tips = new ElidedItemToolTips(view);
    view->viewport()->installEventFilter(tips);
    return tips;
}

QString ElidedItemToolTips::ToolTipFor(const QAbstractItemView* view, const QModelIndex& index)
{
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty()) return QString();
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return QString();
    // The delegate's own measure of the whole cell (check box, icon, text, the style's padding).
    const QStyleOptionViewItem option = CellOption(view, index);
    return view->itemDelegate(index)->sizeHint(option, index).width() > option.rect.width() ? text
                                                                                            : QString();
}

bool ElidedItemToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || watched != m_view->viewport()) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    const QString tip = ToolTipFor(m_view, index);
    if (tip.isEmpty()) return false;
    // The rectangle is in viewport coordinates, hence the viewport as the widget; the tip goes
    // away once the cursor leaves the cell.
    QToolTip::showText(help->globalPos(), tip, m_view->viewport(), m_view->visualRect(index));
    return true;
}

}  // namespace Horalux
