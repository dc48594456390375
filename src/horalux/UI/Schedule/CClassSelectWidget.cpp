/*
 * Edits a list of shift rows: date range, shift and rules. Init() has to come before rows can be
 * added or read, as it fetches the data manager and builds the row model and the shift model. A
 * click on a cell records it in m_editRow and m_editColumn and opens the calendar or a combo box
 * over it; the editors' signals write back to that recorded cell. SetRows() and GetRows() convert
 * between the table and ScheduleInfo_t, and CheckRows() tests the rows for missing shifts,
 * reversed dates and overlaps.
 */
#include "CClassSelectWidget.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <memory>

#include "Core/AttendanceSetDataManage.h"
#include "Lumenkit/CMultipleComboBox.h"
#include "RUZAR/KWCalendar.h"
#include "RUZAR/KWComboBox.h"
#include "RUZAR/KWDateCalendar.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "ScheduleConvert.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/OwnStyleSheet.h"
#include "UI/Model/CClassSelectModel.h"
#include "UI/Model/COperationEnableModel.h"
#include "UI/Model/OperationCellPixmaps.h"
#include "kwl/Clock.h"
#include "ui_CClassSelectWidget.h"

namespace Horalux {

namespace {
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// Header widths for the columns before ColumnOperation, which gets none; InitTable() indexes this
// by column, so a new column before it needs an entry here.
constexpr int kWidths[] = {110, 110, 100, 70};
constexpr int kShiftPage = 100;
// Column shares of the table's width and their sum; the frame and a margin take kWidthSlack pixels.
constexpr int kShares[] = {110, 110, 100, 100, 70};
constexpr double kWidthUnits = 490.0;
constexpr int kWidthSlack = 9;
const char* const kDate = ScheduleConvert::kDateFormat;
}  // namespace

CClassSelectWidget::CClassSelectWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::CClassSelectWidget)
{
    m_ui->setupUi(this);
    // The calendar is a child of the table's viewport, so the rectangle from visualRect() can be
    // used as its geometry unchanged. A single calendar serves every date cell and is shown or
    // hidden as needed.
    m_datePopup = new RUZAR::KWDateCalendar(m_ui->m_pClassList->viewport());
    m_datePopup->ChangeDisplayType(0);
    m_datePopup->hide();
    connect(m_datePopup->GetKWCalendar(), &RUZAR::KWCalendar::SgnDateTimeChanged, this,
            &CClassSelectWidget::OnDateTimeChanged);
    connect(m_ui->m_pBtnAdd, &QPushButton::clicked, this, &CClassSelectWidget::OnBtnAddClicked);
    connect(m_ui->m_pBtnClean, &QPushButton::clicked, this, &CClassSelectWidget::OnBtnCleanClicked);
    // A key of m_rules does three jobs: it is the rule's value in the combo box, the item role its
    // flag is stored under, and the value stored there when the rule is chosen.
    m_rules[kOvertimeRule] = tr("Overtime Valid");
    // The vertical bar comes and goes with the rows; the columns follow the viewport's width.
    connect(m_ui->m_pClassList->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &CClassSelectWidget::ResizeColumns);
    // Lets ResizeColumns() set narrow columns without the header forcing them wider.
    m_ui->m_pClassList->header()->setMinimumSectionSize(1);
    OwnStyleSheet::Apply(this);
}

// Uninit() runs first, while the widget's members are still there to be detached.
CClassSelectWidget::~CClassSelectWidget()
{
    Uninit();
    delete m_ui;
}

void CClassSelectWidget::Init()
{
    // The instance is taken once however often Init() is called, which keeps it paired with the
    // single Release() in Uninit().
    if (!m_cache) m_cache = AttendanceSetDataManage::GetInstance(this);
    InitTable();
}

void CClassSelectWidget::Uninit()
{
    if (!m_cache) return;
    // The shift model lets go of the data manager before this widget gives up its own hold on it.
    // Clearing m_cache afterwards makes a second call, such as the destructor's, do nothing.
    if (m_shifts) m_shifts->DetachDataManager();
    AttendanceSetDataManage::Release(this);
    m_cache = nullptr;
}

