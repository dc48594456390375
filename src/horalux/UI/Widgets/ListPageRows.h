#pragma once
// What the period and shift list pages do alike with the rows of their table: the edit and delete
// buttons of a row's operation cell, the row of a clicked button, and the rows whose check box is
// set.

#include <QAbstractItemView>
#include <QPushButton>
#include <QStandardItemModel>
#include <functional>

#include "OperateItemWidget.h"
#include "PixmapButtonEx.h"

namespace Horalux {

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
};

}  // namespace Horalux
