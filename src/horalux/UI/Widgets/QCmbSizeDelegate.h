#pragma once
// Gives every combo-box entry a height of 20 pixels.

#include <QStyledItemDelegate>

namespace Horalux {

class QCmbSizeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QCmbSizeDelegate(QObject* parent = nullptr);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace Horalux