void CClassSelectWidget::InitTable()
{
    // The model guards keep a repeated Init() from building a second model or connecting the
    // table's signals twice.
    if (!m_rows) {
        m_rows = new COperationEnableModel(this);
        m_rows->setColumnCount(ColumnCount);
        const QString headers[] = {tr("Start Time"), tr("End Time"), tr("Shift Name"), tr("The Rules"),
                                   tr("Operation")};
        for (int c = 0; c < ColumnCount; ++c) {
            m_rows->setHeaderData(c, Qt::Horizontal, headers[c], Qt::EditRole);
            m_rows->setHeaderData(c, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
            if (c < ColumnOperation)
                m_rows->setHeaderData(c, Qt::Horizontal, kWidths[c],
                                      RUZAR::struTreeViewData::HeaderWidthRole);
        }
        m_rows->SetOperationEnabled(true);
        m_ui->m_pClassList->setModel(m_rows);
        // The view's own editing is off because this class opens its editors itself from the
        // clicked signal.
        m_ui->m_pClassList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_ui->m_pClassList->setFocusPolicy(Qt::NoFocus);
        // Registration by this name lets Qt carry the role as a signal argument in queued
        // connections.
        qRegisterMetaType<RUZAR::struTreeViewData::KWItemDataRole>("RUZAR::struTreeViewData::KWItemDataRole");
        connect(m_ui->m_pClassList, &RUZAR::KWTableView::SignalPixmapClicked, this,
                &CClassSelectWidget::OnTableBtnClicked);
        connect(m_ui->m_pClassList, &QAbstractItemView::clicked, this,
                &CClassSelectWidget::OnSelectTableClicked);
    }
    if (!m_shifts) {
        m_shifts = new CClassSelectModel(this);
        m_shifts->AttachDataManager();
        m_shifts->LoadPage(1, kShiftPage);
        connect(m_shifts, &CClassManagerModel::SignalNotifyModelFinished, this,
                &CClassSelectWidget::OnModelLoadFinished);
    }
}

int CClassSelectWidget::RowCount() const
{
    // Reports 0 before Init() has created the model.
    return m_rows ? m_rows->rowCount() : 0;
}

void CClassSelectWidget::AddRow()
{
    OnBtnAddClicked();
}

void CClassSelectWidget::OnBtnAddClicked()
{
    if (!m_rows || !m_shifts || !m_datePopup) return;
    m_datePopup->hide();
    const QDate today = kwl::Clock::Today();
    const int row = m_rows->rowCount();
    m_rows->insertRow(row);
    m_rows->setData(m_rows->index(row, ColumnStart), today.toString(QLatin1String(kDate)));
    // A new row runs from today to the same day next year. addYears() falls back to the month's
    // last day where needed, so 2024-02-29 gives 2025-02-28.
    m_rows->setData(m_rows->index(row, ColumnEnd), today.addYears(1).toString(QLatin1String(kDate)));
    const QModelIndex first = m_shifts->index(0, 0);
    const QModelIndex shift = m_rows->index(row, ColumnShift);
    // The first loaded shift is the default. With none loaded, name and id stay empty and
    // CheckRows() turns the row down until a shift is chosen.
    m_rows->setData(shift, first.isValid() ? first.data(Qt::DisplayRole).toString() : QString());
    m_rows->setData(shift, first.isValid() ? first.data(ClassIdRole).toString() : QString(), ClassIdRole);
    ResizeColumns();
}

void CClassSelectWidget::OnBtnCleanClicked()
{
    if (!m_rows) return;
    m_datePopup->hide();
    // The editor has to go before the rows do, because DropCellEditor() finds it through the row
    // it sits in.
    DropCellEditor();
    m_rows->removeRows(0, m_rows->rowCount());
}

void CClassSelectWidget::Reset()
{
    OnBtnCleanClicked();
    if (m_shifts) m_shifts->Refresh();
}

void CClassSelectWidget::SetDepartmentId(const std::string& id)
{
    // The id is used only as a sign that the selection changed: a non-empty one clears the rows,
    // an empty one leaves them alone.
    if (!id.empty()) OnBtnCleanClicked();
}

void CClassSelectWidget::SetPersonId(const std::string& id)
{
    if (!id.empty()) OnBtnCleanClicked();
}

void CClassSelectWidget::OnTableBtnClicked(const QModelIndex& index,
                                           RUZAR::struTreeViewData::KWItemDataRole role)
{
    if (!index.isValid() || role != RUZAR::struTreeViewData::FirstButtonPixmapRole) return;
    // Removing a row shifts those below it, and m_editRow would then name a different row, so the
    // open editor is dropped first.
    DropCellEditor();
    m_rows->removeRow(index.row());
}

// ---- cell editors ----

void CClassSelectWidget::DropCellEditor()
{
    // ColumnOperation never holds an editor, so as the recorded column it means there is none to
    // drop.
    if (!m_rows || m_editColumn == ColumnOperation) return;
    const QModelIndex previous = m_rows->index(m_editRow, m_editColumn);
    if (QWidget* editor = m_ui->m_pClassList->indexWidget(previous)) {
        m_ui->m_pClassList->setIndexWidget(previous, nullptr);
        editor->deleteLater();  // it may be inside its own signal
    }
}

void CClassSelectWidget::OnSelectTableClicked(const QModelIndex& index)
{
    if (!m_rows || !m_shifts || !index.isValid()) return;
    // The old editor and calendar are closed while m_editRow and m_editColumn still name the
    // previous cell; once they are overwritten, its editor could no longer be found.
    DropCellEditor();
    if (m_editColumn == ColumnStart || m_editColumn == ColumnEnd) m_datePopup->hide();
    m_editRow = index.row();
    m_editColumn = index.column();
    switch (index.column()) {
        case ColumnStart:
        case ColumnEnd:
            // The clicked cell is already recorded here, so a change the calendar reports from now
            // on is written to this cell and not to the previous one.
            m_datePopup->InitDate(
                QDateTime(QDate::fromString(index.data().toString(), QLatin1String(kDate)), QTime(0, 0)));
            m_datePopup->setGeometry(m_ui->m_pClassList->visualRect(index));
            m_datePopup->show();
            break;
        case ColumnShift:
            OpenShiftEditor(index);
            break;
        case ColumnRules:
            OpenRulesEditor(index);
            break;
        default:
            break;
    }
}

void CClassSelectWidget::OpenShiftEditor(const QModelIndex& index)
{
    m_shifts->Refresh();
    auto* combo = new RUZAR::KWComboBox;
    combo->setModel(m_shifts);
    const QString current = index.data(ClassIdRole).toString();
    // Falls back to the first entry when the cell's id is not among the loaded shifts. The loop
    // runs to the end, so of several equal ids the last one is chosen.
    int chosen = 0;
    for (int r = 0; r < m_shifts->rowCount(); ++r) {
        if (m_shifts->index(r, 0).data(ClassIdRole).toString() == current) chosen = r;
    }
    combo->setCurrentIndex(chosen);
    // Connected only after the current entry is set; otherwise that selection would reach
    // OnComboxIndexChanged(), as would later ones, and be taken for the user's choice.
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CClassSelectWidget::OnComboxIndexChanged);
    connect(combo->view()->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CClassSelectWidget::OnScrollValueChanged);
    // The table takes ownership of the combo box, which is why it is created without a parent.
    m_ui->m_pClassList->setIndexWidget(index, combo);
}

