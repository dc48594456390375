#pragma once
// Draws the day cells of the cycle tables: the laid period's colour bar and name, or the selection
// mark ("select-p.png" selected, "select-h.png" empty).

#include "RUZAR/KWTableViewItemDelegate.h"

namespace Horalux {

class CDayColumnDelegate : public RUZAR::KWTableViewItemDelegate {
    Q_OBJECT
public:
    explicit CDayColumnDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void DrawPeriodBackground(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const;
    void DrawPeriodName(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;
    void DrawSelectPixmap(QPainter* painter, const QStyleOptionViewItem& option) const;
};

}  // namespace Horalux
