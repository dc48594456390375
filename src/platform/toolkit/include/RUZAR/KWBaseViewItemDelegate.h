#pragma once
// The toolkit views' delegate: paints the item as QStyledItemDelegate does (rows at least
// kMinimumRowHeight high), then the cell buttons that the item carries under the roles 436/437
// (images, ItemPixmapValue), aligned by role 426. Button geometry is shared with the view's hit test.

#include <QList>
#include <QPair>
#include <QStyledItemDelegate>

#include "RUZAR/KWItemDataRole.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWBaseViewItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kMinimumRowHeight = 30;
    static constexpr int kButtonSpacing = 6;
    static constexpr int kCellPadding = 6;
    static constexpr int kDefaultButtonSize = 20;

    explicit KWBaseViewItemDelegate(QObject* parent = nullptr);
    ~KWBaseViewItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The buttons of a cell: (role 436 or 437, rectangle in the cell's coordinates of `cellRect`).
    using CellButton = QPair<struTreeViewData::KWItemDataRole, QRect>;
    static QList<CellButton> CellButtons(const QRect& cellRect, const QModelIndex& index);
    // Whether the index carries any cell button.
    static bool HasCellButtons(const QModelIndex& index);

protected:
    // Draws the buttons of the cell; state from the view (hover, pressed) and the item's enabled flag.
    void PaintCellButtons(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const;
};

}  // namespace RUZAR
