#pragma once
// Reads the first sheet of a spreadsheet of the older binary format (.xls) into texts: numbers
// as their shortest text ("1001"), dates and times as the reader gives them ("yyyy-MM-dd",
// "yyyy-MM-dd hh:mm:ss", "hh:mm:ss"). The used range ends at the last row and column that hold a
// value; only cells with a text are kept, so a blank cell reads as absent. Files that are no such
// spreadsheet, are damaged, encrypted, declare more rows or columns than the format holds (65536,
// 256) or more than kMaxCells cells are refused.
//
// The workbook stream is taken out of its compound document and put into a fresh one before
// FreeXL parses it: FreeXL 1.0.6 converts a directory entry's name with the length the entry
// declares, up to 65535 bytes, out of a 64-byte field (it reads past it on the stack), so it must
// only ever see directory entries written here.

#include <QString>

#include "SpreadsheetGrid.h"
#include "Toleron/CXlntExcelAPI.h"

namespace Lumenkit {

class XlsBookReader {
public:
    static constexpr qint64 kMaxCells = Toleron::CXlntExcelAPI::kMaxCells;

    // Adds the sheet's cells to grid (rows and columns from 1); false, with a reason, when the file
    // is refused (grid is then left as it was).
    bool Read(const QString& path, SpreadsheetGrid& grid, QString* error);
    int RowCount() const { return m_rows; }
    int ColumnCount() const { return m_columns; }

private:
    bool ReadSheet(const void* handle, SpreadsheetGrid& grid, QString* error);

    int m_rows = 0;
    int m_columns = 0;
};

}  // namespace Lumenkit
