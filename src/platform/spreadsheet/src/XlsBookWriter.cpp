/*
 * Builds a BIFF8 workbook with a single sheet in memory and saves it as an .xls file.
 * WorkbookStream checks the grid, gathers its texts into a shared table, and puts the globals and
 * then the sheet into one run of records; Book wraps that stream in its container and Write saves
 * the result. Each record is first put together in a Bytes buffer and then appended with its
 * header by Record. Cells refer to texts and formats by position, so the order in which strings,
 * fonts and XF records are written must agree with the indexes used. An empty byte array stands
 * for refusal throughout.
 */
#include "XlsBookWriter.h"

#include <QSaveFile>

#include "XlsContainer.h"

namespace Lumenkit {

namespace {
// Record types.
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kWindow1 = 0x003D;
constexpr quint16 kFont = 0x0031;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStyle = 0x0293;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kDefColWidth = 0x0055;
constexpr quint16 kColInfo = 0x007D;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kMergeCells = 0x00E5;
constexpr quint16 kWindow2 = 0x023E;

constexpr int kMaxRecordData = 8224;
constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kGlobalsKind = 0x0005;
constexpr quint16 kSheetKind = 0x0010;
constexpr quint16 kUtf16CodePage = 1200;
constexpr quint8 kUncompressed = 0x01;
constexpr int kStyleXfs = 15;  // Excel expects 15 style records before the cell records
// These three numbers are the places of the cell records that Globals writes after the 15 style
// records, which take 0 to 14. A new format has to be added in both spots.
constexpr quint16 kBodyXf = 15;
constexpr quint16 kHeaderXf = 16;
constexpr quint16 kTitleXf = 17;
constexpr quint16 kTextFormat = 49;  // built-in number format "@"
constexpr quint16 kNormalWeight = 400;
constexpr quint16 kBoldWeight = 700;
constexpr quint16 kFontHeight = 200;  // twips: 10 points
constexpr quint16 kBoldFont = 1;
// With the count in front, a full record takes 2 + 1026 * 8 = 8210 bytes, within kMaxRecordData.
constexpr int kMergesPerRecord = 1026;
constexpr int kMinStreamBytes = 4096;  // smaller streams would go to the mini stream
constexpr int kWidthUnits = 256;       // column widths count 1/256 of a character

// A byte buffer that writes numbers with the low byte first, as the format demands, whatever the
// byte order of the machine: U16(0x0809) appends 09 and then 08.
class Bytes {
public:
    void U8(quint8 v) { m_data.append(static_cast<char>(v)); }
    void U16(quint16 v)
    {
        U8(v & 0xFF);
        U8(v >> 8);
    }
    void U32(quint32 v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Utf16(const QString& text)
    {
        for (const QChar c : text) U16(c.unicode());
    }
    void Append(const QByteArray& bytes) { m_data.append(bytes); }
    const QByteArray& Data() const { return m_data; }
    int Size() const { return m_data.size(); }

private:
    QByteArray m_data;
};

// Appends the type, the size and the data. The size field has 16 bits and nothing is split here,
// so data that can grow, such as strings and merged ranges, must be divided by the caller.
void Record(Bytes& out, quint16 type, const QByteArray& data)
{
    out.U16(type);
    out.U16(static_cast<quint16>(data.size()));
    out.Append(data);
}

QByteArray BofData(quint16 kind)
{
    Bytes b;
    b.U16(kBiff8);
    b.U16(kind);
    b.U16(0x0DBB);  // build
    b.U16(0x07CC);  // year
    b.U32(0);       // file history
    b.U32(0x06);    // lowest version that can read the file
    return b.Data();
}

QByteArray FontData(quint16 weight, const QString& name)
{
    Bytes b;
    b.U16(kFontHeight);
    b.U16(0);       // attributes
    b.U16(0x7FFF);  // automatic colour
    b.U16(weight);
    b.U16(0);  // no super- or subscript
    b.U8(0);   // no underline
    b.U8(0);   // family
    b.U8(0);   // character set
    b.U8(0);
    // The length counts characters, not bytes, and has one byte, so a name may hold 255 at most.
    b.U8(static_cast<quint8>(name.size()));
    b.U8(kUncompressed);
    b.Utf16(name);
    return b.Data();
}

// One XF record. style: a style record (parent 0xFFF); else a cell record below style 0.
QByteArray XfData(bool style, quint16 font, quint8 horizontal, bool borders, bool wrap)
{
    constexpr quint8 kBottomAligned = 2 << 4;
    constexpr quint8 kCentredVertically = 1 << 4;
    constexpr quint32 kThin = 1;
    constexpr quint32 kBlack = 8;
    Bytes b;
    b.U16(font);
    b.U16(style ? 0 : kTextFormat);
    b.U16(style ? 0xFFF5 : 0x0001);  // locked; style records: style flag and no parent
    const quint8 vertical = horizontal == 0 ? kBottomAligned : kCentredVertically;
    // Horizontal alignment, the wrap flag and vertical alignment share one byte: the header style
    // gives 0x02 | 0x08 | 0x10 = 0x1A, the body style 0x20.
    b.U8(static_cast<quint8>(horizontal | (wrap ? 0x08 : 0) | vertical));
    b.U8(0);                    // rotation
    b.U8(0);                    // indent
    b.U8(style ? 0x00 : 0xF8);  // which attributes the cell record sets itself
    quint32 lines = 0;
    quint32 colours = 0;
    if (borders) {
        // Four line styles of 4 bits each, then the left and right colours of 7 bits each, make
        // 0x04081111. The top and bottom colours go into the next field as 0x408.
        lines = kThin | (kThin << 4) | (kThin << 8) | (kThin << 12) | (kBlack << 16) | (kBlack << 23);
        colours = kBlack | (kBlack << 7);
    }
    b.U32(lines);
    b.U32(colours);
    b.U16(0x20C0);  // pattern colours: automatic
    return b.Data();
}

QByteArray Window1Data()
{
    Bytes b;
    b.U16(0);
    b.U16(0);
    b.U16(0x3000);
    b.U16(0x2000);
    b.U16(0x0038);
    b.U16(0);  // active sheet
    b.U16(0);  // first shown tab
    b.U16(1);  // selected sheets
    b.U16(0x0258);
    return b.Data();
}

QByteArray Window2Data()
{
    Bytes b;
    b.U16(0x06B6);  // grid lines, headers, zeros, selected, active
    b.U16(0);
    b.U16(0);
    b.U16(0x40);
    b.U16(0);
    b.U16(0);
    b.U16(0);
    b.U32(0);
    return b.Data();
}

// The shared string table with its CONTINUE records. A text split across records starts its
// rest with its option byte again.
void SharedStrings(Bytes& out, const std::vector<QString>& strings, quint32 total)
{
    std::vector<QByteArray> records;
    Bytes current;
    current.U32(total);
    current.U32(static_cast<quint32>(strings.size()));
    // Closes the current record and starts an empty one. The caller must write the option byte
    // itself if it is in the middle of a text.
    auto flush = [&records, &current] {
        records.push_back(current.Data());
        current = Bytes();
    };
    for (const QString& text : strings) {
        // Keeps the 3 bytes of a text's header in one record, together with room for at least one
        // character, as a header may not be split.
        if (current.Size() + 3 + 2 > kMaxRecordData) flush();
        current.U16(static_cast<quint16>(text.size()));
        current.U8(kUncompressed);
        int done = 0;
        while (done < text.size()) {
            // Counts whole characters, so an odd byte at the end of a record stays unused. A first
            // text of 5000 characters starts after 8 + 3 bytes and finds room for 8213 / 2 = 4106;
            // the other 894 go into a CONTINUE record behind a new option byte.
            int room = (kMaxRecordData - current.Size()) / 2;
            if (room == 0) {
                flush();
                current.U8(kUncompressed);
                room = (kMaxRecordData - current.Size()) / 2;
            }
            const int count = std::min(room, static_cast<int>(text.size()) - done);
            current.Utf16(text.mid(done, count));
            done += count;
        }
    }
    // Writes the last record. With no strings at all this is still an SST record, holding just the
    // two counts.
    flush();
    for (size_t i = 0; i < records.size(); ++i) Record(out, i == 0 ? kSst : kContinue, records[i]);
}

quint16 XfOf(SpreadsheetGrid::Style style)
{
    switch (style) {
        case SpreadsheetGrid::Header:
            return kHeaderXf;
        case SpreadsheetGrid::Title:
            return kTitleXf;
        default:
            return kBodyXf;
    }
}

// Writes the part of the stream that describes the whole book. Its length must not depend on
// sheetOffset, because WorkbookStream measures it with a 0 there; the offset always takes four
// bytes.
void Globals(Bytes& out, const std::vector<QString>& strings, quint32 total, quint32 sheetOffset)
{
    Record(out, kBof, BofData(kGlobalsKind));
    Bytes codePage;
    codePage.U16(kUtf16CodePage);
    Record(out, kCodePage, codePage.Data());
    Record(out, kWindow1, Window1Data());
    // Fonts 0 to 3 and 5 (index 4 is never used by readers); font 1 is bold.
    const QString arial = QStringLiteral("Arial");
    Record(out, kFont, FontData(kNormalWeight, arial));
    Record(out, kFont, FontData(kBoldWeight, arial));
    for (int i = 0; i < 3; ++i) Record(out, kFont, FontData(kNormalWeight, arial));
    for (int i = 0; i < kStyleXfs; ++i) Record(out, kXf, XfData(true, 0, 0, false, false));
    constexpr quint8 kCentred = 2;
    // XF 15, 16 and 17, in the order of kBodyXf, kHeaderXf and kTitleXf.
    Record(out, kXf, XfData(false, 0, 0, false, false));
    Record(out, kXf, XfData(false, kBoldFont, kCentred, true, true));
    Record(out, kXf, XfData(false, kBoldFont, kCentred, false, false));
    Bytes style;
    style.U16(0x8000);  // built-in style "Normal" on XF 0
    style.U8(0);
    style.U8(0xFF);
    Record(out, kStyle, style.Data());
    Bytes sheet;
    sheet.U32(sheetOffset);
    sheet.U8(0);  // visible
    sheet.U8(0);  // worksheet
    const QString name = QStringLiteral("Sheet1");
    sheet.U8(static_cast<quint8>(name.size()));
    sheet.U8(kUncompressed);
    sheet.Utf16(name);
    Record(out, kBoundSheet, sheet.Data());
    SharedStrings(out, strings, total);
    Record(out, kEof, QByteArray());
}

void Columns(Bytes& out, const SpreadsheetGrid& grid)
{
    if (grid.defaultWidth > 0) {
        Bytes b;
        // This record takes whole characters, so a fraction is cut off: 8.43 becomes 8.
        b.U16(static_cast<quint16>(grid.defaultWidth));
        Record(out, kDefColWidth, b.Data());
    }
    for (const auto& entry : grid.columnWidths) {
        // Fits does not look at the widths, so columns outside the sheet are left out here.
        if (entry.first < 1 || entry.first > XlsBookWriter::kMaxColumns) continue;
        Bytes b;
        b.U16(static_cast<quint16>(entry.first - 1));
        b.U16(static_cast<quint16>(entry.first - 1));
        // A width of 12.5 becomes 3200. The cap keeps the product within 16 bits: 255 * 256 =
        // 65280, whereas 256 * 256 would no longer fit.
        b.U16(static_cast<quint16>(std::min(255.0, entry.second) * kWidthUnits));
        b.U16(kBodyXf);
        b.U16(0);
        b.U16(0);
        Record(out, kColInfo, b.Data());
    }
}

// Writes the sheet's records. indexes holds one string number for each cell, in the order of
// grid.cells, so both must come from the same unchanged grid.
void Sheet(Bytes& out, const SpreadsheetGrid& grid, const std::vector<quint32>& indexes)
{
    Record(out, kBof, BofData(kSheetKind));
    Columns(out, grid);
    Bytes dimensions;
    dimensions.U32(0);
    // The field wants the row after the last, counted from 0, which equals the last row counted
    // from 1. The same goes for the column.
    dimensions.U32(static_cast<quint32>(grid.RowCount()));
    dimensions.U16(0);
    dimensions.U16(static_cast<quint16>(grid.ColumnCount()));
    dimensions.U16(0);
    Record(out, kDimensions, dimensions.Data());
    size_t k = 0;
    for (const auto& entry : grid.cells) {
        Bytes cell;
        cell.U16(static_cast<quint16>(entry.first.first - 1));
        cell.U16(static_cast<quint16>(entry.first.second - 1));
        cell.U16(XfOf(entry.second.style));
        cell.U32(indexes[k++]);
        Record(out, kLabelSst, cell.Data());
    }
    // 2000 merged ranges make two records, of 1026 and 974; without merged ranges no record is
    // written.
    for (size_t first = 0; first < grid.merges.size(); first += kMergesPerRecord) {
        const size_t last = std::min(grid.merges.size(), first + kMergesPerRecord);
        Bytes b;
        b.U16(static_cast<quint16>(last - first));
        for (size_t i = first; i < last; ++i) {
            const SpreadsheetGrid::Merge& m = grid.merges[i];
            b.U16(static_cast<quint16>(m.firstRow - 1));
            b.U16(static_cast<quint16>(m.lastRow - 1));
            b.U16(static_cast<quint16>(m.firstColumn - 1));
            b.U16(static_cast<quint16>(m.lastColumn - 1));
        }
        Record(out, kMergeCells, b.Data());
    }
    Record(out, kWindow2, Window2Data());
    Record(out, kEof, QByteArray());
}

// Checks the grid before its numbers are cut to 16 bits, where a row 0 or a row too many would
// turn into another valid row. The counts already bound the cells from above, so the loop over
// them tests only the lower end.
bool Fits(const SpreadsheetGrid& grid)
{
    if (grid.RowCount() > XlsBookWriter::kMaxRows || grid.ColumnCount() > XlsBookWriter::kMaxColumns)
        return false;
    for (const auto& entry : grid.cells)
        if (entry.first.first < 1 || entry.first.second < 1) return false;
    for (const SpreadsheetGrid::Merge& m : grid.merges)
        if (m.firstRow < 1 || m.firstColumn < 1 || m.lastRow > XlsBookWriter::kMaxRows ||
            m.lastColumn > XlsBookWriter::kMaxColumns || m.lastRow < m.firstRow ||
            m.lastColumn < m.firstColumn)
            return false;
    return true;
}
}  // namespace

// Returns the records of the whole book, or an empty array when the grid does not fit the format.
// A stream that was built is never empty, since it is padded to a minimum size.
QByteArray XlsBookWriter::WorkbookStream(const SpreadsheetGrid& grid)
{
    if (!Fits(grid)) return QByteArray();
    // Equal texts share one entry of the string table.
    std::vector<QString> strings;
    std::map<QString, quint32> known;
    std::vector<quint32> indexes;
    indexes.reserve(grid.cells.size());
    for (const auto& entry : grid.cells) {
        // Cut before the lookup, so that long texts that differ only beyond the limit share an
        // entry too.
        const QString text = entry.second.text.left(kMaxTextLength);
        // The new number is used only if the text was not there yet. The texts "a", "b", "a" give
        // the strings "a" and "b" and the indexes 0, 1, 0; total is then 3, as it counts cells.
        const auto found = known.emplace(text, static_cast<quint32>(strings.size()));
        if (found.second) strings.push_back(text);
        indexes.push_back(found.first->second);
    }
    const auto total = static_cast<quint32>(grid.cells.size());
    // The globals are written twice: first to learn where the sheet starts.
    Bytes probe;
    Globals(probe, strings, total, 0);
    Bytes out;
    // The length of the first try is the position at which the sheet's BOF will stand.
    Globals(out, strings, total, static_cast<quint32>(probe.Size()));
    Sheet(out, grid, indexes);
    QByteArray stream = out.Data();
    // The zeros come after the sheet's EOF, where a reader has already stopped.
    if (stream.size() < kMinStreamBytes) stream.append(QByteArray(kMinStreamBytes - stream.size(), '\0'));
    return stream;
}

QByteArray XlsBookWriter::Book(const SpreadsheetGrid& grid)
{
    const QByteArray stream = WorkbookStream(grid);
    return stream.isEmpty() ? QByteArray() : XlsContainer::Pack(stream);
}

// Builds the whole file in memory first, so that a refused grid never touches the disk.
bool XlsBookWriter::Write(const QString& path, const SpreadsheetGrid& grid)
{
    const QByteArray file = Book(grid);
    if (file.isEmpty()) return false;
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // before that leaves an existing file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(file) != file.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace Lumenkit
