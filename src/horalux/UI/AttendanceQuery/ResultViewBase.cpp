/*
 * Pages a derived view's row list through an item model and exports the whole list as a
 * spreadsheet or PDF. SetupTable must run first, because paging works on the table and model it
 * stores and the exports read its setup. ResetRows sets the count and shows page 1 through
 * ShowPage, which gets its rows from AddPage and AddRow. Export asks for a path and runs
 * WriteByPath directly or on the job; the outcome stays in m_exportWritten and the failure
 * members, from which Export picks at most one message.
 */
#include "ResultViewBase.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrinter>
#include <QResizeEvent>
#include <QSortFilterProxyModel>
#include <QTextDocument>

#include "AxSheetWriter.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWSortFilterProxyModel.h"
#include "RUZAR/KWTableView.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/Dialogs/ExportFileDialog.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "kwl/Clock.h"

namespace Horalux {

namespace {
const QString kPdfSuffix = QStringLiteral(".pdf");
const QString kXlsSuffix = QStringLiteral(".xls");
const QString kXlsxSuffix = QStringLiteral(".xlsx");
const QString kCellSeparator = QStringLiteral("  ");
// Has no colon, which Windows does not allow in file names.
const QString kProposedNameStamp = QStringLiteral("yyyy-MM-dd_hh_mm_ss");
}  // namespace

ResultViewBase::ResultViewBase(QWidget* parent) : QWidget(parent) {}

ResultViewBase::~ResultViewBase() = default;

void ResultViewBase::SetupTable(CorvComponent::VaneTableView* table, const TableSetup& setup)
{
    m_table = table;
    m_setup = setup;
    m_model = new ATTStandardItemModel(this);
    m_model->setColumnCount(setup.captions.size());
    for (int column = 0; column < setup.captions.size(); ++column)
        m_model->setHeaderData(column, Qt::Horizontal, setup.captions.at(column), Qt::EditRole);
    // Built even when the table shows the item model itself, so Proxy() is set after every
    // SetupTable.
    m_proxy = new RUZAR::KWSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    if (setup.shown == ModelShown::Proxy)
        m_table->SetModel(m_proxy);
    else
        m_table->SetModel(m_model);
    auto* view = m_table->GetTableView();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFocusPolicy(Qt::NoFocus);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    ApplyWidths();
    connect(m_table, &CorvComponent::VaneTableView::SignalOnPerPage, this, &ResultViewBase::OnPerPage);
    connect(m_table, &CorvComponent::VaneTableView::SignalOnPage, this, &ResultViewBase::OnPage);
}

void ResultViewBase::ApplyWidths()
{
    // A resize can arrive before SetupTable has stored a table.
    if (!m_table) return;
    // The set widths are the least a column gets; a caption or a cell of the page shown that
    // needs more widens it, so that no text is cut.
    QAbstractItemView* view = m_table->GetTableView();
    QHeaderView* header = m_table->GetTableView()->header();
    for (int column = 0; column < m_setup.widths.size(); ++column) {
        // With a set width of 80, a caption needing 60 and a cell needing 120, the column becomes
        // 120 wide.
        const int needed = qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
        m_table->SetColumnWidth(column, qMax(m_setup.widths.at(column), needed));
    }
}

void ResultViewBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ApplyWidths();
}

void ResultViewBase::ResetRows(int count)
{
    // Stored before OnPerPage, which computes the page total from it; the 0 passed there is
    // ignored.
    m_count = count;
    OnPerPage(0);
}

void ResultViewBase::ShowPage(int page)
{
    m_model->removeRows(0, m_model->rowCount());
    m_curPage = page;
    const int size = m_table->GetNumOfOnePage();
    const int first = (page - 1) * size;
    // Page 3 at 20 rows a page starts at 40; with 45 rows it ends before 45. A page past the end
    // gives an end at or below first, so AddPage adds nothing.
    AddPage(qMax(0, first), qMin(RowCount(), first + size));
    // Measured again because the needed widths depend on the cells just added.
    ApplyWidths();
}

void ResultViewBase::AddPage(int first, int end)
{
    for (int index = first; index < end; ++index) AddRow(index);
}

void ResultViewBase::OnPage(int page)
{
    ShowPage(page);
}

void ResultViewBase::OnPerPage(int size)
{
    Q_UNUSED(size);  // the table is asked for its size
    ShowPage(1);
    const int perPage = m_table->GetNumOfOnePage();
    m_table->SetCurPage(1);
    // 45 rows at 20 a page give (45 + 19) / 20 = 3 pages; no rows give 0.
    m_table->SetTotalPage((m_count + perPage - 1) / perPage);
    if (m_setup.setsCount) m_table->SetCount(m_count);
}

void ResultViewBase::UpdateTotalPage(int count)
{
    // The lower bound of 1 keeps the division defined if the table reports a page size of 0.
    const int perPage = qMax(1, m_table->GetNumOfOnePage());
    m_table->SetTotalPage((count + perPage - 1) / perPage);
}

