/*
 * Writes one sheet through libxlsxwriter and holds the state shared with the reading side.
 * OpenExcel starts a book under a temporary name, the setters fill it, and Save closes it and
 * renames it to its real path. Reset drops whatever is unsaved and runs before each OpenExcel and
 * on destruction.
 */
#include <xlsxwriter.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "CXlntExcelSheet.h"

namespace Toleron {

namespace {
const QString kPartSuffix = QStringLiteral(".part");
}

// A book being written. The sheet and the formats belong to workbook and are freed with it; a null
// workbook means that it has been closed.
struct CXlntExcelAPI::Book {
    QString path;
    QString partPath;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* header = nullptr;
    lxw_format* body = nullptr;
    lxw_format* current = nullptr;
};

CXlntExcelAPI::CXlntExcelAPI() = default;

CXlntExcelAPI::~CXlntExcelAPI()
{
    Reset();
}

// Reset comes first, so opening drops an unsaved book and any cells read before, even when the new
// path is then refused.
bool CXlntExcelAPI::OpenExcel(const std::string& path, bool create)
{
    Reset();
    if (path.empty()) return false;
    if (!create) return ReadBook(QString::fromStdString(path));
    auto book = std::make_unique<Book>();
    book->path = QString::fromStdString(path);
    book->partPath = book->path + kPartSuffix;
    QFile probe(book->partPath);  // libxlsxwriter only fails when it closes the book
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    book->workbook = workbook_new(book->partPath.toUtf8().constData());
    if (!book->workbook) return false;
    book->sheet = workbook_add_worksheet(book->workbook, nullptr);
    book->header = workbook_add_format(book->workbook);
    format_set_bold(book->header);
    format_set_align(book->header, LXW_ALIGN_CENTER);
    format_set_align(book->header, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(book->header);
    book->body = workbook_add_format(book->workbook);
    // The text format: Excel keeps digits typed into such a cell later as text.
    format_set_num_format(book->body, "@");
    book->current = book->body;
    m_book = std::move(book);
    return true;
}

// Holds for the cells written from now on; those already written keep their style.
void CXlntExcelAPI::SetCellHeaderProperty()
{
    if (m_book) m_book->current = m_book->header;
}

void CXlntExcelAPI::SetCellContextProperty()
{
    if (m_book) m_book->current = m_book->body;
}

bool CXlntExcelAPI::SetCellValue(int row, int column, const std::string& text)
{
    if (!m_book || row < 1 || column < 1) return false;
    // libxlsxwriter counts from 0, so row 1, column 1 becomes 0, 0. A text it refuses, such as one
    // over Excel's length limit, gives false.
    return worksheet_write_string(m_book->sheet, static_cast<lxw_row_t>(row - 1),
                                  static_cast<lxw_col_t>(column - 1), text.c_str(),
                                  m_book->current) == LXW_NO_ERROR;
}

void CXlntExcelAPI::SetColumnWidth(int column, double width)
{
    if (m_book && column >= 1)
        worksheet_set_column(m_book->sheet, static_cast<lxw_col_t>(column - 1),
                             static_cast<lxw_col_t>(column - 1), width, nullptr);
}

// Uses the header style whatever style is current, and leaves the current one as it is.
bool CXlntExcelAPI::MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn,
                               const std::string& text)
{
    if (!m_book || firstRow < 1 || firstColumn < 1) return false;
    return worksheet_merge_range(m_book->sheet, static_cast<lxw_row_t>(firstRow - 1),
                                 static_cast<lxw_col_t>(firstColumn - 1), static_cast<lxw_row_t>(lastRow - 1),
                                 static_cast<lxw_col_t>(lastColumn - 1), text.c_str(),
                                 m_book->header) == LXW_NO_ERROR;
}

// Works once per OpenExcel: a second call finds no workbook and gives false.
bool CXlntExcelAPI::Save()
{
    if (!m_book || !m_book->workbook) return false;
    const lxw_error closed = workbook_close(m_book->workbook);
    // workbook_close frees the workbook even when it fails, so the pointer is cleared before the
    // result is checked; otherwise Reset would close it again.
    m_book->workbook = nullptr;
    if (closed != LXW_NO_ERROR) {
        QFile::remove(m_book->partPath);
        return false;
    }
    // rename() replaces an existing book in one step: a crash leaves the old file or the new one.
    return std::rename(QFile::encodeName(m_book->partPath).constData(),
                       QFile::encodeName(m_book->path).constData()) == 0;
}

void CXlntExcelAPI::Reset()
{
    if (m_book && m_book->workbook) {
        // Closing is what frees the workbook, but it also writes the temporary file, so the file
        // can be removed only afterwards. After Save the workbook is null and no file is touched
        // here.
        workbook_close(m_book->workbook);  // an unsaved book is dropped
        QFile::remove(m_book->partPath);
    }
    m_book.reset();
    m_sheet.reset();
}

}  // namespace Toleron
