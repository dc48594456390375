#pragma once
// Draws the header cells of the cycle tables: the cell's colour and its bold label.

#include <QStyledItemDelegate>

namespace Horalux {

class CHeadColumnDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CHeadColumnDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void DrawHeadText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

}  // namespace Horalux
