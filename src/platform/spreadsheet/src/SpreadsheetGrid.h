#pragma once
// The cells of one sheet as the spreadsheet automation collects them before a save: text cells
// with a style, merged ranges and column widths. Rows and columns count from 1.

#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace Lumenkit {

struct SpreadsheetGrid {
    enum Style { Body = 0, Header = 1, Title = 2 };
    struct Cell {
        QString text;
        Style style = Body;
    };
    struct Merge {
        int firstRow = 1;
        int firstColumn = 1;
        int lastRow = 1;
        int lastColumn = 1;
    };

    // (row, column) -> cell, ordered by row, then column.
    std::map<std::pair<int, int>, Cell> cells;
    std::vector<Merge> merges;
    std::map<int, double> columnWidths;  // column -> width in characters
    double defaultWidth = 0;             // 0: the program's default

    int RowCount() const { return cells.empty() ? 0 : cells.rbegin()->first.first; }
    int ColumnCount() const
    {
        int columns = 0;
        for (const auto& entry : cells) columns = std::max(columns, entry.first.second);
        return columns;
    }
};

}  // namespace Lumenkit
