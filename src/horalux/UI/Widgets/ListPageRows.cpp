/*
 * Carries out the row actions of a list page, with the page's own texts and steps supplied in
 * ListPageDeletion. OnRowButton and DeleteChecked ask for confirmation, call the page's deleteRow
 * step and then have the list shown again. DeleteRow does the work for one record and neither asks
 * nor refreshes, which leaves both to its callers.
 */
#include "ListPageRows.h"

#include "Core/ATTCommon.h"

namespace Horalux {

int ListPageRows::RowOfButton(const QAbstractItemView* view, const QWidget* button)
{
    const QWidget* cell = button ? button->parentWidget() : nullptr;
    // The button's parent is the cell widget, which the view places in its viewport, so the centre
    // of its geometry is already in the coordinates indexAt expects.
    return cell ? view->indexAt(cell->geometry().center()).row() : -1;
}

bool ListPageRows::AnyChecked(const QStandardItemModel* model, int column)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        // Every row needs an item in this column, as the pointer is used unchecked.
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

int64_t ListPageRows::RowId(const ListPageDeletion& steps, int row)
{
    return steps.model->index(row, steps.checkColumn).data(Qt::UserRole).toLongLong();
}

void ListPageRows::OnRowButton(const ListPageDeletion& steps, const QAbstractItemView* view, QObject* button,
                               const std::function<void(int)>& select, const std::function<void(int)>& edit)
{
    auto* pushButton = qobject_cast<QPushButton*>(button);
    if (!pushButton) return;
    const int type = OperateItemWidget::GetButtonType(pushButton->objectName());
    const int row = RowOfButton(view, pushButton);
    if (row < 0) return;
    if (select) select(row);
    if (type == OperateItemWidget::ButtonEdit) {
        edit(row);
        return;
    }
    // A negative id marks a row with no stored record, so its delete button does no more than
    // select the row.
    if (type != OperateItemWidget::ButtonDelete || RowId(steps, row) < 0) return;
    if (!ATTCommon::ShowConfirmBox(steps.page, steps.confirmRow)) return;
    steps.deleteRow(row);
    steps.showAgain();
}

void ListPageRows::DeleteChecked(const ListPageDeletion& steps)
{
    if (!AnyChecked(steps.model, steps.checkColumn)) {
        steps.prompt(steps.noneChecked);
        return;
    }
    if (!ATTCommon::ShowConfirmBox(steps.page, steps.confirmChecked)) return;
    // The result of deleteRow is not looked at: a record that is kept does not stop the rows above
    // it from being handled.
    ForEachCheckedFromLast(steps.model, steps.checkColumn, [&steps](int row) { steps.deleteRow(row); });
    steps.showAgain();
    steps.logDelete();
}

bool ListPageRows::DeleteRow(const ListPageDeletion& steps, int row)
{
    const int64_t id = RowId(steps, row);
    // Asked before remove, so a record in use does not reach the store.
    if (steps.isInUse(id)) {
        const QString name = steps.model->index(row, steps.nameColumn).data(Qt::UserRole).toString();
        ATTCommon::AddTextNotification(QStringLiteral("%1 %2").arg(name, steps.inUse));
        return false;
    }
    if (steps.remove(id) == 0) {
        steps.logDelete();
        return true;
    }
    steps.prompt(steps.failed);
    return false;
}

}  // namespace Horalux
