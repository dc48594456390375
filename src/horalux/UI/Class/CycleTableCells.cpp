/*
 * Builds and fills the cells of the cycle tables, so that they share one look and one set of
 * roles. The New functions return cells without an owner, which pass to the model they are set on.
 * LayPeriod later writes a period into such a cell, and CWeekTableWidget reads the id back from
 * there when it collects a shift.
 */
#include "CycleTableCells.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItem>
#include <QTableView>

#include "RUZAR/KWSkin.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/CPeriodColor.h"

namespace Horalux {

namespace {
const QColor kLightHeader(246, 246, 246);
const QColor kDarkHeader(63, 67, 72);
const QString kWhiteSkin = QStringLiteral("White");
}  // namespace

void CycleTableCells::SetUpView(QTableView* view)
{
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->setMouseTracking(true);
    // Each click toggles one cell and leaves the others selected, so several days can be marked
    // without a modifier key.
    view->setSelectionMode(QAbstractItemView::MultiSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Call it once the model has its columns, since widths for missing sections are ignored. Seven
// columns of 69 with a frame of 1 fix the view at 485 pixels, leaving nothing to scroll sideways.
void CycleTableCells::FitColumns(QTableView* view, int columnWidth)
{
    for (int c = 0; c < kColumns; ++c) view->setColumnWidth(c, columnWidth);
    view->setFixedWidth(kColumns * columnWidth + 2 * view->frameWidth());
}

QColor CycleTableCells::HeaderColor(bool exactWhite)
{
    const QString version = RUZAR::GetSkinVersion();
    // The exact test is case-sensitive: a skin called "SoftWhite" is light without exactWhite and
    // dark with it.
    const bool white = exactWhite ? version == kWhiteSkin : version.contains(kWhiteSkin, Qt::CaseInsensitive);
    return white ? kLightHeader : kDarkHeader;
}

QStandardItem* CycleTableCells::NewHeaderCell(const QString& label, const QColor& background)
{
    auto* item = new QStandardItem(label);
    item->setData(true, DayCellRole);
    item->setData(int(Qt::AlignHCenter | Qt::AlignVCenter), Qt::TextAlignmentRole);
    item->setData(background, Qt::BackgroundRole);
    // Without the selectable flag a header cell cannot enter the selection, so no period is laid
    // on it.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// Starts without a period id, which is how a day not yet decided is told from a rest day with id
// "0".
QStandardItem* CycleTableCells::NewDayCell()
{
    auto* item = new QStandardItem;
    item->setData(true, DayCellRole);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QStandardItem* CycleTableCells::NewFillerHeaderCell()
{
    auto* item = new QStandardItem;
    item->setData(false, DayCellRole);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QStandardItem* CycleTableCells::NewFillerDayCell()
{
    // Selectable like a real day cell; DayCellRole false is what sets it apart.
    auto* item = new QStandardItem;
    item->setData(false, DayCellRole);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QString CycleTableCells::RestPeriodName()
{
    // The context is spelled out as text, so changing it or the source string loses the
    // translation.
    return QCoreApplication::translate("Horalux::CycleTableCells", "Reset Period");
}

void CycleTableCells::LayPeriod(QAbstractItemModel* model, const QModelIndex& index, const QString& id,
                                const QString& name, int colorId)
{
    // For id "0" the given name is ignored, so a rest day loaded with an empty name still shows a
    // label.
    const QString shown = id == QLatin1String("0") ? RestPeriodName() : name;
    // Id, name, tooltip and colour are written together, so laying a second period leaves nothing
    // of the first.
    model->setData(index, id, PeriodIdRole);
    model->setData(index, shown, PeriodNameRole);
    model->setData(index, shown, Qt::ToolTipRole);
    model->setData(index, PeriodColor(colorId), Qt::BackgroundRole);
}

QColor CycleTableCells::PeriodColor(int colorId)
{
    PeriodColorItem item;
    CPeriodColor::Instance()->GetColor(colorId, item);
    return QColor(item.color);
}

}  // namespace Horalux
