#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "RUZAR/KWBaseView.h"
#include "RUZAR/KWBaseViewItemDelegate.h"
#include "RUZAR/KWTableViewItemDelegate.h"

namespace RUZAR {
namespace {

const struTreeViewData::KWItemDataRole kButtonRoles[] = {struTreeViewData::FirstButtonPixmapRole,
                                                         struTreeViewData::SecondButtonPixmapRole};

QPixmap PixmapOf(const ItemPixmapValue& value, int state)
{
    QVariant v = value.value(state);
    if (!v.isValid() || v.value<QPixmap>().isNull()) v = value.value(ItemPixmapValue::Normal);
    return v.value<QPixmap>();
}

ItemPixmapValue ButtonValue(const QModelIndex& index, int role)
{
    const QVariant v = index.data(role);
    if (v.canConvert<ItemPixmapValue>()) return v.value<ItemPixmapValue>();
    return ItemPixmapValue();
}

QSize ButtonSize(const ItemPixmapValue& value)
{
    const QPixmap pixmap = PixmapOf(value, ItemPixmapValue::Normal);
    if (pixmap.isNull())
        return QSize(KWBaseViewItemDelegate::kDefaultButtonSize, KWBaseViewItemDelegate::kDefaultButtonSize);
    return pixmap.size() / pixmap.devicePixelRatio();
}

}  // namespace

KWBaseViewItemDelegate::KWBaseViewItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    RegisterToolkitMetaTypes();
}

KWBaseViewItemDelegate::~KWBaseViewItemDelegate() = default;

bool KWBaseViewItemDelegate::HasCellButtons(const QModelIndex& index)
{
    if (!index.isValid()) return false;
    for (int role : kButtonRoles) {
        if (!ButtonValue(index, role).isEmpty()) return true;
    }
    return false;
}

QList<KWBaseViewItemDelegate::CellButton> KWBaseViewItemDelegate::CellButtons(const QRect& cellRect,
                                                                              const QModelIndex& index)
{
    QList<CellButton> buttons;
    if (!index.isValid()) return buttons;
    QList<QPair<struTreeViewData::KWItemDataRole, QSize>> sizes;
    int total = 0;
    for (struTreeViewData::KWItemDataRole role : kButtonRoles) {
        const ItemPixmapValue value = ButtonValue(index, role);
        if (value.isEmpty()) continue;
        const QSize size = ButtonSize(value);
        total += (sizes.isEmpty() ? 0 : kButtonSpacing) + size.width();
        sizes.append({role, size});
    }
    if (sizes.isEmpty()) return buttons;
    const QVariant alignData = index.data(struTreeViewData::ButtonAlignmentRole);
    const Qt::Alignment align =
        alignData.isValid() ? Qt::Alignment(alignData.toInt()) : Qt::Alignment(Qt::AlignCenter);
    const QRect inner = cellRect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    int x = inner.left();
    if (align & Qt::AlignRight)
        x = inner.right() + 1 - total;
    else if (align & Qt::AlignHCenter)
        x = inner.left() + (inner.width() - total) / 2;
    for (const auto& entry : sizes) {
        const QSize size = entry.second;
        int y = cellRect.top() + (cellRect.height() - size.height()) / 2;
        if (align & Qt::AlignTop)
            y = cellRect.top() + 2;
        else if (align & Qt::AlignBottom)
            y = cellRect.bottom() - 1 - size.height();
        buttons.append({entry.first, QRect(QPoint(x, y), size)});
        x += size.width() + kButtonSpacing;
    }
    return buttons;
}

void KWBaseViewItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    PaintCellButtons(painter, option, index);
}

void KWBaseViewItemDelegate::PaintCellButtons(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    const QList<CellButton> buttons = CellButtons(option.rect, index);
    if (buttons.isEmpty()) return;
    const auto* view = qobject_cast<const KWBaseView*>(option.widget);
    const bool enabled = (index.flags() & Qt::ItemIsEnabled) && (option.state & QStyle::State_Enabled);
    for (const CellButton& button : buttons) {
        int state = ItemPixmapValue::Disabled;
        if (enabled) state = view ? view->ButtonState(index, button.first) : ItemPixmapValue::Normal;
        const QPixmap pixmap = PixmapOf(ButtonValue(index, button.first), state);
        if (!pixmap.isNull()) painter->drawPixmap(button.second, pixmap);
    }
}

QSize KWBaseViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), kMinimumRowHeight));
    if (option.widget) {
        const int fixed = option.widget->property("kwRowHeight").toInt();
        if (fixed > 0) size.setHeight(fixed);
    }
    const QList<CellButton> buttons = CellButtons(QRect(0, 0, 0, size.height()), index);
    if (!buttons.isEmpty()) {
        int width = 2 * kCellPadding;
        for (const CellButton& b : buttons) width += b.second.width() + kButtonSpacing;
        size.setWidth(qMax(size.width(), width));
    }
    return size;
}

KWTableViewItemDelegate::KWTableViewItemDelegate(QObject* parent) : KWBaseViewItemDelegate(parent) {}

KWTableViewItemDelegate::~KWTableViewItemDelegate() = default;

void KWTableViewItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    KWBaseViewItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideRight;
}

}  // namespace RUZAR
