#pragma once
// Spreadsheet files of both formats, chosen by the file's suffix: ".xlsx" and the older binary
// ".xls". Written on the calling thread in one go: cells are collected in memory by blocks
// (BeginAddMemory, then AddCellValue cell by cell, row by row) and merged ranges, and SaveExcel
// writes the file through a temporary name. Every cell is written as text, so that "007" and
// "=1+1" stay as they are. Reading (OpenExcel(path, false)) takes the first sheet; every cell
// reads as text, blank cells inside the used range as empty texts. Only the cells that hold a
// text are kept: walk the rows with NextRow rather than every row of the used range.
//
// Rows and columns count from 1. An .xls file holds at most 65536 rows and 256 columns; a larger
// book is refused by SaveExcel.

#include <QObject>
#include <QString>
#include <memory>

#include "platform_spreadsheet_export.h"

namespace Lumenkit {

struct SpreadsheetGrid;
class SheetCells;

class PLATFORM_SPREADSHEET_EXPORT AxExcelFunction : public QObject {
    Q_OBJECT
public:
    // CheckExcelVersion: 0 no spreadsheet support; 1 books limited to 65536 rows; 2 larger books.
    enum Version { NoSpreadsheet = 0, LimitedRows = 1, LargeBooks = 2 };

    explicit AxExcelFunction(QObject* parent = nullptr);
    ~AxExcelFunction() override;

    // The file dialog filter of the formats that can be written; xlsxOnly leaves out ".xls".
    static QString GetExcelFileFilter(bool xlsxOnly);
    static int CheckExcelVersion();

    // create: starts an empty book for path (false when the suffix is neither ".xls" nor ".xlsx"
    // or the folder cannot be written); otherwise reads the file (false with GetErrorMsg).
    bool OpenExcel(const QString& path, bool create);
    QString GetErrorMsg() const { return m_error; }

    // Reading.
    int GetColumnCout() const;
    int GetRowCout() const;
    // Empty outside the used range.
    QString GetCellValue(int row, int column) const;
    // The first row after row that holds a text; 0 when there is none (and while writing).
    int NextRow(int row) const;

    // Writing. The style applies to the cells added after it.
    void SetExcelTitleProperty();
    void SetCellHeaderProperty();
    void SetCellContextProperty();
    // The width of every column without a width of its own, in characters.
    void SetColumnWidth(int width);
    void SetColumnWidth(int column, double width);
    // Cells from (row, column) on, columns cells a row.
    void BeginAddMemory(int columns, int row, int column);
    // The next cell of the block; an empty text leaves the cell blank.
    void AddCellValue(const QString& text);
    // The same: no cell text is converted.
    void AddNoAutoTranCellValue(const QString& text);
    // Ends the block; the cells stay in the book until SaveExcel.
    void EndAddMemoryAndSave();
    // Merges the range and writes text into its first cell, in the title style when that is the
    // current style, else the header style.
    bool SetMergeCellValue(int firstRow, int firstColumn, int lastRow, int lastColumn, const QString& text);
    // Writes the book; false when it cannot be written (the file is then left as it was).
    bool SaveExcel();

private:
    enum class Format { None, Xls, Xlsx };
    static Format FormatOf(const QString& path);
    bool ReadBook(const QString& path);
    bool SaveXlsx() const;

    QString m_path;
    QString m_error;
    Format m_format = Format::None;
    bool m_writing = false;
    std::unique_ptr<SpreadsheetGrid> m_grid;  // the book being written
    std::unique_ptr<SheetCells> m_read;       // the cells read
    int m_readRows = 0;
    int m_readColumns = 0;
    int m_style = 0;
    int m_blockColumns = 0;
    int m_blockFirstColumn = 1;
    int m_row = 1;
    int m_column = 1;
};

}  // namespace Lumenkit
