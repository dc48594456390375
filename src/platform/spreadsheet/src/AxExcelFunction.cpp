/*
 * Reads an .xls or .xlsx file into m_read, or gathers cells in m_grid and writes them out as a
 * book of either format. OpenExcel picks the format from the suffix and the direction from create;
 * from then on m_writing decides which half answers: the getters give nothing while writing, and
 * cells added while reading are ignored. To write, call OpenExcel(path, true), choose a style,
 * call BeginAddMemory, add the cells row by row, then call SaveExcel. No book reaches the disk
 * before SaveExcel.
 */
#include "Lumenkit/AxExcelFunction.h"

#include <QFileInfo>
#include <set>

#include "CXlntExcelSheet.h"
#include "SheetCells.h"
#include "SpreadsheetGrid.h"
#include "Toleron/CXlntExcelAPI.h"
#include "XlsBookReader.h"
#include "XlsBookWriter.h"

namespace Lumenkit {

namespace {
const char kXls[] = "xls";
const char kXlsx[] = "xlsx";
}  // namespace

// Both stores exist from the start and OpenExcel replaces them with new ones, so the other methods
// use them without a null check.
AxExcelFunction::AxExcelFunction(QObject* parent)
    : QObject(parent), m_grid(std::make_unique<SpreadsheetGrid>()), m_read(std::make_unique<SheetCells>())
{
}

AxExcelFunction::~AxExcelFunction() = default;

QString AxExcelFunction::GetExcelFileFilter(bool xlsxOnly)
{
    const QString xlsx = tr("EXCEL files (*.xlsx)");
    return xlsxOnly ? xlsx : xlsx + QStringLiteral(";;") + tr("EXCEL files (*.xls)");
}

// A constant answer: nothing on the machine is looked up.
int AxExcelFunction::CheckExcelVersion()
{
    return LargeBooks;
}

AxExcelFunction::Format AxExcelFunction::FormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String(kXlsx)) return Format::Xlsx;
    if (suffix == QLatin1String(kXls)) return Format::Xls;
    return Format::None;
}

// Everything from the previous book is cleared before the format is checked, so a refused path
// leaves no old cells or sizes behind. The write position is not reset here; BeginAddMemory sets
// it for each block.
bool AxExcelFunction::OpenExcel(const QString& path, bool create)
{
    m_error.clear();
    m_path = path;
    m_format = FormatOf(path);
    m_grid = std::make_unique<SpreadsheetGrid>();
    m_read = std::make_unique<SheetCells>();
    m_readRows = 0;
    m_readColumns = 0;
    m_writing = false;
    m_style = SpreadsheetGrid::Body;
    if (m_format == Format::None) {
        m_error = tr("The file is no spreadsheet.");
        return false;
    }
    if (!create) return ReadBook(path);
    // Checked now so that the caller learns early that saving cannot work; the file itself is made
    // in SaveExcel.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        m_error = tr("The folder cannot be written.");
        return false;
    }
    m_writing = true;
    return true;
}

bool AxExcelFunction::ReadBook(const QString& path)
{
    if (m_format == Format::Xls) {
        XlsBookReader reader;
        if (!reader.Read(path, *m_read, &m_error)) {
            // The reader's own message wins; the general one fills in when it gave none.
            if (m_error.isEmpty()) m_error = tr("The file cannot be read.");
            return false;
        }
        m_readRows = reader.RowCount();
        m_readColumns = reader.ColumnCount();
        return true;
    }
    Toleron::CXlntExcelAPI book;
    if (!book.OpenExcel(path.toStdString(), false)) {
        m_error = tr("The file cannot be read.");
        return false;
    }
    // The sizes must be asked for before TakeSheet, as the book answers 0 once its sheet is handed
    // over. They also stay as they were when the empty texts are dropped below.
    m_readRows = book.GetRowCout();
    m_readColumns = book.GetColumnCout();
    // The cells are taken over, without their blanks, so that both formats read alike.
    *m_read = std::move(book.TakeSheet()->cells);
    m_read->DropEmptyTexts();
    return true;
}

int AxExcelFunction::GetColumnCout() const
{
    return m_writing ? 0 : m_readColumns;
}

int AxExcelFunction::GetRowCout() const
{
    return m_writing ? 0 : m_readRows;
}

QString AxExcelFunction::GetCellValue(int row, int column) const
{
    return m_writing ? QString() : m_read->Text(row, column);
}

int AxExcelFunction::NextRow(int row) const
{
    return m_writing ? 0 : m_read->NextRow(row);
}

void AxExcelFunction::SetExcelTitleProperty()
{
    m_style = SpreadsheetGrid::Title;
}

void AxExcelFunction::SetCellHeaderProperty()
{
    m_style = SpreadsheetGrid::Header;
}

void AxExcelFunction::SetCellContextProperty()
{
    m_style = SpreadsheetGrid::Body;
}

// The width for columns without one of their own; zero or less is ignored and keeps the earlier
// value.
void AxExcelFunction::SetColumnWidth(int width)
{
    if (width > 0) m_grid->defaultWidth = width;
}

