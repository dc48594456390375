#pragma once
// A minimal .xlsx writer for the processing export: one sheet, every cell stored as text (so a
// remark beginning with "=" stays text). Rows and columns are 1-based. The file is written to a
// temporary name and renamed on Save.

#include <QMap>
#include <QSaveFile>
#include <QString>
#include <memory>

namespace Horalux {

class ProcessXlsxWriter {
public:
    ProcessXlsxWriter();
    ~ProcessXlsxWriter();

    // False when the file cannot be written.
    bool OpenExcel(const QString& fileName);
    void SetCellValue(int row, int column, const QString& text);
    bool Save();

    // The sheet's text cells of a file written here, by (row, column); empty when unreadable (tests).
    static QMap<QPair<int, int>, QString> ReadCells(const QString& fileName);

private:
    QByteArray SheetXml() const;

    std::unique_ptr<QSaveFile> m_file;
    QMap<QPair<int, int>, QString> m_cells;
};

}  // namespace Horalux
