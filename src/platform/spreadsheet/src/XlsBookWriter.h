#pragma once
// Writes a grid as a spreadsheet of the older binary format (.xls): one sheet "Sheet1" in the
// BIFF8 record layout, inside a compound document (stream "Workbook"). Every cell is a text cell
// with the text number format, so that numbers with leading zeros and texts starting with "="
// stay as they are. At most 65536 rows and 256 columns; texts are cut to 32767 characters.

#include <QByteArray>
#include <QString>

#include "SpreadsheetGrid.h"

namespace Lumenkit {

class XlsBookWriter {
public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxTextLength = 32767;

    // The Workbook stream (BIFF8 records) of the grid; empty when the grid does not fit.
    static QByteArray WorkbookStream(const SpreadsheetGrid& grid);
    // The whole file; empty when the grid does not fit or the container cannot be built.
    static QByteArray Book(const SpreadsheetGrid& grid);
    // Writes the file through a temporary name; false (file left as it was) on failure.
    static bool Write(const QString& path, const SpreadsheetGrid& grid);
};

}  // namespace Lumenkit