// The shift popup asks for the next page when it is scrolled to the end of a full page.
void CClassSelectWidget::OnScrollValueChanged(int value)
{
    auto* bar = qobject_cast<QScrollBar*>(sender());
    // A row count other than kShiftPage means there is nothing more to ask for: with 40 shifts
    // loaded, scrolling to the end loads nothing.
    if (!bar || !m_shifts || value != bar->maximum() || m_shifts->rowCount() != kShiftPage) return;
    ++m_shiftPage;
    m_shifts->LoadPage(m_shiftPage, kShiftPage);
}

void CClassSelectWidget::OnComboxIndexChanged(int index)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    const QModelIndex cell = m_rows->index(m_editRow, m_editColumn);
    // Accepts the signal only from the combo box that currently sits in the recorded shift cell,
    // so one already replaced and waiting for deletion cannot write to another cell.
    if (!combo || m_editColumn != ColumnShift || m_ui->m_pClassList->indexWidget(cell) != combo) return;
    m_ui->m_pClassList->setIndexWidget(cell, nullptr);
    // The combo box is the sender of the signal being handled, so it may only be deleted once
    // control is back in the event loop.
    combo->deleteLater();
    const QModelIndex shift = m_shifts->index(index, 0);
    // The id is what GetRows() and CheckRows() read; the name is what the table shows. The two
    // have to be written together.
    m_rows->setData(cell, shift.data(ClassIdRole).toString(), ClassIdRole);
    m_rows->setData(cell, shift.data(Qt::DisplayRole).toString());
}

void CClassSelectWidget::OpenRulesEditor(const QModelIndex& index)
{
    auto* combo = new Lumenkit::CMultipleComboBox;
    QVector<int> chosen;
    for (const auto& rule : m_rules) {
        combo->AppendItem(rule.second, rule.first, 0);
        // Any non-zero flag under the rule's role counts as chosen.
        if (index.data(rule.first).toInt() != 0) chosen << rule.first;
    }
    // The selection is restored before the signal is connected, so that restoring it does not
    // close the editor again.
    combo->SetSelectIndex(chosen);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CClassSelectWidget::OnMultiComboxIndexChanged);
    m_ui->m_pClassList->setIndexWidget(index, combo);
}

