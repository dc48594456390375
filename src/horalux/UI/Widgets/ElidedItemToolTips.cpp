#include "UI/Widgets/ElidedItemToolTips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace Horalux {

namespace {
// The item delegate's text margin on each side is the focus frame margin plus one pixel.
int TextMargins(const QAbstractItemView* view)
{
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

// The cell laid out as the styled item delegate lays it out: check box, icon, then the text.
QStyleOptionViewItem CellOption(const QAbstractItemView* view, const QModelIndex& index, const QString& text)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = view->visualRect(index);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    const QVariant font = index.data(Qt::FontRole);
    option.font = font.isValid() ? qvariant_cast<QFont>(font).resolve(view->font()) : view->font();
    option.fontMetrics = QFontMetrics(option.font);
    if (index.data(Qt::CheckStateRole).isValid()) option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QVariant decoration = index.data(Qt::DecorationRole);
    if (!decoration.isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        const int small = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(small, small);
        if (decoration.type() == QVariant::Pixmap) {
            const QPixmap pixmap = qvariant_cast<QPixmap>(decoration);
            option.decorationSize = pixmap.size() / pixmap.devicePixelRatio();
        } else if (decoration.type() == QVariant::Image) {
            const QImage image = qvariant_cast<QImage>(decoration);
            option.decorationSize = image.size() / image.devicePixelRatio();
        }
    }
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
    const QStyleOptionViewItem option = CellOption(view, index, text);
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int room = textRect.width() - TextMargins(view);
    return option.fontMetrics.horizontalAdvance(text) > room ? text : QString();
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
