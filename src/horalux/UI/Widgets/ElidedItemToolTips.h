#pragma once
// Gives the cells of an item view whose text the view cuts with an ellipsis their whole text as
// tooltip. Models that hold their own tooltip (Qt::ToolTipRole) keep it. Installed on the view's
// viewport and owned by the view.

#include <QObject>

class QAbstractItemView;
class QModelIndex;

namespace Horalux {

class ElidedItemToolTips : public QObject {
    Q_OBJECT
public:
    static ElidedItemToolTips* Install(QAbstractItemView* view);

    // The tooltip for the cell: its whole text when the cell is too narrow for it, else empty.
    static QString ToolTipFor(const QAbstractItemView* view, const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ElidedItemToolTips(QAbstractItemView* view);
    QAbstractItemView* m_view;
};

}  // namespace Horalux