// The first change closes the editor and stores the whole selection: flags under the rule roles,
// and the names as the cell's text.
void CClassSelectWidget::OnMultiComboxIndexChanged(int)
{
    auto* combo = qobject_cast<Lumenkit::CMultipleComboBox*>(sender());
    const QModelIndex cell = m_rows->index(m_editRow, m_editColumn);
    if (!combo || m_editColumn != ColumnRules || m_ui->m_pClassList->indexWidget(cell) != combo) return;
    m_ui->m_pClassList->setIndexWidget(cell, nullptr);
    combo->deleteLater();
    // Clears every rule first, since the loop below visits only the chosen ones and a deselected
    // rule would otherwise keep its old flag.
    for (const auto& rule : m_rules) m_rows->setData(cell, 0, rule.first);
    QStringList names;
    // The combo box can still be read after deleteLater(), because the deletion waits for the
    // event loop.
    for (int value : combo->GetSelectIndex()) {
        const auto rule = m_rules.find(value);
        if (rule == m_rules.end()) continue;
        m_rows->setData(cell, value, rule->first);
        names << rule->second;
    }
    m_rows->setData(cell, names.join(QLatin1Char(',')));
}

void CClassSelectWidget::OnDateTimeChanged()
{
    // Ignores changes reported while another kind of cell is the recorded one. The calendar stays
    // open, so each further change overwrites the date again.
    if (m_editColumn != ColumnStart && m_editColumn != ColumnEnd) return;
    m_rows->setData(m_rows->index(m_editRow, m_editColumn),
                    m_datePopup->GetDate().toString(QLatin1String(kDate)));
}

// ---- rows ----

void CClassSelectWidget::AppendRow(const QString& start, const QString& end, const QString& shiftId,
                                   const QString& shiftName)
{
    // Adds a row as given, with no check of dates or shift. The rules cell stays unset, which
    // GetRows() reads as flag 0.
    if (!m_rows) return;
    const int row = m_rows->rowCount();
    m_rows->insertRow(row);
    m_rows->setData(m_rows->index(row, ColumnStart), start);
    m_rows->setData(m_rows->index(row, ColumnEnd), end);
    m_rows->setData(m_rows->index(row, ColumnShift), shiftName);
    m_rows->setData(m_rows->index(row, ColumnShift), shiftId, ClassIdRole);
    ResizeColumns();
}

// The item has no owner yet; whoever calls this has to hand it to a model or delete it.
QStandardItem* CClassSelectWidget::MakeDeleteButtonItem()
{
    auto* item = new QStandardItem;
    item->setData(OperationCellPixmaps::Get(QStringLiteral("remove")),
                  RUZAR::struTreeViewData::FirstButtonPixmapRole);
    item->setData(tr("Delete"), RUZAR::struTreeViewData::FirstButtonTipRole);
    return item;
}

void CClassSelectWidget::SetEditable(bool editable)
{
    // Open editors are closed first, as they could still change a row after the table has become
    // read-only.
    if (!editable) {
        DropCellEditor();
        if (m_datePopup) m_datePopup->hide();
    }
    m_ui->wgtOperation->setVisible(editable);
    m_ui->m_pClassList->setColumnHidden(ColumnOperation, !editable);
    if (m_rows) m_rows->SetOperationEnabled(editable);
    m_ui->m_pClassList->viewport()->update();
}

QString CClassSelectWidget::ShiftName(const QString& id) const
{
    if (!m_cache) return QString();
    // The copy belongs to the caller, so the unique_ptr frees it on return. An id for which no
    // copy comes back gives an empty name.
    std::unique_ptr<ClassInfo> shift(m_cache->NewClassCopy(id.toLongLong()));
    return shift ? QString::fromStdString(shift->name) : QString();
}

void CClassSelectWidget::SetRows(const AccessControlLogical::ScheduleInfo_t& info)
{
    // Existing rows go first, so an empty info leaves an empty table.
    Reset();
    if (!m_rows) return;
    for (size_t k = 0; k < info.rows.size(); ++k) {
        const AccessControlLogical::ScheduleRow& row = info.rows[k];
        const int r = static_cast<int>(k);
        m_rows->insertRow(r);
        m_rows->setData(m_rows->index(r, ColumnStart), QString::fromStdString(row.startDate));
        m_rows->setData(m_rows->index(r, ColumnEnd), QString::fromStdString(row.endDate));
        const QString id = QString::fromStdString(row.shiftId);
        m_rows->setData(m_rows->index(r, ColumnShift), id, ClassIdRole);
        // A schedule row carries only the shift's id, so the name shown is looked up through the
        // data manager.
        m_rows->setData(m_rows->index(r, ColumnShift), ShiftName(id));
        const QModelIndex rules = m_rows->index(r, ColumnRules);
        // The flag is stored as it came, so GetRows() returns it unchanged if the cell is not
        // edited. A value that is no key of m_rules shows as blank text but is still kept.
        m_rows->setData(rules, row.overtimeFlag, kOvertimeRule);
        const auto rule = m_rules.find(row.overtimeFlag);
        m_rows->setData(rules, rule != m_rules.end() ? rule->second : QString());
    }
    ResizeColumns();
}

