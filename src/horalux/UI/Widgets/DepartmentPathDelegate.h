#pragma once
// The delegate of a table column of department paths ("Company/Production/Assembly"): a path wider
// than its cell is cut at its left, so that the department's own name, its last part, stays in
// view. Paints as the toolkit table's own delegate otherwise.

#include "RUZAR/KWTableViewItemDelegate.h"

namespace Horalux {

class DepartmentPathDelegate : public RUZAR::KWTableViewItemDelegate {
    Q_OBJECT
public:
    explicit DepartmentPathDelegate(QObject* parent = nullptr);
    ~DepartmentPathDelegate() override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace Horalux
