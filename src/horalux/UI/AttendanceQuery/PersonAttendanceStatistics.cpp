/*
 * Shows one table row per statistics entry and exports the entries to PDF or a spreadsheet. Query
 * calculates, loads the stored corrections and builds the statistics with them; Feed copies the
 * result into m_rows and resets the table. The screen joins a count and its hours in one cell,
 * while both exports take the separate cells of ExportCellsOf under a two-row header. A click on
 * the number column reorders the displayed page alone, so exports keep the order of m_rows. The
 * PDF is built on a pool thread, and m_exportCancelled carries the user's cancel to it.
 */
#include "PersonAttendanceStatistics.h"

#include <QFile>
#include <QHeaderView>
#include <QTextDocument>
#include <algorithm>

#include "AxSheetWriter.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "ResultCellText.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "ui_PersonAttendanceStatistics.h"

namespace Horalux {

namespace {
constexpr int kNumColumn = 1;

// The helpers here are not members and have no tr(), so they name the class's context themselves
// to find the same translations.
QString Ctx(const char* text)
{
    return QCoreApplication::translate("Horalux::PersonAttendanceStatistics", text);
}

QString TwoLineHours(const char* caption)
{
    return QStringLiteral("%1\n(%2)").arg(Ctx(caption), Ctx("Hours"));
}

QString TimesHoursCaption(const char* caption)
{
    return QStringLiteral("%1\n%2/%3").arg(Ctx(caption), Ctx("Times"), Ctx("Hours"));
}
}  // namespace

PersonAttendanceStatistics::PersonAttendanceStatistics(QWidget* parent)
    : ResultViewBase(parent), m_ui(new ::Ui::PersonAttendanceStatistics)
{
    m_ui->setupUi(this);
    TableSetup setup;
    // Thirteen columns, in the order in which AddStatistics writes its cells; kNumColumn relies on
    // the number standing second.
    setup.captions = QStringList{tr("Department"),
                                 tr("Num"),
                                 tr("Name"),
                                 TwoLineHours("Standard"),
                                 TwoLineHours("Actual"),
                                 TimesHoursCaption("Late-In"),
                                 TimesHoursCaption("Early-Out"),
                                 TimesHoursCaption("Break"),
                                 TimesHoursCaption("Day off"),
                                 TimesHoursCaption("Absence"),
                                 TimesHoursCaption("Overtime"),
                                 tr("Days Off"),
                                 tr("Holiday")};
    setup.widths = QList<int>{120, 100, 100, 100, 100, 100, 100, 100, 100, 100, 120, 100, 100};
    setup.shown = ModelShown::ItemModel;
    SetupTable(m_ui->m_pTableList, setup);
    connect(this, &PersonAttendanceStatistics::SignalQueryOk, this, &ResultViewBase::SearchFinished);
    QHeaderView* header = Table()->GetTableView()->header();
    // QHeaderView emits sectionClicked only for clickable sections, so sorting depends on this.
    header->setSectionsClickable(true);
    header->setSortIndicator(kNumColumn, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this,
            &PersonAttendanceStatistics::OnTableViewHeaderClicked);
}

PersonAttendanceStatistics::~PersonAttendanceStatistics()
{
    delete m_ui;
}

void PersonAttendanceStatistics::SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine)
{
    m_users = users;
    m_engine = engine;
}

void PersonAttendanceStatistics::SetData(const std::vector<AttendanceStatistics>& rows,
                                         const std::vector<ProcessItem>& items)
{
    // The corrections already went into the statistics in Query, where BuildStatistics receives
    // them.
    Q_UNUSED(items);
    m_rows = rows;
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalQueryOk();
}

// Empties the model but leaves m_rows, so the data can be drawn again.
void PersonAttendanceStatistics::ClearRows()
{
    ItemModel()->removeRows(0, ItemModel()->rowCount());
}

void PersonAttendanceStatistics::AddRow(int index)
{
    AddStatistics(m_rows[static_cast<size_t>(index)]);
}

// Takes the entry rather than an index, so AddRow can pass one from m_rows and SortPage one from
// its sorted copy. Late, early and overtime totals are in minutes and get converted; break, leave
// and absence totals are already in hours.
void PersonAttendanceStatistics::AddStatistics(const AttendanceStatistics& s)
{
    using T = ResultCellText;
    AppendCells({s.departmentPath, s.personNumber, s.personName, T::Hours(s.standardHours),
                 T::Hours(s.actualHours), T::TimesHours(s.lateCount, T::MinutesToHoursText(s.lateMinutes)),
                 T::TimesHours(s.earlyCount, T::MinutesToHoursText(s.earlyMinutes)),
                 T::TimesHours(s.breakCount, T::Hours(s.breakHours)),
                 T::TimesHours(s.leaveCount, T::Hours(s.leaveHours)),
                 T::TimesHours(s.absenceCount, T::Hours(s.absenceHours)),
                 T::TimesHours(s.overtimeCount, T::MinutesToHoursText(s.overtimeMinutes)),
                 T::TimesHours(s.daysOffCount, T::Hours(s.daysOffHours)), T::Hours(s.holidayDays)});
}

