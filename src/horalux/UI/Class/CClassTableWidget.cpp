/*
 * Lays a daily cycle out in weeks of seven columns, two model rows a week: labels above, day cells
 * below. SetDayCount builds the grid, ShowPeriods and ApplyPeriod lay periods on the day cells,
 * and GetClassInfo reads the ids back in day order. Laid periods are stored nowhere but in the
 * cells of the model, so rebuilding the grid loses them. DayIndex maps a day to its cell and must
 * match the row layout made in SetDayCount.
 */
#include "CClassTableWidget.h"

#include <QHeaderView>

#include "CDayColumnDelegate.h"
#include "CHeadColumnDelegate.h"
#include "CycleTableCells.h"
#include "RUZAR/KWStandardItemModel.h"
#include "RestDayQuestion.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/OwnStyleSheet.h"
#include "ui_CClassTableWidget.h"

namespace Horalux {

namespace {
constexpr int kMaxDays = 31;
constexpr int kHeaderHeight = 25;
constexpr int kDayHeight = 75;
constexpr int kColumnWidth = 78;
constexpr int kWeek = CycleTableCells::kColumns;
}  // namespace

CClassTableWidget::CClassTableWidget(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::CClassTableWidget),
      m_headDelegate(new CHeadColumnDelegate(this)),
      m_dayDelegate(new CDayColumnDelegate(this)),
      m_model(new RUZAR::KWStandardItemModel(this))
{
    ui->setupUi(this);
    InitTable();
    setObjectName(QStringLiteral("CClassTableWidget"));
    OwnStyleSheet::Apply(this);
}

CClassTableWidget::~CClassTableWidget()
{
    // Fetched before the model is detached: setModel gives the view another selection model and
    // does not delete the old one, so that is done here.
    QItemSelectionModel* selection = ui->m_pTableDay->selectionModel();
    ui->m_pTableDay->setModel(nullptr);
    delete selection;
    delete m_model;
    delete ui;
}

void CClassTableWidget::InitTable()
{
    QTableView* view = ui->m_pTableDay;
    CycleTableCells::SetUpView(view);
    m_model->setColumnCount(kWeek);
    view->setModel(m_model);
    CycleTableCells::FitColumns(view, kColumnWidth);
    // The selection model exists only once the view has its model. SetDayCount changes rows but
    // keeps the model, so this connection lasts.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CClassTableWidget::OnSelectionChanged);
    SetDayCount(kMaxDays);
}

void CClassTableWidget::SetDayCount(int n)
{
    m_model->removeRows(0, m_model->rowCount());
    // Rounds up to whole weeks: 10 days give 1 + 1 = 2, 14 days give 2 + 0 = 2. Zero or less
    // leaves the table without rows.
    const int weekRows = n > 0 ? n / kWeek + (n % kWeek >= 1 ? 1 : 0) : 0;
    m_count = n;
    m_weekRows = weekRows;
    m_lastWeekDays = n > 0 ? n % kWeek : 0;
    if (weekRows == 0) return;
    m_model->setRowCount(2 * weekRows);
    QTableView* view = ui->m_pTableDay;
    // Heights can be set only on existing rows, so this follows setRowCount, and it is repeated on
    // every rebuild because the old rows were removed.
    for (int w = 0; w < weekRows; ++w) {
        view->setRowHeight(2 * w, kHeaderHeight);
        view->setItemDelegateForRow(2 * w, m_headDelegate);
        view->setRowHeight(2 * w + 1, kDayHeight);
        view->setItemDelegateForRow(2 * w + 1, m_dayDelegate);
    }
    const QColor header = CycleTableCells::HeaderColor(true);
    // Runs to the end of the last week, not to n: 31 days make 5 weeks or 35 cells, and the last 4
    // become fillers.
    for (int d = 0; d < kWeek * weekRows; ++d) {
        const int row = 2 * (d / kWeek);
        const int column = d % kWeek;
        if (d < n) {
            m_model->setItem(row, column, CycleTableCells::NewHeaderCell(tr("Day %1").arg(d + 1), header));
            m_model->setItem(row + 1, column, CycleTableCells::NewDayCell());
        } else {
            m_model->setItem(row, column, CycleTableCells::NewFillerHeaderCell());
            m_model->setItem(row + 1, column, CycleTableCells::NewFillerDayCell());
        }
    }
}

void CClassTableWidget::Clear()
{
    m_count = kMaxDays;
    // The answer to the rest-day question holds until here; SetDayCount alone keeps it, so a
    // changed count does not bring the question back.
    m_restConfirmed = false;
    SetDayCount(kMaxDays);
}

QModelIndex CClassTableWidget::DayIndex(int day) const
{
    // Day 9, counted from 0, is in row 2 * 1 + 1 = 3, column 2, under the label "Day 10".
    return m_model->index(2 * (day / kWeek) + 1, day % kWeek);
}

void CClassTableWidget::ShowPeriods(const std::vector<ClassDayPeriod>& days)
{
    // The shorter of cycle and list decides: surplus entries are ignored, and days past the end of
    // the list keep what they show.
    for (int i = 0; i < m_count && i < int(days.size()); ++i) {
        const QModelIndex index = DayIndex(i);
        if (!index.isValid()) break;
        CycleTableCells::LayPeriod(m_model, index, QString::fromStdString(days[i].periodId),
                                   QString::fromStdString(days[i].name), days[i].colorId);
    }
}

void CClassTableWidget::ApplyPeriod(const PeriodCell& cell)
{
    QItemSelectionModel* selection = ui->m_pTableDay->selectionModel();
    if (!selection) return;
    // Held as a list of its own, because deselecting inside the loop changes the selection. Each
    // Deselect also runs OnSelectionChanged, which clears the cell's CellSelectedRole.
    const QModelIndexList selected = selection->selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (!index.isValid()) break;
        CycleTableCells::LayPeriod(m_model, index, cell.id, cell.name, cell.colorId);
        selection->select(index, QItemSelectionModel::Deselect);
    }
}

bool CClassTableWidget::GetClassInfo(ClassDetailInfo& out)
{
    if (m_count < 1) {
        out.cycleCount = m_count;
        return true;
    }
    for (int d = 0; d < m_count; ++d) {
        const QModelIndex index = DayIndex(d);
        if (!index.isValid()) continue;
        QString id = index.data(PeriodIdRole).toString();
        if (id.isEmpty()) {
            // An unlaid day is saved as "0" once the user agrees. On a refusal, out already holds
            // the ids of the days before this one.
            if (!RestDayQuestion::Confirm(this, m_restConfirmed)) return false;
            id = QStringLiteral("0");
        }
        out.periodIds.push_back(id.toStdString());
    }
    out.cycleCount = m_count;
    return true;
}

void CClassTableWidget::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Mirrors the selection into the model; the day delegate itself goes by State_Selected.
    for (const QModelIndex& index : selected.indexes()) m_model->setData(index, true, CellSelectedRole);
    for (const QModelIndex& index : deselected.indexes()) m_model->setData(index, false, CellSelectedRole);
}

}  // namespace Horalux
