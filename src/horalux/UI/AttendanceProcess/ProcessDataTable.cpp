/*
 * Queries processing entries, shows them page by page and runs the tools that change or export
 * them. Search stores the criteria and Refresh reads the matching records into m_records; TakePage
 * copies one page of them, ShowPage turns it into model rows, and SortBy orders and renumbers
 * these through the proxy. Sorting and ticks therefore concern the page on screen, not the whole
 * result. New entries are collected in a dialog on the GUI thread and applied by a job on a pool
 * thread, which reports back through a queued signal that refreshes the list. Deleting runs
 * directly and then refreshes.
 */
#include "ProcessDataTable.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <algorithm>

#include "CorvComponent/VaneTableView.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/PersonRecords.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "Registry/CResourceRegistry.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/Common/DepartmentPathText.h"
#include "UI/Common/OwnStyleSheet.h"
#include "UI/Common/SaveFolder.h"
#include "UI/Dialogs/ProcessEntryStore.h"
#include "UI/Dialogs/ProcessShiftWidget.h"
#include "UI/Widgets/DepartmentPathDelegate.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "kwl/Clock.h"
#include "ui_ProcessDataTable.h"

namespace Horalux {

namespace {
// AddRow splits this text at its space into date and time and compares the times as strings, so
// the format must keep a single space and zero-padded 24-hour fields.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;  // 129
constexpr int kHeaderWidthRole = 366;
constexpr int kHeaderFlagRole = 367;
constexpr int kNumberHeaderWidth = 40;
constexpr int kHeaderWidth = 150;
// One width for each value of Column, in the same order; a new column needs an entry here and a
// header text in InitTable.
constexpr int kColumnWidths[ProcessDataTable::ColumnCount] = {60, 100, 150, 150, 150, 200, 150, 100, 150};
constexpr int kOkCancel = 0x2400;
constexpr int kNotice = 0x4000;
const QString kExcelSuffix = QStringLiteral(".xlsx");

QString DateTimeText(int64_t instant)
{
    return QDateTime::fromMSecsSinceEpoch(instant).toString(kDateTimeFormat);
}

// Relies on the leave categories being consecutive numbers. HandlingTypeText also uses this test
// as the bounds check for its array of three names.
bool IsLeave(uint32_t category)
{
    return category >= CategoryDayOff && category <= CategoryPaidLeave;
}
}  // namespace

ProcessDataTable::ProcessDataTable(QWidget* parent) : QWidget(parent), ui(new Ui::ProcessDataTable)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ProcessDataTable"));
    m_engine = AttendanceCalculator::GetInstance();
    m_begin = m_end = kwl::Clock::NowMs();
    InitTable();
    OwnStyleSheet::Apply(this);
}

ProcessDataTable::~ProcessDataTable()
{
    delete ui;
}