// Splits six of the joined count and duration cells into two each: 5 single cells, 6 pairs and 2
// single cells make 19. The days-off count is left out here. WriteSpreadsheet and BuildHtml lay
// out their headers for exactly this order, so the three must change together.
QStringList PersonAttendanceStatistics::ExportCellsOf(const AttendanceStatistics& s)
{
    using T = ResultCellText;
    return {s.departmentPath,
            s.personNumber,
            s.personName,
            T::Hours(s.standardHours),
            T::Hours(s.actualHours),
            T::Count(s.lateCount),
            T::MinutesToHoursText(s.lateMinutes),
            T::Count(s.earlyCount),
            T::MinutesToHoursText(s.earlyMinutes),
            T::Count(s.breakCount),
            T::Hours(s.breakHours),
            T::Count(s.leaveCount),
            T::Hours(s.leaveHours),
            T::Count(s.absenceCount),
            T::Hours(s.absenceHours),
            T::Count(s.overtimeCount),
            T::MinutesToHoursText(s.overtimeMinutes),
            T::Hours(s.daysOffHours),
            T::Hours(s.holidayDays)};
}

QStringList PersonAttendanceStatistics::ExportCells(int index) const
{
    return ExportCellsOf(m_rows[static_cast<size_t>(index)]);
}

void PersonAttendanceStatistics::OnTableViewHeaderClicked(int column)
{
    QHeaderView* header = Table()->GetTableView()->header();
    if (sender() != header) return;
    header->setSortIndicatorShown(true);
    if (column != kNumColumn) {
        // QHeaderView has already moved its indicator to the clicked section when this signal
        // arrives, so it is put back to the column and order last used.
        header->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    m_sortOrder = header->sortIndicatorOrder();
    m_sortColumn = kNumColumn;
    header->setSortIndicator(kNumColumn, m_sortOrder);
    SortPage(m_sortOrder);
}

// Sorts a copy of the current page and redraws from it. With 20 rows a page, page 2 starts at
// index 20 and ends at 39 or at the last row. A page number below 1 counts as page 1.
void PersonAttendanceStatistics::SortPage(Qt::SortOrder order)
{
    if (TotalCount() < 1) return;
    const int size = Table()->GetNumOfOnePage();
    const int first = (qMax(1, CurrentPage()) - 1) * size;
    m_pageRows.clear();
    for (int i = first; i < RowCount() && i < first + size; ++i)
        m_pageRows.push_back(m_rows[static_cast<size_t>(i)]);
    std::stable_sort(m_pageRows.begin(), m_pageRows.end(),
                     [order](const AttendanceStatistics& a, const AttendanceStatistics& b) {
                         // Compared as numbers, so 9 comes before 10. Text that is no number
                         // counts as 0, and the stable sort keeps equal entries in their order in
                         // m_rows.
                         const qlonglong na = a.personNumber.toLongLong();
                         const qlonglong nb = b.personNumber.toLongLong();
                         return order == Qt::AscendingOrder ? na < nb : na > nb;
                     });
    ItemModel()->removeRows(0, ItemModel()->rowCount());
    for (const AttendanceStatistics& row : m_pageRows) AddStatistics(row);
}

bool PersonAttendanceStatistics::ExportPdf(const QString& path)
{
    // Reset before the job starts, or a cancel left from an earlier export would stop this one.
    m_exportCancelled.storeRelaxed(0);
    m_pdfWritten = false;
    // The slot is passed by name, so renaming OnCancelExport would break cancelling at run time
    // and not at compile time.
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &PersonAttendanceStatistics::PdfJob, path,
                                                             SLOT(OnCancelExport()), this);
    // A cancel counts even if the file was already written, and the file is then removed.
    if (!m_exportCancelled.loadRelaxed()) return m_pdfWritten;
    QFile::remove(path);
    RUZAR::KWMessageNotify::AddTextNotification(tr("Cancel successfully!"));
    return false;
}

// Pool thread: the rows do not change while the wait dialog is up.
void PersonAttendanceStatistics::PdfJob(QString path)
{
    const QString html = BuildHtml();
    // The one point where the job gives up early. A cancel that comes later lets the printing
    // finish, and ExportPdf deletes the file afterwards.
    if (m_exportCancelled.loadRelaxed()) return;
    QTextDocument document;
    document.setHtml(html);
    m_pdfWritten = PrintToPdf(document, path);
}

