#pragma once
// Reads the first worksheet of a spreadsheet of the older binary format (.xls, BIFF8 and the
// older BIFF5) into texts: shared strings (across their CONTINUE records), text cells, numbers
// (NUMBER, RK, MULRK) as their shortest text ("1001"), booleans as "TRUE" and "FALSE", error
// values as their code ("#N/A"), the cached values of formulas, and numbers in a date or time
// format as "yyyy-MM-dd", "yyyy-MM-dd hh:mm:ss" or "hh:mm:ss". The used range ends at the last
// row and column that hold a value; only cells with a text are kept, so a blank cell reads as
// absent. Files that are no such spreadsheet, are damaged, encrypted, declare more rows or
// columns than the format holds (65536, 256) or hold more cells than the .xlsx reader takes
// (CXlntExcelAPI::kMaxCells) are refused.
//
// Every length, offset and index the file gives is checked against the data it points into
// before it is used, so that no file can make the reader read outside the workbook stream; the
// stream itself (at most XlsContainer::kMaxStreamBytes) is taken out of its compound document by
// XlsContainer, in memory: no copy of the file is made.

#include <QString>
#include <map>
#include <vector>

#include "SheetCells.h"

class QTextCodec;

namespace Lumenkit {

struct BiffRecord;
class BiffRecordCursor;

class XlsBookReader {
public:
    // Replaces cells by the sheet's cells, ordered; false, with a reason, when the file is
    // refused (cells is then left as it was).
    bool Read(const QString& path, SheetCells& cells, QString* error);
    int RowCount() const { return m_rows; }
    int ColumnCount() const { return m_columns; }

private:
    enum class DateKind { None, Date, Time, DateTime };

    bool ReadGlobals(const QByteArray& stream, SheetCells& cells, QString* error);
    void ReadFormat(const BiffRecord& record);
    bool ReadSharedStrings(BiffRecordCursor& cursor, const BiffRecord& first, SheetCells& cells);
    bool ReadSheet(const QByteArray& stream, SheetCells& cells, QString* error);
    bool ReadCell(const BiffRecord& record, SheetCells& cells);
    bool ReadText(const BiffRecord& record, int at, int lengthBytes, QString& text) const;
    bool Place(int row, int column, const QString& text, SheetCells& cells);
    bool PlaceNumber(int row, int column, quint16 xf, double value, SheetCells& cells);
    // Whether the cell is taken (within the format's columns and the reader's cell limit); the
    // used range grows to take it in.
    bool Reserve(int row, int column, const SheetCells& cells);
    void ResolveDateFormats();
    static DateKind BuiltInDateKind(quint16 format);
    DateKind DateKindOf(quint16 xf) const;
    QString DateText(double serial, DateKind kind) const;

    bool m_biff8 = true;
    bool m_date1904 = false;
    QTextCodec* m_codec = nullptr;              // of the BIFF5 byte texts
    std::vector<quint16> m_xfFormats;           // XF -> number format
    std::map<quint16, DateKind> m_dateFormats;  // the book's own number formats that show dates
    std::vector<DateKind> m_xfKinds;            // XF -> what its numbers show
    qint64 m_sheetOffset = -1;
    quint32 m_firstString = 0;  // the text number of the shared string table's first entry
    quint32 m_strings = 0;
    int m_pendingRow = -1;  // a formula whose text result follows in a STRING record
    int m_pendingColumn = -1;
    bool m_tooLarge = false;
    int m_rows = 0;
    int m_columns = 0;
};

}  // namespace Lumenkit
