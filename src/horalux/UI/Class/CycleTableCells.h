#pragma once
// What the three cycle tables share: the look of their views, header and day cells, and laying a
// period on a day cell.

#include <QColor>
#include <QString>

class QAbstractItemDelegate;
class QModelIndex;
class QAbstractItemModel;
class QStandardItem;
class QTableView;

namespace Horalux {

class CycleTableCells {
public:
    static constexpr int kColumns = 7;

    // The common view settings; header rows and day rows get their delegates per row later.
    static void SetUpView(QTableView* view);
    // Gives the view exactly the width of its seven columns, so that no day is cut off.
    static void FitColumns(QTableView* view, int columnWidth);
    // Header colour for the skin: light when the skin is "White" (exactly, or contained in any case).
    static QColor HeaderColor(bool exactWhite);
    static QStandardItem* NewHeaderCell(const QString& label, const QColor& background);
    static QStandardItem* NewDayCell();
    static QStandardItem* NewFillerHeaderCell();
    static QStandardItem* NewFillerDayCell();
    // Lays a period on a day cell: id, name (the rest period "0" shown as its translated name when
    // restName is set), tooltip and colour. Selects nothing.
    static void LayPeriod(QAbstractItemModel* model, const QModelIndex& index, const QString& id,
                          const QString& name, int colorId);
    static QColor PeriodColor(int colorId);
    static QString RestPeriodName();

private:
    CycleTableCells() = delete;
};

}  // namespace Horalux