void AxExcelFunction::SetColumnWidth(int column, double width)
{
    if (column >= 1 && width > 0) m_grid->columnWidths[column] = width;
}

// Starts a block that AddCellValue fills from left to right, then downwards. BeginAddMemory(3, 5,
// 2) puts the first three texts in row 5, columns 2 to 4, and the fourth in row 6, column 2.
// Values below 1 are raised to 1.
void AxExcelFunction::BeginAddMemory(int columns, int row, int column)
{
    m_blockColumns = std::max(1, columns);
    m_blockFirstColumn = std::max(1, column);
    m_row = std::max(1, row);
    m_column = m_blockFirstColumn;
}

void AxExcelFunction::AddCellValue(const QString& text)
{
    if (!m_writing) return;
    // An empty text stores no cell, yet the position below still moves on, so callers must pass
    // empty texts too to keep later ones in their columns.
    if (!text.isEmpty()) {
        SpreadsheetGrid::Cell& cell = m_grid->cells[{m_row, m_column}];
        cell.text = text;
        cell.style = static_cast<SpreadsheetGrid::Style>(m_style);
    }
    if (++m_column >= m_blockFirstColumn + m_blockColumns) {
        m_column = m_blockFirstColumn;
        ++m_row;
    }
}

void AxExcelFunction::AddNoAutoTranCellValue(const QString& text)
{
    AddCellValue(text);
}

// Ends the block only; the cells stay in the grid until SaveExcel writes them.
void AxExcelFunction::EndAddMemoryAndSave()
{
    m_blockColumns = 0;
}

// Records the merged range and puts its text in the first cell. The position used by AddCellValue
// does not move, so a block that follows has to start below the range by its own BeginAddMemory.
bool AxExcelFunction::SetMergeCellValue(int firstRow, int firstColumn, int lastRow, int lastColumn,
                                        const QString& text)
{
    if (!m_writing || firstRow < 1 || firstColumn < 1 || lastRow < firstRow || lastColumn < firstColumn)
        return false;
    SpreadsheetGrid::Merge merge;
    merge.firstRow = firstRow;
    merge.firstColumn = firstColumn;
    merge.lastRow = lastRow;
    merge.lastColumn = lastColumn;
    m_grid->merges.push_back(merge);
    SpreadsheetGrid::Cell& cell = m_grid->cells[{firstRow, firstColumn}];
    cell.text = text;
    // A merged range is never stored as Body: unless Title is set, it gets Header.
    cell.style = m_style == SpreadsheetGrid::Title ? SpreadsheetGrid::Title : SpreadsheetGrid::Header;
    return true;
}

// The grid is kept whatever the outcome, so a failed save can be tried again.
bool AxExcelFunction::SaveExcel()
{
    if (!m_writing || m_format == Format::None) return false;
    const bool saved = m_format == Format::Xls ? XlsBookWriter::Write(m_path, *m_grid) : SaveXlsx();
    if (!saved) m_error = tr("The file cannot be written.");
    return saved;
}

// Replays the grid into a new xlsx book. On an early return the local book's destructor drops the
// unfinished file.
bool AxExcelFunction::SaveXlsx() const
{
    Toleron::CXlntExcelAPI book;
    if (!book.OpenExcel(m_path.toStdString(), true)) return false;
    const int columns = m_grid->ColumnCount();
    // A column's own width goes before the default, and the default reaches only the columns the
    // grid counts.
    for (int c = 1; c <= columns; ++c) {
        const auto width = m_grid->columnWidths.find(c);
        if (width != m_grid->columnWidths.end())
            book.SetColumnWidth(c, width->second);
        else if (m_grid->defaultWidth > 0)
            book.SetColumnWidth(c, m_grid->defaultWidth);
    }
    std::set<std::pair<int, int>> mergeStarts;
    for (const SpreadsheetGrid::Merge& m : m_grid->merges) {
        const auto found = m_grid->cells.find({m.firstRow, m.firstColumn});
        // The text is taken from the grid, not from the merge, so a later AddCellValue on that
        // first cell replaces it.
        const QString text = found == m_grid->cells.end() ? QString() : found->second.text;
        if (!book.MergeCells(m.firstRow, m.firstColumn, m.lastRow, m.lastColumn, text.toStdString()))
            return false;
        mergeStarts.insert({m.firstRow, m.firstColumn});
    }
    for (const auto& entry : m_grid->cells) {
        // MergeCells has already written this cell; writing it again could change its style.
        if (mergeStarts.count(entry.first)) continue;
        // The xlsx book knows two styles, so Title and Header cells both come out as header.
        if (entry.second.style == SpreadsheetGrid::Body)
            book.SetCellContextProperty();
        else
            book.SetCellHeaderProperty();
        if (!book.SetCellValue(entry.first.first, entry.first.second, entry.second.text.toStdString()))
            return false;
    }
    return book.Save();
}

}  // namespace Lumenkit
