#pragma once
// Writes one sheet of an .xlsx file: text cells only (a text starting with "=" stays text), a
// header style and a body style, column widths and merged cells. Rows and columns count from 1.
//
// OpenExcel(path, true) starts an empty book; Save writes it (to a temporary name first, renamed
// when complete) and reports whether the file is there; Reset forgets the book so that the same
// object can start the next one. One object per thread.

#include <QString>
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

    // create: a new empty book at path (UTF-8); false when the folder cannot be written.
    bool OpenExcel(const std::string& path, bool create);
    void SetCellHeaderProperty();
    void SetCellContextProperty();
    bool SetCellValue(int row, int column, const std::string& text);
    void SetColumnWidth(int column, double width);
    bool MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn, const std::string& text);
    bool Save();
    void Reset();

private:
    struct Book;
    std::unique_ptr<Book> m_book;
};

}  // namespace Toleron
