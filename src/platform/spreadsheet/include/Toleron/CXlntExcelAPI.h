#pragma once
// Reads the first sheet of an .xlsx file (OpenExcel(path, false)) and writes one sheet of one
// (OpenExcel(path, true)).
//
// Reading: shared, inline and rich strings, numbers as their shortest text ("1001"), date cells
// as "yyyy-MM-dd hh:mm:ss". The used range runs to the widest row and the last row with a cell;
// a blank cell inside it reads as an empty text. Only the cells present are held, a few dozen
// bytes each, and the sheet is parsed as it is unpacked, so callers walk the rows that hold
// cells (NextRow) rather than every row of the range. Files that are no zip,
// truncated, without a sheet, whose parts unpack beyond kMaxPartBytes or kMaxRatio times their
// packed size, that name a row or column beyond the format's (kMaxRows, kMaxColumns) or that hold
// more than kMaxCells cells are refused.
//
// Writing: text cells only (a text starting with "=" stays text), a
// header style and a body style, column widths and merged cells. Rows and columns count from 1.
//
// OpenExcel(path, true) starts an empty book; Save writes it (to a temporary name first, renamed
// when complete) and reports whether the file is there; Reset forgets the book so that the same
// object can start the next one. One object per thread.

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform_spreadsheet_export.h"

namespace Toleron {

class PLATFORM_SPREADSHEET_EXPORT CXlntExcelAPI {
public:
    CXlntExcelAPI();
    ~CXlntExcelAPI();
    CXlntExcelAPI(const CXlntExcelAPI&) = delete;
    CXlntExcelAPI& operator=(const CXlntExcelAPI&) = delete;

    static constexpr qint64 kMaxPartBytes = 256 * 1024 * 1024;
    static constexpr qint64 kMaxRatio = 200;
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;  // column XFD
    static constexpr qint64 kMaxCells = 20'000'000;

    // create: a new empty book at path (UTF-8), false when the folder cannot be written; else the
    // file is read, false when it is refused.
    bool OpenExcel(const std::string& path, bool create);
    int GetColumnCout() const;
    int GetRowCout() const;
    // false outside the used range; a blank cell inside it gives true and an empty text.
    bool GetCellValue(int row, int column, std::string& text) const;
    // The first row after row that holds a cell; 0 when there is none. NextRow(0) is the first.
    int NextRow(int row) const;
    // Calls visit(row, column, text) for every cell held, by row, then column; the texts as
    // GetCellValue gives them.
    void ForEachCell(const std::function<void(int row, int column, const std::string& text)>& visit) const;
    void SetCellHeaderProperty();
    void SetCellContextProperty();
    bool SetCellValue(int row, int column, const std::string& text);
    void SetColumnWidth(int column, double width);
    bool MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn, const std::string& text);
    bool Save();
    void Reset();

    // The cells read (defined with the reader).
    struct Sheet;
    // Hands the cells read over (the book holds none afterwards); never null.
    std::unique_ptr<Sheet> TakeSheet();

private:
    struct Book;
    bool ReadBook(const QString& path);
    std::unique_ptr<Book> m_book;
    std::unique_ptr<Sheet> m_sheet;
};

}  // namespace Toleron
