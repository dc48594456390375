/*
 * Shows a monthly cycle one month at a time on a fixed grid, while m_pages holds the periods of
 * all months. The model is just the display of page m_page: ShowPeriods and ApplyPeriod write to
 * both, paging copies a page into the grid, and GetClassInfo reads m_pages alone. A change to a
 * cell must therefore reach m_pages too, or it is lost on paging and saving.
 */
#include "CMonthTableWidget.h"

#include <QHeaderView>

#include "CDayColumnDelegate.h"
#include "CHeadColumnDelegate.h"
#include "CycleTableCells.h"
#include "RUZAR/KWStandardItemModel.h"
#include "RestDayQuestion.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/OwnStyleSheet.h"
#include "ui_CMonthTableWidget.h"

namespace Horalux {

namespace {
// Five rows of seven give 35 cells, so kDaysPerMonth must not exceed 35.
constexpr int kWeekRows = 5;
constexpr int kHeaderHeight = 25;
constexpr int kDayHeight = 75;
constexpr int kColumnWidth = 69;
constexpr int kWeek = CycleTableCells::kColumns;
}  // namespace

CMonthTableWidget::CMonthTableWidget(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::CMonthTableWidget),
      m_headDelegate(new CHeadColumnDelegate(this)),
      m_dayDelegate(new CDayColumnDelegate(this))
{
    ui->setupUi(this);
    InitTable();
    UpdatePager();
    ui->m_labMonth->setWordWrap(true);
    connect(ui->m_btnNextMonth, &QPushButton::clicked, this, &CMonthTableWidget::OnBtnNextClicked);
    connect(ui->m_btnPreMonth, &QPushButton::clicked, this, &CMonthTableWidget::OnBtnPreClicked);
    setObjectName(QStringLiteral("CMonthTableWidget"));
    OwnStyleSheet::Apply(this);
}

CMonthTableWidget::~CMonthTableWidget()
{
    // The old selection model is not deleted by setModel, and m_model was created without a
    // parent, so both are deleted here.
    QItemSelectionModel* selection = ui->m_pMonthTable->selectionModel();
    ui->m_pMonthTable->setModel(nullptr);
    delete selection;
    delete m_model;
    delete ui;
}

void CMonthTableWidget::InitTable()
{
    QTableView* view = ui->m_pMonthTable;
    if (m_model) {
        // Reusing the model keeps the view's selection model. clear() also drops the rows and
        // columns, which is why both counts are set again below.
        m_model->clear();
    } else {
        m_model = new RUZAR::KWStandardItemModel;
        CycleTableCells::SetUpView(view);
        view->setModel(m_model);
    }
    m_model->setColumnCount(kWeek);
    m_model->setRowCount(2 * kWeekRows);
    const QColor header = CycleTableCells::HeaderColor(false);
    for (int w = 0; w < kWeekRows; ++w) {
        view->setRowHeight(2 * w, kHeaderHeight);
        view->setItemDelegateForRow(2 * w, m_headDelegate);
        view->setRowHeight(2 * w + 1, kDayHeight);
        view->setItemDelegateForRow(2 * w + 1, m_dayDelegate);
    }
    for (int d = 0; d < kWeek * kWeekRows; ++d) {
        const int row = 2 * (d / kWeek);
        const int column = d % kWeek;
        if (d < kDaysPerMonth) {
            m_model->setItem(row, column,
                             CycleTableCells::NewHeaderCell(QStringLiteral("%1").arg(d + 1), header));
            m_model->setItem(row + 1, column, CycleTableCells::NewDayCell());
        } else {
            m_model->setItem(row, column, CycleTableCells::NewFillerHeaderCell());
            m_model->setItem(row + 1, column, CycleTableCells::NewFillerDayCell());
        }
    }
    CycleTableCells::FitColumns(view, kColumnWidth);
    // Pages are made for kMaxMonths whatever the current count, so a count can be raised later
    // without resizing.
    m_pages = QVector<QVector<PeriodCell>>(kMaxMonths, QVector<PeriodCell>(kDaysPerMonth));
    UpdatePager();
}

// Discards nothing: going from 3 months to 2 and back to 3 brings the third month's periods back.
// While the count is 2, GetClassInfo leaves them out.
void CMonthTableWidget::SetMonthCount(int n)
{
    m_count = n;
    UpdatePager();
}

void CMonthTableWidget::Clear()
{
    // Count and page are reset before InitTable, whose UpdatePager reads both.
    m_count = 1;
    m_page = 0;
    m_restConfirmed = false;
    InitTable();
}

QModelIndex CMonthTableWidget::DayIndex(int day) const
{
    return m_model->index(2 * (day / kWeek) + 1, day % kWeek);
}

void CMonthTableWidget::ShowPeriods(const std::vector<ClassDayPeriod>& days)
{
    if (!m_model) return;
    const int n = std::min<int>(days.size(), kMaxMonths * kDaysPerMonth);
    bool viewOpen = true;
    for (int i = 0; i < n; ++i) {
        // The list runs through the months without gaps: entry kDaysPerMonth is the first day of
        // the second page. Entries past the last page are cut off by n.
        PeriodCell& cell = m_pages[i / kDaysPerMonth][i % kDaysPerMonth];
        cell.id = QString::fromStdString(days[i].periodId);
        cell.name = QString::fromStdString(days[i].name);
        cell.colorId = days[i].colorId;
        // Pages other than the current one are just stored; ShowCurrentMonth lays them when the
        // user gets there. After an invalid index the grid is left alone, but the pages are still
        // filled.
        if (i / kDaysPerMonth != m_page || !viewOpen) continue;
        const QModelIndex index = DayIndex(i % kDaysPerMonth);
        if (!index.isValid()) {
            viewOpen = false;
            continue;
        }
        CycleTableCells::LayPeriod(m_model, index, cell.id, cell.name, cell.colorId);
    }
}

void CMonthTableWidget::ApplyPeriod(const PeriodCell& cell)
{
    QItemSelectionModel* selection = ui->m_pMonthTable->selectionModel();
    if (!selection) return;
    // A separate list, because the loop deselects cells as it goes.
    const QModelIndexList selected = selection->selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (!index.isValid()) break;
        CycleTableCells::LayPeriod(m_model, index, cell.id, cell.name, cell.colorId);
        selection->select(index, QItemSelectionModel::Deselect);
        // The reverse of DayIndex: row 3, column 2 gives (3 - 1) / 2 * 7 + 2 = day 9, counted from
        // 0. The check below keeps the filler cells at the end of the grid out of the pages.
        const int day = (index.row() - 1) / 2 * kWeek + index.column();
        if (m_page >= 0 && m_page < m_pages.size() && day < kDaysPerMonth) m_pages[m_page][day] = cell;
    }
}

