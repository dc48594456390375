#pragma once
// Reads the first sheet of a spreadsheet of the older binary format (.xls) into texts: numbers
// as their shortest text ("1001"), dates and times as the reader gives them ("yyyy-MM-dd",
// "yyyy-MM-dd hh:mm:ss", "hh:mm:ss"), blank cells as empty texts. Files that are no such
// spreadsheet, are damaged, encrypted or hold more than kMaxCells cells are refused.

#include <QString>
#include <vector>

namespace Lumenkit {

class XlsBookReader {
public:
    static constexpr qint64 kMaxCells = 20'000'000;

    // False, with a reason, when the file is refused.
    bool Read(const QString& path, QString* error);
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_columns; }
    // Rows and columns from 1; false outside the sheet's range.
    bool Cell(int row, int column, QString& text) const;

private:
    std::vector<std::vector<QString>> m_rows;
    int m_columns = 0;
};

}  // namespace Lumenkit
