#include "AxSheetWriter.h"

// The platform carries the automation object or not; a compiler cache in direct mode does not see
// the header appear, so this file must be compiled afresh once it does.
#if __has_include("Lumenkit/AxExcelFunction.h")
#include "Lumenkit/AxExcelFunction.h"
#define HORALUX_HAS_AX_EXCEL 1
#else
#define HORALUX_HAS_AX_EXCEL 0
#endif

namespace Horalux {

#if HORALUX_HAS_AX_EXCEL
struct AxSheetWriter::Book {
    Lumenkit::AxExcelFunction excel;
};

bool AxSheetWriter::Available()
{
    return true;
}

AxSheetWriter::AxSheetWriter() : m_book(new Book) {}

AxSheetWriter::~AxSheetWriter() = default;

bool AxSheetWriter::Open(const QString& path)
{
    m_nextRow = 1;
    m_bodyStyle = false;
    return m_book->excel.OpenExcel(path, true);
}

void AxSheetWriter::SetColumnWidth(int width)
{
    m_book->excel.SetColumnWidth(width);
}

void AxSheetWriter::AddHeaderRows(const std::vector<QStringList>& rows, const std::vector<Merge>& merges)
{
    m_book->excel.SetCellHeaderProperty();
    for (const QStringList& row : rows) {
        m_book->excel.BeginAddMemory(row.size(), m_nextRow++, 1);
        for (const QString& text : row) m_book->excel.AddNoAutoTranCellValue(text);
        m_book->excel.EndAddMemoryAndSave();
    }
    for (const Merge& merge : merges)
        m_book->excel.SetMergeCellValue(merge.firstRow, merge.firstColumn, merge.lastRow, merge.lastColumn,
                                        merge.text);
}

void AxSheetWriter::AddRow(const QStringList& cells)
{
    if (!m_bodyStyle) {
        m_book->excel.SetCellContextProperty();
        m_bodyStyle = true;
    }
    m_book->excel.BeginAddMemory(cells.size(), m_nextRow++, 1);
    for (const QString& text : cells) m_book->excel.AddNoAutoTranCellValue(text);
    m_book->excel.EndAddMemoryAndSave();
}

bool AxSheetWriter::Save()
{
    return m_book->excel.SaveExcel();
}
#else
struct AxSheetWriter::Book {};

bool AxSheetWriter::Available()
{
    return false;
}

AxSheetWriter::AxSheetWriter() = default;

AxSheetWriter::~AxSheetWriter() = default;

bool AxSheetWriter::Open(const QString&)
{
    return false;
}

void AxSheetWriter::SetColumnWidth(int) {}

void AxSheetWriter::AddHeaderRows(const std::vector<QStringList>&, const std::vector<Merge>&) {}

void AxSheetWriter::AddRow(const QStringList&) {}

bool AxSheetWriter::Save()
{
    return false;
}
#endif

}  // namespace Horalux
