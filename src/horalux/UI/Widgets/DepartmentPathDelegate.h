#pragma once
// The delegate of a table column of department paths ("Company\Production\Assembly"): a path wider
// than its cell is cut from its left, level by level, so that the department's own name, its last
// level, stays in view (ElideDepartmentPath). Paints as the toolkit table's own delegate otherwise;
// its size hint is the whole path's, so that a cut cell offers the path as its tooltip.

#include "RUZAR/KWTableViewItemDelegate.h"

namespace Horalux {

class DepartmentPathDelegate : public RUZAR::KWTableViewItemDelegate {
    Q_OBJECT
public:
    explicit DepartmentPathDelegate(QObject* parent = nullptr);
    ~DepartmentPathDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

}  // namespace Horalux
