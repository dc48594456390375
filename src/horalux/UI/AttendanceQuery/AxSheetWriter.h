#pragma once
// The result views' spreadsheet writing on the GUI thread through the platform's automation
// object (Lumenkit::AxExcelFunction), which writes ".xls" or ".xlsx" by the file's suffix. Every
// cell is written as text; merged header cells go through SetMergeCellValue.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace Lumenkit {
class AxExcelFunction;
}

namespace Horalux {

class AxSheetWriter {
public:
    struct Merge {
        int firstRow, firstColumn, lastRow, lastColumn;
        QString text;
    };

    AxSheetWriter();
    ~AxSheetWriter();

    // Starts an empty book for path; false when it cannot be written there.
    bool Open(const QString& path);
    // Header rows in the header style, then their merges; body rows follow from the next row on.
    void AddHeaderRows(const std::vector<QStringList>& rows, const std::vector<Merge>& merges);
    void AddRow(const QStringList& cells);
    bool Save();

private:
    std::unique_ptr<Lumenkit::AxExcelFunction> m_excel;
    int m_nextRow = 1;
    bool m_bodyStyle = false;
};

}  // namespace Horalux
