#pragma once
// Editing of the shift rows table as an item delegate: a date calendar for the start and end
// columns ("yyyy-MM-dd") and a shift combo box for the shift column, which writes the shift's name
// and its id under ClassIdRole. The shift rows editor edits through its own cell widgets; this
// delegate serves a view that wants the same editing through the delegate mechanism.

#include "RUZAR/KWTableViewItemDelegate.h"

namespace Horalux {

class CClassSelectEditDelegate : public RUZAR::KWTableViewItemDelegate {
    Q_OBJECT
public:
    explicit CClassSelectEditDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace Horalux
