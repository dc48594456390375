/*
 * Fills a book row by row through one automation object: Open sets the next row back to 1, header
 * rows and then body rows advance it, and Save ends the sequence.
 */
#include "AxSheetWriter.h"

#include "Lumenkit/AxExcelFunction.h"

namespace Horalux {

AxSheetWriter::AxSheetWriter() : m_excel(new Lumenkit::AxExcelFunction) {}

// Defaulted here because unique_ptr needs the complete AxExcelFunction to delete it, and the
// header just declares that class.
AxSheetWriter::~AxSheetWriter() = default;

bool AxSheetWriter::Open(const QString& path)
{
    m_nextRow = 1;
    m_bodyStyle = false;
    return m_excel->OpenExcel(path, true);
}

void AxSheetWriter::AddHeaderRows(const std::vector<QStringList>& rows, const std::vector<Merge>& merges)
{
    m_excel->SetCellHeaderProperty();
    for (const QStringList& row : rows) {
        m_excel->BeginAddMemory(row.size(), m_nextRow++, 1);
        for (const QString& text : row) m_excel->AddNoAutoTranCellValue(text);
        m_excel->EndAddMemoryAndSave();
    }
    for (const Merge& merge : merges)
        m_excel->SetMergeCellValue(merge.firstRow, merge.firstColumn, merge.lastRow, merge.lastColumn,
                                   merge.text);
}

void AxSheetWriter::AddRow(const QStringList& cells)
{
    // The cell style is switched once, at the first body row; Open clears the flag for the next
    // book.
    if (!m_bodyStyle) {
        m_excel->SetCellContextProperty();
        m_bodyStyle = true;
    }
    m_excel->BeginAddMemory(cells.size(), m_nextRow++, 1);
    for (const QString& text : cells) m_excel->AddNoAutoTranCellValue(text);
    m_excel->EndAddMemoryAndSave();
}

bool AxSheetWriter::Save()
{
    return m_excel->SaveExcel();
}

}  // namespace Horalux
