#pragma once
// The result views' spreadsheet writing on the GUI thread through the host's automation object
// (Lumenkit::AxExcelFunction), which writes ".xls" or ".xlsx" by the file's suffix. Every cell is
// written as text; merged header cells go through SetMergeCellValue.
//
// Available() is false in a build whose platform carries no automation object; the views then
// write ".xlsx" through their own writer and refuse ".xls".

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace Horalux {

class AxSheetWriter {
public:
    struct Merge {
        int firstRow, firstColumn, lastRow, lastColumn;
        QString text;
    };

    static bool Available();

    AxSheetWriter();
    ~AxSheetWriter();

    // Starts an empty book for path; false when it cannot be written there.
    bool Open(const QString& path);
    void SetColumnWidth(int width);
    // Header rows in the header style, then body rows from the next row on.
    void AddHeaderRows(const std::vector<QStringList>& rows, const std::vector<Merge>& merges);
    void AddRow(const QStringList& cells);
    bool Save();

private:
    struct Book;
    std::unique_ptr<Book> m_book;
    int m_nextRow = 1;
    bool m_bodyStyle = false;
};

}  // namespace Horalux