void CClassSelectWidget::GetRows(AccessControlLogical::ScheduleInfo_t& info) const
{
    if (!m_rows) return;
    for (int r = 0; r < m_rows->rowCount(); ++r) {
        AccessControlLogical::ScheduleRow row;
        row.startDate = m_rows->index(r, ColumnStart).data().toString().toStdString();
        row.endDate = m_rows->index(r, ColumnEnd).data().toString().toStdString();
        row.shiftId = m_rows->index(r, ColumnShift).data(ClassIdRole).toString().toStdString();
        row.overtimeFlag = m_rows->index(r, ColumnRules).data(kOvertimeRule).toInt();
        // Rows are appended to what info already holds; a caller that wants only the table's rows
        // has to pass an empty list.
        info.rows.push_back(row);
    }
}

// Checks each row by itself first, then the rows against one another, and notifies the user of the
// first problem found. A table without rows passes.
bool CClassSelectWidget::CheckRows()
{
    if (!m_rows) return false;
    std::map<int64_t, int64_t> ranges;
    for (int r = 0; r < m_rows->rowCount(); ++r) {
        if (m_rows->index(r, ColumnShift).data(ClassIdRole).toString().isEmpty()) {
            RUZAR::KWMessageNotify::AddTextNotification(tr("Please add one shift first."));
            return false;
        }
        const int64_t start =
            ScheduleConvert::DayStart(m_rows->index(r, ColumnStart).data().toString().toStdString());
        const int64_t end =
            ScheduleConvert::DayStart(m_rows->index(r, ColumnEnd).data().toString().toStdString());
        // Equal dates are allowed, which makes a shift of a single day. The message counts rows
        // from 1.
        if (start > end) {
            RUZAR::KWMessageNotify::AddTextNotification(
                tr("Start time can not large than end time at row %1.").arg(r + 1));
            return false;
        }
        // Keyed by start day, so the map sorts the ranges by date and two rows starting on the
        // same day fall together. The size test below detects this: two such rows leave one entry.
        ranges[start] = end;
    }
    if (static_cast<int>(ranges.size()) < m_rows->rowCount()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Shift date has repeat."));
        return false;
    }
    int64_t previousEnd = 0;
    bool first = true;
    for (const auto& range : ranges) {
        // The end day belongs to the range, so sharing a day is an overlap: the 1st to the 10th
        // clashes with a start on the 10th but not on the 11th. Comparing neighbours is enough,
        // since the ranges are sorted by start and each one passed so far ends before the next
        // begins.
        if (!first && range.first <= previousEnd) {
            RUZAR::KWMessageNotify::AddTextNotification(tr("The shift have time overlapped!"));
            return false;
        }
        previousEnd = range.second;
        first = false;
    }
    return true;
}

// Columns share the table's width in the ratio 110:110:100:100:70: f = (width - 9) / 490, each
// column its share times f, truncated to whole pixels. While the vertical bar is shown the width is
// the table's less the bar, so that the columns stay inside the viewport and no horizontal bar
// appears. The panels holding the editor are wide enough for a whole date and every caption.
void CClassSelectWidget::ResizeColumns()
{
    RUZAR::KWTableView* table = m_ui->m_pClassList;
    const QScrollBar* vbar = table->verticalScrollBar();
    // The bar's range decides, not its visibility: isVisible() is false while the window is not
    // shown, and the range is already up to date when rangeChanged calls this.
    const bool vbarShown = vbar->maximum() > vbar->minimum();
    const int width =
        table->width() - (vbarShown ? table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    // A table 516 wide with a bar of 17 leaves 499, so f = 490 / 490 = 1 and the columns get
    // exactly their shares. At 744 without a bar f is 1.5 and they get 165, 165, 150, 150 and 105.
    const double f = (width - kWidthSlack) / kWidthUnits;
    for (int c = 0; c < ColumnCount; ++c) table->setColumnWidth(c, static_cast<int>(kShares[c] * f));
}

void CClassSelectWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeColumns();
}

// The widths are worked out again on showing, as the table's size or style may have changed while
// it was hidden.
void CClassSelectWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ResizeColumns();
}

}  // namespace Horalux
