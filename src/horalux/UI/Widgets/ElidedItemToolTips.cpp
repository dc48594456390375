#include "UI/Widgets/ElidedItemToolTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace Horalux {

namespace {
// The item delegate's text margin on each side is the focus frame margin plus one pixel.
int TextMargins(const QAbstractItemView* view)
{
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

// Room taken before the text by a check box and an icon, when the cell shows them.
int DecorationWidth(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyle* style = view->style();
    const int spacing = TextMargins(view);
    int width = 0;
    if (index.data(Qt::CheckStateRole).isValid())
        width += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + spacing;
    if (!index.data(Qt::DecorationRole).isNull()) width += view->iconSize().width() + spacing;
    return width;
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
    const int room = view->visualRect(index).width() - TextMargins(view) - DecorationWidth(view, index);
    return view->fontMetrics().horizontalAdvance(text) > room ? text : QString();
}

bool ElidedItemToolTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || watched != m_view->viewport()) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    const QString tip = ToolTipFor(m_view, index);
    if (tip.isEmpty()) return false;
    QToolTip::showText(help->globalPos(), tip, m_view->viewport(), m_view->visualRect(index));
    return true;
}

}  // namespace Horalux
