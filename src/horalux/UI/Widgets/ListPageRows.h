#pragma once
// What the period and shift list pages do alike with the rows of their table: the edit and delete
// buttons of a row's operation cell, the row of a clicked button, the rows whose check box is set,
// and the deletes through a row's button, of the checked rows and of one row.

#include <QAbstractItemView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QString>
#include <cstdint>
#include <functional>

#include "OperateItemWidget.h"
#include "PixmapButtonEx.h"

namespace Horalux {

// How a list page deletes its rows: its texts (translated by the page) and its own steps. The
// check column's items hold the record id under Qt::UserRole, the name column's the name.
struct ListPageDeletion {
    QWidget* page = nullptr;  // parent of the questions
    const QStandardItemModel* model = nullptr;
    int checkColumn = 0;
    int nameColumn = 0;
    QString confirmRow;      // asked before a row's delete button deletes the row
    QString confirmChecked;  // asked before the checked rows are deleted
    QString noneChecked;     // shown when Delete finds no checked row
    QString inUse;           // notified after the name of a record that something uses
    QString failed;          // shown when the store refuses a delete
    std::function<bool(int64_t id)> isInUse;
    std::function<int(int64_t id)> remove;  // 0 when the record was deleted
    std::function<void()> logDelete;        // the operation log entry of a delete
    std::function<void(const QString& text)> prompt;
    std::function<bool(int row)> deleteRow;  // the page's delete of one row (DeleteRow with its steps)
    std::function<void()> showAgain;         // the list again, in view state, its first record current
};

class ListPageRows {
public:
    // Puts an edit and a delete button into the cell of column in the model's last row; a click on
    // either calls slot of page, which tells them apart by the button's object name.
    template <class Page>
    static void AddEditAndDelete(QAbstractItemView* view, QWidget* parent, int column, Page* page,
                                 void (Page::*slot)())
    {
        auto* cell = new OperateItemWidget(parent, OperateItemWidget::EditAndDelete);
        QObject::connect(cell->GetButton(OperateItemWidget::ButtonEdit), &QPushButton::clicked, page, slot);
        QObject::connect(cell->GetButton(OperateItemWidget::ButtonDelete), &QPushButton::clicked, page, slot);
        const QAbstractItemModel* model = view->model();
        view->setIndexWidget(model->index(model->rowCount() - 1, column), cell);
    }
    // The row whose operation cell holds the button; -1 for none.
    static int RowOfButton(const QAbstractItemView* view, const QWidget* button);
    // True when a row's box in column is checked.
    static bool AnyChecked(const QStandardItemModel* model, int column);
    // Calls remove for every row whose box in column is not unchecked, from the last row up, so
    // that a removal does not move the rows still to come.
    static void ForEachCheckedFromLast(const QStandardItemModel* model, int column,
                                       const std::function<void(int)>& remove);

    // The record id of a row (the check column's Qt::UserRole).
    static int64_t RowId(const ListPageDeletion& steps, int row);
    // A click on the edit or delete button of a row's operation cell in view (button, the
    // sender): select (when set) makes the row current first; edit edits it; delete, for a row
    // with a stored record (id 0 or more) and on Yes to confirmRow, deletes it and shows the list
    // again. A sender that is no button, or a button in no row, does nothing.
    static void OnRowButton(const ListPageDeletion& steps, const QAbstractItemView* view, QObject* button,
                            const std::function<void(int)>& select, const std::function<void(int)>& edit);
    // Delete of the checked rows: noneChecked when no box is checked; else, on Yes to
    // confirmChecked, every row whose box is not unchecked from the last up, the list again and
    // one more log entry.
    static void DeleteChecked(const ListPageDeletion& steps);
    // One row: a record in use is kept, with the notification "<name> <inUse>"; else the store
    // deletes it (a log entry, true) or refuses (failed is shown, false).
    static bool DeleteRow(const ListPageDeletion& steps, int row);
};

}  // namespace Horalux