bool PersonAttendanceStatistics::WriteSpreadsheet(const QString& path)
{
    if (!path.endsWith(QLatin1String(".xlsx")) && !path.endsWith(QLatin1String(".xls"))) return false;
    const QString empty;
    const QStringList upper = {tr("Department"),
                               tr("Num"),
                               tr("Name"),
                               TwoLineHours("Standard"),
                               TwoLineHours("Actual"),
                               tr("Late-In"),
                               empty,
                               tr("Early-Out"),
                               empty,
                               tr("Break"),
                               empty,
                               tr("Day off"),
                               empty,
                               tr("Absence"),
                               empty,
                               tr("Overtime"),
                               empty,
                               tr("Days Off"),
                               tr("Holiday")};
    // Five blanks, six pairs and two blanks give the same 19 columns as upper, which the merge
    // loop needs because it indexes both lists together.
    QStringList lower = {empty, empty, empty, empty, empty};
    for (int i = 0; i < 6; ++i) lower << tr("Times") << tr("Hours");
    lower << empty << empty;
    // Two header rows: a caption alone spans both rows, a pair's caption spans its two columns.
    std::vector<AxSheetWriter::Merge> merges;
    // Columns count from 1. Column 1 has a caption above an empty lower cell, so it spans rows 1
    // and 2. Column 6 holds "Late-In" above "Times" and adds nothing; column 7 is empty on top, so
    // columns 6 and 7 merge in row 1 with the text of upper.at(5).
    for (int column = 1; column <= upper.size(); ++column) {
        const QString& top = upper.at(column - 1);
        if (!top.isEmpty() && lower.at(column - 1).isEmpty())
            merges.push_back({1, column, 2, column, top});
        else if (top.isEmpty())
            merges.push_back({1, column - 1, 1, column, upper.at(column - 2)});
    }
    AxSheetWriter book;
    if (!book.Open(path)) {
        SetFailure(tr("Failure to open,be sure to close file."));
        return false;
    }
    book.AddHeaderRows({upper, lower}, merges);
    for (const AttendanceStatistics& person : m_rows) book.AddRow(ExportCellsOf(person));
    if (book.Save()) return true;
    SetFailure(tr("Open excel file failed."), true);
    return false;
}

void PersonAttendanceStatistics::OnCancelExport()
{
    // The flag is atomic because the pool thread may read it while this slot sets it.
    m_exportCancelled.storeRelaxed(1);
}

QString PersonAttendanceStatistics::BuildHtml() const
{
    const QString rowSpan = QStringLiteral("<th style=\"min-width:44px;\"  rowspan= \"2\">%1</th>");
    const QString rowSpanHours =
        QStringLiteral("<th style=\"min-width:44px;\"  rowspan= \"2\">%1<br>(%2)</th>");
    const QString colSpan = QStringLiteral("<th style=\"min-width:44px;\"  colspan= \"2\">%1</th>");
    const QString single = QStringLiteral("<th style=\"min-width:44px;\" rowspan=\"1\">%1</th>");
    QString html = QStringLiteral("<html><head></head><body>");
    html += QStringLiteral("<h2 align =\"Center\">%1</h2>").arg(ExportTitle().toHtmlEscaped());
    html += QStringLiteral(
        "<table width =\"900px\" border =\"1\" align= \"center\" "
        "style=\"border-collapse:collapse;border-color:rgb(170,170,170);\" cellspacing=\"0\" "
        "cellpadding=\"0\"  >");
    html += QStringLiteral("<tr  >");
    // The first header row covers 3 + 2 + 6 x 2 + 2 = 19 columns. The second holds just the 12
    // Times and Hours cells under the paired captions, since the other captions span both rows.
    for (const char* caption : {"Department", "Num", "Name"}) html += rowSpan.arg(tr(caption));
    for (const char* caption : {"Standard", "Actual"}) html += rowSpanHours.arg(tr(caption), tr("Hours"));
    for (const char* caption : {"Late-In", "Early-Out", "Break", "Day off", "Absence", "Overtime"})
        html += colSpan.arg(tr(caption));
    for (const char* caption : {"Days Off", "Holiday"}) html += rowSpan.arg(tr(caption));
    html += QStringLiteral("</tr><tr  >");
    for (int i = 0; i < 6; ++i) html += single.arg(tr("Times")) + single.arg(tr("Hours"));
    html += QStringLiteral("</tr>");
    for (const AttendanceStatistics& row : m_rows) {
        html += QStringLiteral("<tr>");
        // Escaping keeps an ampersand or angle bracket in a name as text, so it cannot alter the
        // table markup.
        for (const QString& cell : ExportCellsOf(row))
            html += QStringLiteral("<td >%1</td>").arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

void PersonAttendanceStatistics::Query(const ResultQuery& query) const
{
    query.engine->Calculate(query.param, PageStatistics);
    // The corrections have to be loaded before BuildStatistics, which takes them as input.
    query.engine->LoadProcessItems(query.processItems);
    query.engine->BuildStatistics(query.param.strBeginTime, query.param.strEndTime, &query.processItems);
}

void PersonAttendanceStatistics::Feed(const ResultFeed& feed)
{
    std::vector<AttendanceStatistics> statistics;
    feed.engine->GetStatistics(statistics);
    SetParams(feed.users, feed.engine);
    SetData(statistics, feed.processItems);
}

}  // namespace Horalux