bool CMonthTableWidget::GetClassInfo(ClassDetailInfo& out)
{
    // Months the user never opened are collected as well, each with kDaysPerMonth ids, so two
    // months give 2 * kDaysPerMonth. Empty days become "0" after the rest-day question.
    for (int m = 0; m < m_count && m < m_pages.size(); ++m) {
        for (PeriodCell& cell : m_pages[m]) {
            QString id = cell.id;
            if (id.isEmpty()) {
                if (!RestDayQuestion::Confirm(this, m_restConfirmed)) return false;
                id = QStringLiteral("0");
            }
            out.periodIds.push_back(id.toStdString());
        }
    }
    out.cycleCount = m_count;
    return true;
}

void CMonthTableWidget::SetReadOnly(bool readOnly)
{
    // Only the grid is disabled, so a read-only shift can still be paged through.
    ui->m_pMonthTable->setEnabled(!readOnly);
    UpdatePager();
}

void CMonthTableWidget::UpdatePager()
{
    ui->m_btnPreMonth->setEnabled(true);
    ui->m_btnNextMonth->setEnabled(true);
    // m_page counts from 0 and the label from 1. With a single month both conditions hold and both
    // buttons are off.
    if (m_page == 0) ui->m_btnPreMonth->setEnabled(false);
    if (m_page == m_count - 1) ui->m_btnNextMonth->setEnabled(false);
    ui->m_labMonth->setText(tr("%1 Mon").arg(m_page + 1));
}

void CMonthTableWidget::OnBtnNextClicked()
{
    if (m_page >= m_count - 1) return;
    ++m_page;
    UpdatePager();
    ShowCurrentMonth();
}

void CMonthTableWidget::OnBtnPreClicked()
{
    if (m_page > 0) --m_page;
    UpdatePager();
    ShowCurrentMonth();
}

void CMonthTableWidget::ShowCurrentMonth()
{
    QItemSelectionModel* selection = ui->m_pMonthTable->selectionModel();
    if (m_page < 0 || m_page >= m_pages.size() || !selection) return;
    for (int d = 0; d < kDaysPerMonth; ++d) {
        const QModelIndex index = DayIndex(d);
        if (!index.isValid()) break;
        const PeriodCell& cell = m_pages[m_page][d];
        // Empty days are laid too: the grid's items are shared by all months, so a skipped day
        // would go on showing the previous month's period.
        CycleTableCells::LayPeriod(m_model, index, cell.id, cell.name, cell.colorId);
        // A selection left from the previous month would make the next ApplyPeriod write to the
        // same days of this one.
        selection->select(index, QItemSelectionModel::Deselect);
    }
}

void CMonthTableWidget::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {}

}  // namespace Horalux