int ResultViewBase::AppendCells(const QStringList& cells)
{
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    // Cells beyond the model's columns are dropped; a short list leaves the remaining columns
    // unset.
    for (int column = 0; column < cells.size() && column < m_model->columnCount(); ++column)
        m_model->setData(m_model->index(row, column), cells.at(column), Qt::EditRole);
    return row;
}

QModelIndex ResultViewBase::ViewIndex(int row, int column) const
{
    const QModelIndex source = m_model->index(row, column);
    // An index is valid only for the model that made it, so the view needs the proxy's index while
    // the proxy is shown.
    return m_setup.shown == ModelShown::Proxy ? m_proxy->mapFromSource(source) : source;
}

int ResultViewBase::ModelRowAt(const QPoint& viewportPos) const
{
    const QModelIndex index = m_table->GetTableView()->indexAt(viewportPos);
    if (!index.isValid() || index.row() < 0) return -1;
    // Maps back the other way, so callers get an item model row whichever model is shown.
    return m_setup.shown == ModelShown::Proxy ? m_proxy->mapToSource(index).row() : index.row();
}

void ResultViewBase::Export()
{
    if (RowCount() == 0) return;
    QString filter;
    if (m_setup.exportRuns == ExportRuns::OnJob)
        filter = tr("EXCEL files (*.xlsx)") + QStringLiteral(";;") + tr("PDF files (*.pdf)");
    else
        filter = tr("EXCEL files (*.xlsx)") + QStringLiteral(";;") + tr("EXCEL 97-2003 files (*.xls)") +
                 QStringLiteral(";;") + tr("PDF files (*.pdf)");
    const QString proposed = ExportTitle() + kwl::Clock::Now().toString(kProposedNameStamp);
    m_exportPath = ExportFileDialog::GetSaveFileName(tr("Save as..."), proposed, filter);
    // Cleared for each export, so that a failure of an earlier one is not shown again.
    m_failureText.clear();
    m_failureAsBox = false;
    if (m_setup.exportRuns == ExportRuns::OnJob) {
        // Reset so that a job that ends without a result cannot pass for the previous success.
        m_exportWritten = false;
        // The lines below read what OnExportJob leaves in the members, so this call must not
        // return before the job has ended.
        RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &ResultViewBase::OnExportJob, this);
    } else {
        m_exportWritten = WriteByPath(m_exportPath);
    }
    // A dismissed file dialog gives an empty path, for which WriteByPath has written nothing; the
    // export ends silently.
    if (m_exportPath.isEmpty()) return;
    const QString suffix = ExportFileDialog::SuffixOf(m_exportPath);
    if (suffix != kPdfSuffix && suffix != kXlsxSuffix && suffix != kXlsSuffix)
        return;  // no writer for that suffix: nothing written, nothing said
    if (m_exportWritten)
        ShowFileNotification(m_exportPath);
    else if (ExportCancelled() || m_failureText.isEmpty())
        return;
    else if (m_failureAsBox)
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), m_failureText, RUZAR::KWMessageBox::Yes);
    else
        NotifyText(m_failureText);
}

void ResultViewBase::NotifyText(const QString& text)
{
    RUZAR::KWMessageNotify::AddTextNotification(text);
}

void ResultViewBase::NotifyFile(const QString& text, const QString& path)
{
    RUZAR::KWMessageNotify::AddFileNotification(text, path);
}

void ResultViewBase::SetFailure(const QString& text, bool asBox)
{
    m_failureText = text;
    m_failureAsBox = asBox;
}

void ResultViewBase::OnExportJob()
{
    ReportProgress(0);
    // Runs on the job's thread, as do the writers and hooks it reaches; they must not touch
    // widgets and report through ReportProgress and SetFailure.
    m_exportWritten = WriteByPath(m_exportPath);
    ReportProgress(100);
}

bool ResultViewBase::WriteByPath(const QString& path)
{
    if (path.isEmpty()) return false;
    const QString suffix = ExportFileDialog::SuffixOf(path);
    // Set before the writer starts, so that writers and AfterExport can read it through
    // ExportPath.
    m_writingPath = path;
    bool written = false;
    if (suffix == kPdfSuffix) {
        written = WritePdf(path);
        // Replaces a text WritePdf may have set itself; after a cancel nothing is set.
        if (!written && !ExportCancelled()) SetFailure(tr("Failure to open,be sure to close file."));
    } else if (suffix == kXlsxSuffix ||
               (suffix == kXlsSuffix && m_setup.exportRuns == ExportRuns::OnGuiThread))
        written = WriteSpreadsheet(path);
    // Still on the writer's thread, which for OnJob views is not the GUI thread.
    if (written) AfterExport(path);
    return written;
}

bool ResultViewBase::WriteExport(const QString& path)
{
    return WriteByPath(path);
}

