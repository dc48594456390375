/*
 * Fills the style option from the model, shortens its text to the room the style leaves for it,
 * and lets the style draw the cell before the base class adds its buttons.
 */
#include "DepartmentPathDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "UI/Common/DepartmentPathText.h"

namespace Horalux {

DepartmentPathDelegate::DepartmentPathDelegate(QObject* parent) : RUZAR::KWTableViewItemDelegate(parent) {}

DepartmentPathDelegate::~DepartmentPathDelegate() = default;

void DepartmentPathDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The style keeps this margin on both sides of the text inside the text rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // The margin comes off twice, once per side: a text rectangle 100 wide with a margin of 3
    // leaves 94 pixels for the path.
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
    cell.text = ElideDepartmentPath(cell.text, cell.fontMetrics, room);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    PaintCellButtons(painter, option, index);
}

}  // namespace Horalux