void ProcessDataTable::InitTable()
{
    const QStringList headers = {QString(),           tr("Name"),          tr("Department"),
                                 tr("Date"),          tr("Handling type"), tr("Time"),
                                 tr("Handling Time"), tr("Handler"),       tr("Remark")};
    m_model = new QStandardItemModel(0, ColumnCount, this);
    for (int c = 0; c < ColumnCount; ++c) {
        m_model->setHeaderData(c, Qt::Horizontal, headers[c], Qt::DisplayRole);
        m_model->setHeaderData(c, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
        m_model->setHeaderData(c, Qt::Horizontal, true, kHeaderFlagRole);
        m_model->setHeaderData(c, Qt::Horizontal, c == ColNumber ? kNumberHeaderWidth : kHeaderWidth,
                               kHeaderWidthRole);
    }
    m_model->setHeaderData(ColNumber, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_proxy = new QSortFilterProxyModel(this);
    // The proxy must not reorder rows by itself while ShowPage inserts them or Renumber writes to
    // them; the order changes when SortBy asks for it.
    m_proxy->setDynamicSortFilter(false);
    m_proxy->setSourceModel(m_model);
    ui->tbvProcess->SetModel(m_proxy);
    RUZAR::KWTableView* view = ui->tbvProcess->GetTableView();
    view->setFocusPolicy(Qt::NoFocus);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    ElidedItemToolTips::Install(view);  // the columns have fixed widths
    view->setItemDelegateForColumn(ColDepartment, new DepartmentPathDelegate(view));
    view->header()->setSectionsClickable(true);
    view->header()->setSortIndicatorShown(true);
    // ShowPage takes the sort column and direction from this indicator, so setting it here makes
    // the first page appear by ascending date.
    view->header()->setSortIndicator(ColDate, Qt::AscendingOrder);
    connect(ui->tbvProcess, &CorvComponent::VaneTableView::SignalOnPerPage, this,
            &ProcessDataTable::OnPerPage);
    connect(ui->tbvProcess, &CorvComponent::VaneTableView::SignalOnPage, this, &ProcessDataTable::OnPage);
    // ApplyWith emits this on a pool thread, while the slot changes the model and shows a notice.
    // The queued connection moves that work to the GUI thread.
    connect(this, &ProcessDataTable::signalMessageNotifyText, this, &ProcessDataTable::OnMessageNotifyText,
            Qt::QueuedConnection);
    connect(view->header(), &QHeaderView::sectionClicked, this, &ProcessDataTable::OnTableViewHeaderClicked);
    UpdatePager();
}

void ProcessDataTable::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    // Without a registry m_logic stays as it was, at first null. Refresh then shows an empty list
    // and RunDialog opens nothing.
    if (!registry) return;
    m_logic = registry->GetAccessControl();
    m_users = registry->GetUserDataManager();
    SetUserManager(m_users);
    m_engine->Init(m_logic, m_users, registry->GetDeviceManager());
}

void ProcessDataTable::ClearResourceRegistry()
{
    m_registry = nullptr;
    // The dialogs are created on first use, so either may still be missing. Those that exist were
    // given the registry by DialogFor and have to forget it too.
    if (m_exceptionDialog) m_exceptionDialog->ClearResourceRegistry();
    if (m_leaveDialog) m_leaveDialog->ClearResourceRegistry();
}

// May run more than once: the unique connections keep one click from starting a tool twice.
void ProcessDataTable::SetUserManager(CorvModel::ACSUserDataManager* users)
{
    m_users = users;
    connect(ui->m_pBtnExcp, &QPushButton::clicked, this, &ProcessDataTable::OnClickExcption,
            Qt::UniqueConnection);
    connect(ui->m_pBtnLeaveTrip, &QPushButton::clicked, this, &ProcessDataTable::OnClickLeaveTrip,
            Qt::UniqueConnection);
    connect(ui->m_pBtnDelete, &QPushButton::clicked, this, &ProcessDataTable::OnClickDelete,
            Qt::UniqueConnection);
    connect(ui->m_pBtnExport, &QPushButton::clicked, this, &ProcessDataTable::OnClickExport,
            Qt::UniqueConnection);
}

void ProcessDataTable::Search(const std::vector<int64_t>& persons, int64_t begin, int64_t end)
{
    // The criteria are kept because Refresh repeats the same query after entries have been applied
    // or deleted.
    m_persons = persons;
    m_begin = begin;
    m_end = end;
    Refresh();
}

// A search with nobody chosen empties the list and the pager as well, so that paging cannot bring
// back the rows of an earlier search.
void ProcessDataTable::Refresh()
{
    m_model->removeRows(0, m_model->rowCount());
    m_records.clear();
    m_pageRecords.clear();
    // The new result can be shorter than the old one, so the former page may no longer exist.
    m_page = 1;
    if (m_persons.empty() || !m_logic) {
        UpdatePager();
        return;
    }
    // The host's range excludes its end: take the whole last second of the range.
    m_logic->QueryProcessRecord(m_records, m_begin, m_end + 1, m_persons);
    // Builds page 1 through the same path as a changed page size; the argument is not used there.
    OnPerPage(RowsPerPage());
}

int ProcessDataTable::RowsPerPage() const
{
    return ui->tbvProcess->GetNumOfOnePage();
}

int ProcessDataTable::TotalPages() const
{
    // Rounds up: 41 records at 20 per page give (41 + 19) / 20 = 3 pages, and no records give 0.
    // The page size must be above zero.
    return int((m_records.size() + RowsPerPage() - 1) / RowsPerPage());
}

void ProcessDataTable::OnPerPage(int)
{
    m_page = 1;
    TakePage();
    ShowPage();
    UpdatePager();
}

void ProcessDataTable::OnPage(int page)
{
    m_page = page;
    TakePage();
    ShowPage();
    UpdatePager();
}

void ProcessDataTable::UpdatePager()
{
    ui->tbvProcess->SetCurPage(m_page);
    ui->tbvProcess->SetTotalPage(TotalPages());
    ui->tbvProcess->SetCount(int(m_records.size()));
}

void ProcessDataTable::TakePage()
{
    m_pageRecords.clear();
    if (m_records.empty()) return;
    m_model->removeRows(0, m_model->rowCount());
    const size_t rows = size_t(RowsPerPage());
    // Pages count from 1. Page 3 at 20 rows starts at index 40, so of 41 records it takes one; a
    // page beyond the end takes none.
    const size_t first = size_t(m_page - 1) * rows;
    for (size_t i = first; i < m_records.size() && i < first + rows; ++i)
        m_pageRecords.push_back(m_records[i]);
}

ProcessItem ProcessDataTable::ItemOf(const ProcessRecord& record)
{
    ProcessItem item;
    item.PersonId = uint32_t(record.personId);
    // Without user data the entry is still listed, with its name and department left blank.
    if (m_users) {
        CorvModel::_PERSON person;
        m_users->GetPersonByID(item.PersonId, person);
        item.PersonCode = person.strPersonID;
        item.PersonName = person.strName;
        if (person.uDepartmentID != 0) item.Department = DepartmentPathText(m_users, person.uDepartmentID);
    }
    // A missing handling time is shown as blank; formatting 0 would print a date in 1970.
    item.HandleTime = record.handlingTime > 0 ? DateTimeText(record.handlingTime) : QString();
    item.Category = record.category;
    item.SubType = record.subType;
    item.BeginTime = record.begin;
    item.EndTime = record.end;
    item.PeriodId = uint32_t(record.periodId);
    item.SlotIndex = static_cast<int32_t>(record.slotIndex);
    item.Remark = QString::fromStdString(record.remark);
    item.Handler = QString::fromStdString(record.handler);
    return item;
}

void ProcessDataTable::ShowPage()
{
    m_model->removeRows(0, m_model->rowCount());
    // The names are read again for every page shown, so changed leave types appear after paging or
    // a refresh, while rows of the same category on one page share a single query.
    m_leaveTypes.clear();
    int row = 0;
    for (const ProcessRecord& record : m_pageRecords) AddRow(ItemOf(record), row++);
    // Passing the header's current column keeps the chosen order when the user turns the page;
    // false marks that this is no click.
    SortBy(ui->tbvProcess->GetTableView()->header()->sortIndicatorSection(), false);
    ui->tbvProcess->GetTableView()->viewport()->update();
}

void ProcessDataTable::AddRow(const ProcessItem& item, int row)
{
    const QStringList begin = DateTimeText(item.BeginTime).split(QLatin1Char(' '));
    QString time = begin.value(1);
    if (IsLeave(item.Category)) {
        const QString endTime = DateTimeText(item.EndTime).split(QLatin1Char(' ')).value(1);
        // The end is added when its time of day is later than the beginning, as in
        // 09:00:00-18:00:00. Leave from 09:00:00 to 08:00:00 on the next day shows just 09:00:00,
        // since the text has no room for a second date. Comparing strings works because the fields
        // are zero-padded.
        if (time < endTime) time += QStringLiteral("-") + endTime;
    }
    QList<QStandardItem*> cells;
    auto* number = new QStandardItem(QString::number(row + 1));
    number->setCheckable(true);
    // Person, begin and end are stored in this cell and the category in the type cell. Together
    // they identify the entry for OnClickDelete, which could not recover them from the displayed
    // text.
    number->setData(qlonglong(item.PersonId), Qt::UserRole);
    number->setData(qlonglong(item.BeginTime), BeginRole);
    number->setData(qlonglong(item.EndTime), EndRole);
    cells << number << new QStandardItem(item.PersonName) << new QStandardItem(item.Department)
          << new QStandardItem(begin.value(0));
    auto* type = new QStandardItem(HandlingTypeText(item.Category, item.SubType));
    type->setData(item.Category, Qt::UserRole);
    cells << type << new QStandardItem(time) << new QStandardItem(item.HandleTime)
          << new QStandardItem(item.Handler) << new QStandardItem(item.Remark);
    for (QStandardItem* cell : cells) cell->setEditable(false);
    m_model->insertRow(row, cells);
}

QString ProcessDataTable::HandlingTypeText(uint32_t category, uint32_t subType)
{
    if (category == CategoryChangeCheck) {
        if (subType == 0) return QStringLiteral("%1(%2)").arg(tr("Change Check"), tr("Sign in"));
        if (subType == 1) return QStringLiteral("%1(%2)").arg(tr("Change Check"), tr("Sign out"));
        // Any other subtype of a changed check is shown as covering both directions.
        return QStringLiteral("%1(%2/%3)").arg(tr("Change Check"), tr("Sign in"), tr("Sign out"));
    }
    if (!IsLeave(category) || !m_logic) return tr("Unknown");
    auto types = m_leaveTypes.find(category);
    if (types == m_leaveTypes.end()) {
        std::map<int, std::string> names;
        m_logic->QueryLeaveType(int(category), names);
        // The result is stored even when it is empty, so a category without names is not queried
        // again for this page.
        types = m_leaveTypes.emplace(category, std::move(names)).first;
    }
    const auto name = types->second.find(int(subType));
    if (name == types->second.end()) return tr("Unknown");
    const QString kinds[] = {tr("DayOff"), tr("Travel"), tr("PaidLeave")};
    // IsLeave has limited the category, so the index is 0, 1 or 2. The name comes from the host at
    // run time; tr returns it unchanged when no translation exists.
    return QStringLiteral("%1(%2)").arg(kinds[category - CategoryDayOff], tr(name->second.c_str()));
}

void ProcessDataTable::OnTableViewHeaderClicked(int iIndex)
{
    SortBy(iIndex, true);
}

// Sorting is the proxy's stable sort: rows with equal keys keep their date order, since a first
// sort by another column starts from the date order.
void ProcessDataTable::SortBy(int column, bool headerClick)
{
    QHeaderView* header = ui->tbvProcess->GetTableView()->header();
    if (headerClick && (column == ColNumber || column == ColRemark)) {
        // The header moves its sort indicator before it reports the click. These two columns
        // cannot be sorted by, so the indicator goes back to the order the rows really have.
        header->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    if (column == ColNumber) column = ColDate;
    if (column == ColRemark) {
        header->setSortIndicator(m_sortColumn, m_sortOrder);
    } else {
        const Qt::SortOrder order = header->sortIndicatorOrder();
        // Changing to a new column first puts the rows in date order. After a click on the name
        // column, the rows of one person therefore follow each other by date. Clicking the same
        // column again only turns the direction and skips this step.
        if (column != ColDate && column != m_lastSorted) {
            m_lastSorted = column;
            m_proxy->sort(ColDate, Qt::AscendingOrder);
        }
        m_proxy->sort(column, order);
        header->setSortIndicator(column, order);
        // Stored after a real sort, never for a rejected click, so that the indicator can be
        // restored from these values.
        m_sortColumn = column;
        m_sortOrder = order;
    }
    Renumber();
}

void ProcessDataTable::Renumber()
{
    // Numbers continue across pages: page 3 at 20 rows begins with 41. They follow the order on
    // screen, so the loop walks the proxy and maps every row back to the model item that holds the
    // text.
    const int first = (m_page - 1) * RowsPerPage();
    for (int r = 0; r < m_proxy->rowCount(); ++r) {
        const QModelIndex source = m_proxy->mapToSource(m_proxy->index(r, ColNumber));
        m_model->itemFromIndex(source)->setText(QString::number(first + r + 1));
    }
}

ProcessShiftWidget* ProcessDataTable::DialogFor(int mode)
{
    // A reference to the member pointer, so the assignment below stores the new dialog for later
    // calls. There is one dialog per mode, created as a child of this widget and then reused.
    ProcessShiftWidget*& dialog =
        mode == ProcessShiftWidget::ModeException ? m_exceptionDialog : m_leaveDialog;
    if (!dialog) {
        dialog = new ProcessShiftWidget(this);
        dialog->SetData(m_users, m_logic, mode, m_registry);
        connect(dialog, &ProcessShiftWidget::signalEnableControl, this, &ProcessDataTable::OnEnableControl);
    }
    return dialog;
}

void ProcessDataTable::RunDialog(int mode)
{
    if (!m_logic) return;
    ProcessShiftWidget* dialog = DialogFor(mode);
    // The dialog is reused, so it is reset before it is shown again.
    dialog->Reset();
    if (dialog->exec() != 1) return;
    // The dialog has closed by now, but its object keeps the entries that the job will read. The
    // job runs on a pool thread and must not touch this table's widgets or model.
    auto job = mode == ProcessShiftWidget::ModeException ? &ProcessDataTable::ApplyExceptions
                                                         : &ProcessDataTable::ApplyLeaveTrips;
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, job, this);
}

void ProcessDataTable::OnClickExcption()
{
    RunDialog(ProcessShiftWidget::ModeException);
}

void ProcessDataTable::OnClickLeaveTrip()
{
    RunDialog(ProcessShiftWidget::ModeLeaveTrip);
}

void ProcessDataTable::ApplyWith(ProcessShiftWidget* dialog)
{
    if (!dialog) return;
    const QString message = dialog->ApplyEntries().Message();
    // An empty message sends no signal, and then the list is not read again either, since the
    // refresh sits in OnMessageNotifyText.
    if (!message.isEmpty()) emit signalMessageNotifyText(message);
}

void ProcessDataTable::ApplyExceptions()
{
    ApplyWith(m_exceptionDialog);
}

void ProcessDataTable::ApplyLeaveTrips()
{
    ApplyWith(m_leaveDialog);
}

void ProcessDataTable::OnMessageNotifyText(QString strNotify)
{
    // Runs on the GUI thread after the job has applied its entries, so the list is up to date when
    // the notice appears.
    Refresh();
    RUZAR::KWMessageNotify::AddTextNotification(strNotify);
}

// Returns row numbers of the source model, not of the sorted view, so they fit m_model->item but
// must not be used on the proxy. Ticks on other pages are not found, because ShowPage rebuilds the
// rows whenever the page changes.
QList<int> ProcessDataTable::CheckedRows() const
{
    QList<int> rows;
    for (int r = 0; r < m_model->rowCount(); ++r)
        if (m_model->item(r, ColNumber)->checkState() == Qt::Checked) rows << r;
    return rows;
}

void ProcessDataTable::OnClickDelete()
{
    const QList<int> rows = CheckedRows();
    if (rows.isEmpty()) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("Select a person to delete."),
                                             RUZAR::KWMessageBox::Ok);
        return;
    }
    if (RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("Are you sure to delete selected data?"),
                                             kOkCancel) != RUZAR::KWMessageBox::Ok)
        return;
    ProcessEntryStore store(m_logic, m_engine);
    // The loop deletes from the store and leaves the model alone, so the collected row numbers
    // stay valid until Refresh rebuilds the list.
    for (int r : rows) {
        const QStandardItem* number = m_model->item(r, ColNumber);
        store.DeleteEntry(number->data(Qt::UserRole).toLongLong(),
                          m_model->item(r, ColHandlingType)->data(Qt::UserRole).toUInt(),
                          number->data(BeginRole).toLongLong(), number->data(EndRole).toLongLong());
    }
    Refresh();
}

