/*
 * Shows a weekly cycle as up to four small tables, each with its own model holding a row of day
 * names above a row of day cells. The period of a day lives in the roles of its cell, so loading,
 * applying and collecting all work on the models directly. m_count limits the three of them to the
 * visible weeks, which is why SetWeekCount has to come before ShowPeriods.
 */
#include "CWeekTableWidget.h"

#include <QHeaderView>

#include "CDayColumnDelegate.h"
#include "CHeadColumnDelegate.h"
#include "CycleTableCells.h"
#include "RUZAR/KWStandardItemModel.h"
#include "RestDayQuestion.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/OwnStyleSheet.h"
#include "ui_CWeekTableWidget.h"

namespace Horalux {

namespace {
constexpr int kHeaderHeight = 26;
constexpr int kDayHeight = 76;
constexpr int kColumnWidth = 69;
constexpr int kWeek = CycleTableCells::kColumns;
constexpr int kHeaderRow = 0;
constexpr int kDayRow = 1;
}  // namespace

CWeekTableWidget::CWeekTableWidget(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::CWeekTableWidget),
      m_headDelegate(new CHeadColumnDelegate(this)),
      m_dayDelegate(new CDayColumnDelegate(this))
{
    ui->setupUi(this);
    // InitTable loops over this list, so it must be filled first; the order is the week order.
    m_views = {ui->m_pFirstWeekTable, ui->m_pSecondWeekTable, ui->m_pThirdWeekTable, ui->m_pFourthWeekTable};
    InitTable();
    setObjectName(QStringLiteral("CWeekTableWidget"));
    OwnStyleSheet::Apply(this);
}

CWeekTableWidget::~CWeekTableWidget()
{
    // setModel does not delete the selection model it replaces, so that one is fetched beforehand
    // and deleted here. The views must let go of the models before qDeleteAll, as the models have
    // no parent and belong to m_models.
    for (QTableView* view : m_views) {
        QItemSelectionModel* selection = view->selectionModel();
        view->setModel(nullptr);
        delete selection;
    }
    qDeleteAll(m_models);
    delete ui;
}

QVector<QWidget*> CWeekTableWidget::WeekRows() const
{
    return {ui->wgtFirstWeek, ui->wgtSecondWeek, ui->wgtThirdWeek, ui->wgtFourthWeek};
}

// Runs at construction and again from Clear. Models are created once and then reused with fresh
// cells, which also drops the old periods and selection.
void CWeekTableWidget::InitTable()
{
    const QStringList names{tr("SUN"), tr("MON"), tr("TUE"), tr("WED"), tr("THU"), tr("FRI"), tr("SAT")};
    const QColor header = CycleTableCells::HeaderColor(false);
    for (int w = 0; w < m_views.size(); ++w) {
        if (m_models.size() <= w) m_models.append(new RUZAR::KWStandardItemModel);
        RUZAR::KWStandardItemModel* model = m_models[w];
        model->clear();
        model->setColumnCount(kWeek);
        model->setRowCount(2);
        for (int c = 0; c < kWeek; ++c) {
            model->setItem(kHeaderRow, c, CycleTableCells::NewHeaderCell(names[c], header));
            model->setItem(kDayRow, c, CycleTableCells::NewDayCell());
        }
        QTableView* view = m_views[w];
        // True only on the first run; the view keeps its model, settings and delegates afterwards.
        if (view->model() != model) {
            CycleTableCells::SetUpView(view);
            view->setModel(model);
            view->setItemDelegateForRow(kHeaderRow, m_headDelegate);
            view->setItemDelegateForRow(kDayRow, m_dayDelegate);
        }
        // Clearing the model resets the header sections, so sizes are set on every run.
        view->setRowHeight(kHeaderRow, kHeaderHeight);
        view->setRowHeight(kDayRow, kDayHeight);
        CycleTableCells::FitColumns(view, kColumnWidth);
    }
}

void CWeekTableWidget::SetWeekCount(int n)
{
    // A count out of range is ignored and the previous one stays.
    if (n < 1 || n > kMaxWeeks) return;
    const QVector<QWidget*> rows = WeekRows();
    for (int w = 0; w < rows.size(); ++w) rows[w]->setVisible(w < n);
    m_count = n;
}

void CWeekTableWidget::Clear()
{
    // Rebuilds the cells of all four weeks, hidden ones included, before going back to one week.
    InitTable();
    m_restConfirmed = false;
    SetWeekCount(1);
}

// Day i goes to week i / 7, column i % 7: day 9 lands in the second week under TUE. Days past the
// shown weeks are dropped, and a short list leaves the remaining cells as they were, so call Clear
// first to replace a shift.
void CWeekTableWidget::ShowPeriods(const std::vector<ClassDayPeriod>& days)
{
    if (m_models.isEmpty()) return;
    for (int i = 0; i < int(days.size()) && i < m_count * kWeek; ++i) {
        const int w = i / kWeek;
        if (w >= m_models.size()) break;
        const QModelIndex index = m_models[w]->index(kDayRow, i % kWeek);
        if (!index.isValid()) break;
        CycleTableCells::LayPeriod(m_models[w], index, QString::fromStdString(days[i].periodId),
                                   QString::fromStdString(days[i].name), days[i].colorId);
    }
}

void CWeekTableWidget::ApplyPeriod(const PeriodCell& cell)
{
    if (m_views.size() < m_count || m_models.size() < m_count) return;
    for (int w = 0; w < m_count; ++w) {
        QItemSelectionModel* selection = m_views[w]->selectionModel();
        if (!selection) return;
        // The list is a copy, so deselecting inside the loop does not disturb it. It holds day
        // cells only, because header cells are not selectable.
        const QModelIndexList selected = selection->selectedIndexes();
        for (const QModelIndex& index : selected) {
            if (!index.isValid()) break;
            CycleTableCells::LayPeriod(m_models[w], index, cell.id, cell.name, cell.colorId);
            selection->select(index, QItemSelectionModel::Deselect);
        }
    }
}

// Appends to out.periodIds without clearing it, so the caller passes an empty list; two weeks then
// add 14 ids. If Confirm returns false, collecting stops with the ids so far already in out and
// cycleCount not set.
bool CWeekTableWidget::GetClassInfo(ClassDetailInfo& out)
{
    if (m_count < 1) return true;
    for (int w = 0; w < m_count && w < m_models.size(); ++w) {
        for (int c = 0; c < kWeek; ++c) {
            const QModelIndex index = m_models[w]->index(kDayRow, c);
            if (!index.isValid()) continue;
            QString id = index.data(PeriodIdRole).toString();
            // A cell no period was laid on has no id. It counts as a rest day, "0", once Confirm
            // agrees; a cell already holding "0" raises no question.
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

void CWeekTableWidget::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {}

}  // namespace Horalux