QString ResultViewBase::PartPath(const QString& path, int part)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Part 2 of "out/a.xlsx" is "out/2_a.xlsx". Without a slash lastIndexOf gives -1, so the
    // folder part is empty and the name stays whole.
    return path.left(slash + 1) + QString::number(part) + QLatin1Char('_') + path.mid(slash + 1);
}

bool ResultViewBase::OpenXlsxPart(Toleron::CXlntExcelAPI& book, const QString& path) const
{
    if (!book.OpenExcel(path.toUtf8().toStdString(), true)) return false;
    book.SetCellHeaderProperty();
    const QStringList captions = ExportCaptions();
    // Sheet rows and columns count from 1, so caption 0 goes to row 1, column 1.
    for (int column = 0; column < captions.size(); ++column)
        book.SetCellValue(1, column + 1, captions.at(column).toUtf8().toStdString());
    AfterXlsxHeader(book);
    book.SetCellContextProperty();
    return true;
}

// The views exporting on the GUI thread write both formats through the automation object; the
// others write .xlsx themselves, on the job's thread.
bool ResultViewBase::WriteSpreadsheet(const QString& path)
{
    if (m_setup.exportRuns == ExportRuns::OnGuiThread) return WriteThroughAx(path);
    if (ExportFileDialog::SuffixOf(path) != kXlsxSuffix) return false;
    Toleron::CXlntExcelAPI book;
    if (!OpenXlsxPart(book, path)) {
        SetFailure(tr("Failure to open,be sure to close file."));
        return false;
    }
    const int rows = RowCount();
    // 1000 rows give a step of 10 and so one report every ten rows; the lower bound of 1 avoids a
    // modulo by zero for lists under 100 rows.
    const int step = qMax(1, rows / 100);
    int part = 0;
    // The next sheet row to fill. Row 1 holds the captions, so sheetRow - 2 is the number of rows
    // in the current file.
    int sheetRow = 2;
    for (int index = 0; index < rows; ++index) {
        const QStringList cells = ExportCells(index);
        for (int column = 0; column < cells.size(); ++column)
            book.SetCellValue(sheetRow, column + 1, cells.at(column).toUtf8().toStdString());
        ++sheetRow;
        if (index % step == 0) ReportProgress(index / step);
        // 120000 rows are split into 50000 in the chosen file, 50000 in the 1_ file and 20000 in
        // the 2_ file.
        if (sheetRow - 2 == kRowsPerFile) {
            if (!book.Save()) {
                SetFailure(tr("Open excel file failed."));
                // Files completed before a failure stay on disk, though the export as a whole
                // counts as failed.
                return false;
            }
            book.Reset();
            if (!OpenXlsxPart(book, PartPath(path, ++part))) {
                SetFailure(tr("Failure to open,be sure to close file."));
                return false;
            }
            sheetRow = 2;
        }
    }
    // Saves the file still open after the loop, which holds the rows since the last split.
    if (book.Save()) return true;
    SetFailure(tr("Open excel file failed."));
    return false;
}

bool ResultViewBase::WriteThroughAx(const QString& path)
{
    AxSheetWriter book;
    if (!book.Open(path)) {
        SetFailure(tr("Failure to open,be sure to close file."));
        return false;
    }
    // All rows go into this one book; kRowsPerFile does not apply here.
    book.AddHeaderRows({ExportCaptions()}, {});
    const int rows = RowCount();
    const int step = qMax(1, rows / 100);
    for (int index = 0; index < rows; ++index) {
        book.AddRow(ExportCells(index));
        if (index % step == 0) ReportProgress(index / step);
    }
    if (book.Save()) return true;
    // The box flag makes Export show this in a message box instead of a notification.
    SetFailure(tr("Open excel file failed."), true);
    return false;
}

bool ResultViewBase::PrintToPdf(QTextDocument& document, const QString& path)
{
    QFile probe(path);  // QPrinter reports no failure to open its file
    // Opening for writing also empties an existing file, so the size test at the end cannot be met
    // by old content.
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A3));
    printer.setFullPage(true);
    document.print(&printer);
    return QFileInfo(path).size() > 0;
}

bool ResultViewBase::WritePdf(const QString& path)
{
    QString text =
        ExportTitle() + QStringLiteral("\n\n") + PdfCaptions().join(kCellSeparator) + QStringLiteral("\n");
    const int rows = RowCount();
    const int step = qMax(1, rows / 100);
    for (int index = 0; index < rows; ++index) {
        // The separator follows the last cell too; cells are not padded, so columns do not line up
        // under the captions.
        for (const QString& cell : PdfCells(index)) text += cell + kCellSeparator;
        text += QLatin1Char('\n');
        if (index % step == 0) ReportProgress(index / step);
    }
    QTextDocument document;
    document.setPlainText(text);
    return PrintToPdf(document, path);
}

void ResultViewBase::ShowFileNotification(const QString& path)
{
    // NotifyFile is virtual, so a job-running view sends this through its signal instead of
    // showing it directly.
    NotifyFile(tr("Export successfully!"), path);
}

}  // namespace Horalux