void ProcessDataTable::OnClickExport()
{
    if (CheckedRows().isEmpty()) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("Please at least choose one person!"),
                                             RUZAR::KWMessageBox::Ok);
        return;
    }
    // The time is joined with underscores because Windows does not allow colons in file names.
    const QString defaultName = tr("Attendance Processing Report") +
                                kwl::Clock::Now().toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss"));
    QString name = QFileDialog::getSaveFileName(this, tr("Save as..."), SaveFolder::Proposal(defaultName),
                                                tr("EXCEL files (*.xlsx)"));
    if (name.isEmpty()) return;
    SaveFolder::Remember(name);
    // Save dialogs here append no extension: a name without one gets ".xlsx".
    if (QFileInfo(name).suffix().isEmpty()) name += kExcelSuffix;
    // The text from the last dot on must be exactly .xlsx: report.xlsx goes on, while report.csv
    // ends the export here without writing a file.
    if (name.mid(name.lastIndexOf(QLatin1Char('.'))) != kExcelSuffix) return;
    ExportExcel(name);
}

void ProcessDataTable::ExportExcel(const QString& fileName)
{
    // Every cell is written as text, so a remark beginning with "=" stays text.
    Toleron::CXlntExcelAPI writer;
    if (!writer.OpenExcel(fileName.toStdString(), true)) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Failure to open,be sure to close file."));
        return;
    }
    // Column numbers serve both sides: starting at ColName, which is 1, leaves out the number
    // column and puts the names in sheet column 1. Row 1 holds the headers.
    for (int c = ColName; c < ColumnCount; ++c)
        writer.SetCellValue(1, c, m_model->headerData(c, Qt::Horizontal).toString().toStdString());
    int sheetRow = 2;
    for (int r : CheckedRows()) {
        for (int c = ColName; c < ColumnCount; ++c)
            writer.SetCellValue(sheetRow, c, m_model->item(r, c)->text().toStdString());
        // Counted apart from the model row so that unticked rows leave no gaps: ticked rows 0 and
        // 4 land in sheet rows 2 and 3. They follow the model's order, not the sorting on screen.
        ++sheetRow;
    }
    if (writer.Save())
        RUZAR::KWMessageNotify::AddFileNotification(tr("Export successfully!"), fileName);
    else
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("Open excel file failed."), kNotice);
}

void ProcessDataTable::OnEnableControl(bool bOperate)
{
    ui->wgtProcess->setEnabled(bOperate);
    // Passed on so that the page can lock its person tree together with the tools here.
    emit signalEnableControl(bOperate);
}

void ProcessDataTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The fixed widths are set again on every resize, which also undoes widths changed in the
    // meantime.
    for (int c = 0; c < ColumnCount; ++c) ui->tbvProcess->SetColumnWidth(c, kColumnWidths[c]);
}

}  // namespace Horalux
