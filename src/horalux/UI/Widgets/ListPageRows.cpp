#include "ListPageRows.h"

namespace Horalux {

int ListPageRows::RowOfButton(const QAbstractItemView* view, const QWidget* button)
{
    const QWidget* cell = button ? button->parentWidget() : nullptr;
    return cell ? view->indexAt(cell->geometry().center()).row() : -1;
}

bool ListPageRows::AnyChecked(const QStandardItemModel* model, int column)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row, column)->checkState() == Qt::Checked) return true;
    }
    return false;
}

void ListPageRows::ForEachCheckedFromLast(const QStandardItemModel* model, int column,
                                          const std::function<void(int)>& remove)
{
    for (int row = model->rowCount() - 1; row >= 0; --row) {
        if (model->item(row, column)->checkState() != Qt::Unchecked) remove(row);
    }
}

}  // namespace Horalux
