/*
 * Turns the workbook stream of an .xls file into cell texts in two passes over its records. The
 * globals come first and give the text encoding, the date formats, the shared strings and the
 * offset of the first worksheet; the sheet pass then starts at that offset and turns each cell
 * record into a text, using those tables. Every value goes through Reserve, which keeps the limits
 * and grows the used range. Failures travel up as false, with m_tooLarge telling a sheet over the
 * limits from a damaged one. The members hold the state of one Read and start afresh with the
 * next.
 */
#include "XlsBookReader.h"

#include <QDate>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTime>
#include <cmath>
#include <cstring>

#include "BiffContinuedData.h"
#include "BiffRecordCursor.h"
#include "Toleron/CXlntExcelAPI.h"
#include "XlsBookWriter.h"
#include "XlsContainer.h"

namespace Lumenkit {

namespace {
// Record types.
constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kRString = 0x00D6;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kString = 0x0207;

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kBiff5 = 0x0500;
constexpr quint16 kGlobalsKind = 0x0005;
constexpr quint16 kWorksheetKind = 0x0010;
constexpr quint8 kWorksheetType = 0;  // BOUNDSHEET: the sheet is a worksheet

// Options of a BIFF8 text.
constexpr quint8 kWideCharacters = 0x01;
constexpr quint8 kPhonetic = 0x04;
constexpr quint8 kRichRuns = 0x08;
constexpr int kRunBytes = 4;

constexpr int kCellHeader = 6;           // row, column, XF
constexpr int kMulRkEntry = 6;           // XF and RK value
constexpr int kFormulaResult = 6;        // offset of the cached result, 8 bytes
constexpr quint16 kNotANumber = 0xFFFF;  // the result's top word when it is no number
enum FormulaResult : quint8 { ResultText = 0, ResultBoolean = 1, ResultError = 2, ResultEmpty = 3 };
constexpr quint16 kWindowsLatin = 1252;
constexpr quint16 kAscii = 367;
constexpr quint16 kMacRoman = 10000;
constexpr quint16 kMacRomanToo = 32768;
constexpr quint16 kWindowsLatinToo = 32769;

// Below this bound whole doubles are exact and fit a qint64, so the cast in NumberText loses
// nothing.
constexpr double kLargestExactInteger = 1e15;
constexpr int kDoubleDigits = 15;
constexpr qint64 kSecondsPerDay = 86400;
// Date serials run to 9999-12-31 (day 2958465); a cell beyond, or before 0, shows its number.
constexpr double kLastDateSerial = 2958466.0;
// A cell names its XF with 16 bits, so entries past this count could not be referred to.
constexpr size_t kMaxXfs = 65536;

// Whole numbers are written without a point or an exponent. Others get 15 significant digits,
// which hides the binary rounding: 0.1 + 0.2 gives "0.3" and not 0.30000000000000004.
QString NumberText(double value)
{
    if (std::fabs(value) < kLargestExactInteger && value == std::floor(value))
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', kDoubleDigits);
}

// An RK value: a 30-bit integer or the top 30 bits of a double, either of them perhaps x 100.
double RkValue(quint32 rk)
{
    constexpr quint32 kDividedBy100 = 0x01;
    constexpr quint32 kInteger = 0x02;
    constexpr quint32 kValueBits = 0xFFFFFFFC;
    double value = 0;
    if (rk & kInteger) {
        // The two low bits are flags. Dividing the signed value by 4 drops them and keeps the
        // sign: 0xFA6 has the integer flag and gives 4004 / 4 = 1001, while 0xFA7 is also divided
        // by 100 and gives 10.01.
        value = double(qint32(rk & kValueBits) / 4);
    } else {
        // The value bits become the top half of the double and the rest is zero: 0x3FF00000 gives
        // 1.0.
        const quint64 bits = quint64(rk & kValueBits) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & kDividedBy100 ? value / 100 : value;
}

QString ErrorText(quint8 code)
{
    switch (code) {
        case 0x00:
            return QStringLiteral("#NULL!");
        case 0x07:
            return QStringLiteral("#DIV/0!");
        case 0x0F:
            return QStringLiteral("#VALUE!");
        case 0x17:
            return QStringLiteral("#REF!");
        case 0x1D:
            return QStringLiteral("#NAME?");
        case 0x24:
            return QStringLiteral("#NUM!");
        case 0x2A:
            return QStringLiteral("#N/A");
        default:
            // An unknown code gives an empty text, for which Place keeps no cell.
            return QString();
    }
}

QString BooleanText(quint8 value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// Finds the codec for a code page number. Pages that Qt knows under other names are mapped first,
// then two spellings of the number are tried, and an unknown page falls back to Windows Latin, so
// that a book with an odd page is still read.
QTextCodec* CodecOf(quint16 page)
{
    QTextCodec* codec = nullptr;
    if (page == kAscii) page = kWindowsLatin;
    if (page == kWindowsLatinToo) page = kWindowsLatin;
    if (page == kMacRoman || page == kMacRomanToo) codec = QTextCodec::codecForName("Apple Roman");
    if (!codec) codec = QTextCodec::codecForName("windows-" + QByteArray::number(page));
    if (!codec) codec = QTextCodec::codecForName("CP" + QByteArray::number(page));
    if (!codec) codec = QTextCodec::codecForName("windows-1252");
    return codec;
}

// Returns false in every case, so that a caller can set the reason and leave in one statement;
// error may be null.
bool Fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

const QString kUnreadable = QStringLiteral("The file is no spreadsheet that can be read.");
const QString kDamaged = QStringLiteral("The file cannot be read.");
const QString kTooLarge = QStringLiteral("The sheet is too large.");
}  // namespace

bool XlsBookReader::Read(const QString& path, SheetCells& cells, QString* error)
{
    *this = XlsBookReader();
    QByteArray stream;
    QByteArray streamName;
    if (!XlsContainer::Unpack(path, stream, streamName)) return Fail(error, kUnreadable);
    // Filled apart from the caller's cells, which are replaced only once both passes have
    // succeeded.
    SheetCells sheet;
    if (!ReadGlobals(stream, sheet, error) || !ReadSheet(stream, sheet, error)) {
        // Cells placed before the failure have already grown the range, so it is set back.
        m_rows = 0;
        m_columns = 0;
        return false;
    }
    // The order matters for a cell given twice, first with "abc" and then with an empty shared
    // string: Finish keeps the empty one and the next step drops it. The other way round, the
    // outdated "abc" would stay.
    sheet.Finish();
    sheet.DropEmptyTexts();
    cells = std::move(sheet);
    return true;
}

// Walks the records from the start of the stream to the globals' EOF. The shared strings go
// straight into cells as texts without cells, to be referred to by number when the sheet is read.
bool XlsBookReader::ReadGlobals(const QByteArray& stream, SheetCells& cells, QString* error)
{
    BiffRecordCursor cursor(stream);
    BiffRecord record;
    if (!cursor.Next(record) || record.type != kBof || !record.Holds(0, 4)) return Fail(error, kUnreadable);
    const quint16 version = record.U16(0);
    if ((version != kBiff8 && version != kBiff5) || record.U16(2) != kGlobalsKind)
        return Fail(error, kUnreadable);
    m_biff8 = version == kBiff8;
    // Windows Latin holds until a CODEPAGE record names another page.
    m_codec = CodecOf(kWindowsLatin);
    bool sharedStrings = false;
    while (cursor.Next(record)) {
        switch (record.type) {
            case kEof:
                if (m_sheetOffset < 0) return Fail(error, QStringLiteral("The file holds no sheet."));
                // Left until the EOF so that it makes no difference whether a FORMAT record stands
                // before or after the XF records that use it.
                ResolveDateFormats();
                return true;
            case kFilePass:
                return Fail(error, QStringLiteral("The file is protected by a password."));
            case kCodePage:
                m_codec = CodecOf(record.U16(0));
                break;
            case kDateMode:
                m_date1904 = record.U16(0) == 1;
                break;
            case kFormat:
                ReadFormat(record);
                break;
            case kXf:
                // Bytes 2 and 3 hold the number format. The position in this list is the XF number
                // that cells give, so no entry may be left out.
                if (m_xfFormats.size() < kMaxXfs) m_xfFormats.push_back(record.U16(2));
                break;
            case kBoundSheet:
                // The first worksheet wins. Chart and macro sheets have another type in byte 5 and
                // are passed over; the visibility in byte 4 is not looked at, so a hidden sheet
                // counts too.
                if (m_sheetOffset < 0 && record.Holds(0, 6) && record.U8(5) == kWorksheetType)
                    m_sheetOffset = record.U32(0);
                break;
            case kSst:
                // One table; a second one is damage.
                if (!m_biff8 || sharedStrings || !ReadSharedStrings(cursor, record, cells))
                    return Fail(error, m_tooLarge ? kTooLarge : kDamaged);
                sharedStrings = true;
                break;
            default:
                break;
        }
    }
    return Fail(error, kDamaged);  // the globals end without their EOF
}

// Decides from its code whether a number format shows a date, a time or both, and notes it under
// the format's number. A format whose text does not fit its record is passed over without failing
// the book.
void XlsBookReader::ReadFormat(const BiffRecord& record)
{
    QString code;
    if (!ReadText(record, 2, m_biff8 ? 2 : 1, code)) return;
    // Quoted texts, [colours] and escaped characters hold no date part.
    static const QRegularExpression literals(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.|_.|\\*."));
    code.remove(literals);
    // A lone m counts as a month or minute unless it follows a digit placeholder: "mmm yy" is a
    // date, but in "0m" the letter is no date part.
    static const QRegularExpression dateish(QStringLiteral("[dDyYhHsS]|(^|[^0#])m"));
    if (!code.contains(dateish)) return;
    const bool time = code.contains(QRegularExpression(QStringLiteral("[hHsS]")));
    // A code with months alone, such as "mmm", has neither of the two letter groups and is taken
    // as a date.
    const bool date = code.contains(QRegularExpression(QStringLiteral("[dDyY]"))) || !time;
    const DateKind kind = date && time ? DateKind::DateTime : time ? DateKind::Time : DateKind::Date;
    m_dateFormats[record.U16(0)] = kind;
}

// Gives each XF its kind, in the same order as m_xfFormats, so that a cell's XF number indexes
// m_xfKinds directly. A date format defined in the book goes before the built-in meaning of its
// number.
void XlsBookReader::ResolveDateFormats()
{
    m_xfKinds.reserve(m_xfFormats.size());
    for (const quint16 format : m_xfFormats) {
        const auto own = m_dateFormats.find(format);
        m_xfKinds.push_back(own != m_dateFormats.end() ? own->second : BuiltInDateKind(format));
    }
}

// Joins the SST record with the CONTINUE records behind it and adds each entry as a text. Entry i
// must become text m_firstString + i, so empty entries are added as well, and no other text may be
// added in between.
bool XlsBookReader::ReadSharedStrings(BiffRecordCursor& cursor, const BiffRecord& first, SheetCells& cells)
{
    BiffContinuedData data;
    data.Append(first);
    BiffRecord next;
    while (cursor.NextType() == kContinue && cursor.Next(next)) data.Append(next);
    quint32 total = 0;
    quint32 unique = 0;
    // The first count is read only to get past it.
    if (!data.U32(total) || !data.U32(unique)) return false;
    m_firstString = cells.TextCount();
    QString text;
    // The table may declare more entries than it holds; it ends with its data.
    for (quint32 i = 0; i < unique && !data.AtEnd(); ++i) {
        quint16 length = 0;
        quint8 options = 0;
        quint16 runs = 0;
        quint32 phonetic = 0;
        // The options say which of the two size fields follow before the characters. The data they
        // measure stands after the characters.
        if (!data.U16(length) || !data.U8(options)) return false;
        if ((options & kRichRuns) && !data.U16(runs)) return false;
        if ((options & kPhonetic) && !data.U32(phonetic)) return false;
        if (!data.Characters(length, options & kWideCharacters, text)) return false;
        // With 2 runs and 10 phonetic bytes, 2 * 4 + 10 = 18 bytes are skipped. The sum is made in
        // 64 bits because the phonetic size alone can fill 32.
        if (!data.Skip(qint64(runs) * kRunBytes + phonetic)) return false;
        if (cells.AddText(text) == SheetCells::kNoText) {
            m_tooLarge = true;
            return false;
        }
        // Counts the entries really read; ReadCell checks indexes against this and not against the
        // declared number.
        ++m_strings;
    }
    return true;
}

// Reads the records of the worksheet from its BOF to the matching EOF. ReadGlobals must have
// succeeded before, as it makes sure that m_sheetOffset is not negative.
bool XlsBookReader::ReadSheet(const QByteArray& stream, SheetCells& cells, QString* error)
{
    // Also makes the cast to int below exact, since the offset comes from an unsigned 32-bit
    // field.
    if (m_sheetOffset >= stream.size()) return Fail(error, kDamaged);
    BiffRecordCursor cursor(stream, int(m_sheetOffset));
    BiffRecord record;
    if (!cursor.Next(record) || record.type != kBof || record.U16(2) != kWorksheetKind)
        return Fail(error, kDamaged);
    int depth = 1;  // an embedded chart brings a BOF and an EOF of its own
    while (cursor.Next(record)) {
        if (record.type == kBof) {
            ++depth;
        } else if (record.type == kEof) {
            if (--depth == 0) return true;
        } else if (depth > 1) {
            continue;
        } else if (record.type == kDimensions) {
            // The row and the column after the last, 32 and 16 bits in BIFF8, 16 and 16 in BIFF5.
            const quint32 rows = m_biff8 ? record.U32(4) : record.U16(2);
            const quint16 columns = m_biff8 ? record.U16(10) : record.U16(6);
            // The figures are one past the last index counted from 0, so 65536 rows and 256
            // columns still pass. They serve only as an early refusal; the used range comes from
            // the cells.
            if (rows > quint32(XlsBookWriter::kMaxRows) || columns > XlsBookWriter::kMaxColumns)
                return Fail(error, kTooLarge);
        } else if (record.type == kString && m_pendingRow >= 0) {
            // A formula's text: it may run on into CONTINUE records.
            BiffContinuedData data;
            data.Append(record);
            BiffRecord next;
            while (cursor.NextType() == kContinue && cursor.Next(next)) data.Append(next);
            quint16 length = 0;
            quint8 options = 0;
            QString text;
            if (m_biff8 ? !(data.U16(length) && data.U8(options) &&
                            data.Characters(length, options & kWideCharacters, text))
                        : !ReadText(record, 0, 2, text))
                return Fail(error, kDamaged);
            if (!Place(m_pendingRow, m_pendingColumn, text, cells)) return Fail(error, kTooLarge);
            // Cleared so that a further STRING record without a formula of its own is ignored.
            m_pendingRow = -1;
        } else if (!ReadCell(record, cells)) {
            return Fail(error, m_tooLarge ? kTooLarge : kDamaged);
        }
    }
    return Fail(error, kDamaged);  // the sheet ends without its EOF
}

// Turns one cell record into a text, or several for MULRK. Types not listed in the first switch
// are accepted and ignored. On false, m_tooLarge tells the caller which reason to give.
bool XlsBookReader::ReadCell(const BiffRecord& record, SheetCells& cells)
{
    switch (record.type) {
        case kLabelSst:
        case kLabel:
        case kRString:
        case kNumber:
        case kRk:
        case kMulRk:
        case kBoolErr:
        case kFormula:
            break;
        default:
            return true;  // no cell, or a blank one
    }
    if (!record.Holds(0, kCellHeader)) return false;
    // Rows and columns count from 0 in the file; 1 is added where the cell is stored.
    const int row = record.U16(0);
    const int column = record.U16(2);
    const quint16 xf = record.U16(4);
    // A new cell ends the wait for a formula's text. Records that are no cells return above and
    // leave it pending, so they may stand between a formula and its STRING record.
    m_pendingRow = -1;
    switch (record.type) {
        case kLabelSst: {
            if (!m_biff8 || !record.Holds(kCellHeader, 4)) return false;
            const quint32 index = record.U32(kCellHeader);
            // Reserve comes last because it grows the used range, which a bad index must not do.
            // The cell then takes the number of the shared text, without a copy.
            if (index >= m_strings || !Reserve(row, column, cells)) return false;
            cells.Add(row + 1, column + 1, m_firstString + index);
            return true;
        }
        case kLabel:
        case kRString: {
            QString text;
            return ReadText(record, kCellHeader, 2, text) && Place(row, column, text, cells);
        }
        case kNumber:
            return record.Holds(kCellHeader, 8) &&
                   PlaceNumber(row, column, xf, record.F64(kCellHeader), cells);
        case kRk:
            return record.Holds(kCellHeader, 4) &&
                   PlaceNumber(row, column, xf, RkValue(record.U32(kCellHeader)), cells);
        case kMulRk: {
            // Row, first column, then XF and value for each column, and the last column.
            const int entries = (record.size - 4 - 2) / kMulRkEntry;
            if (entries < 1 || 4 + entries * kMulRkEntry + 2 != record.size) return false;
            for (int i = 0; i < entries; ++i) {
                const int at = 4 + i * kMulRkEntry;
                if (!PlaceNumber(row, column + i, record.U16(at), RkValue(record.U32(at + 2)), cells))
                    return false;
            }
            return true;
        }
        case kBoolErr: {
            if (!record.Holds(kCellHeader, 2)) return false;
            const quint8 value = record.U8(kCellHeader);
            // The second byte says whether the first one is an error code or a boolean.
            return Place(row, column, record.U8(kCellHeader + 1) ? ErrorText(value) : BooleanText(value),
                         cells);
        }
        default:  // kFormula: its cached result
            if (!record.Holds(kFormulaResult, 8)) return false;
            // A top word of 0xFFFF would make the double a NaN, which frees the other bytes: the
            // first tells the kind of result, the third holds a boolean or an error code.
            if (record.U16(kFormulaResult + 6) != kNotANumber)
                return PlaceNumber(row, column, xf, record.F64(kFormulaResult), cells);
            switch (record.U8(kFormulaResult)) {
                case ResultText:
                    // Checked here already, so that when ReadSheet later places the text, only a
                    // limit on size can make it fail and its message is right.
                    if (column >= XlsBookWriter::kMaxColumns) return false;
                    m_pendingRow = row;
                    m_pendingColumn = column;
                    return true;
                case ResultBoolean:
                    return Place(row, column, BooleanText(record.U8(kFormulaResult + 2)), cells);
                case ResultError:
                    return Place(row, column, ErrorText(record.U8(kFormulaResult + 2)), cells);
                default:
                    // An empty result keeps no cell but still counts towards the used range.
                    return Place(row, column, QString(), cells);
            }
    }
}

// Reads a text that lies within one record, with its length, counted in characters, in one or two
// bytes at the offset at. BIFF5 texts are bytes in the book's code page; BIFF8 texts have an
// option byte and either one or two bytes a character.
bool XlsBookReader::ReadText(const BiffRecord& record, int at, int lengthBytes, QString& text) const
{
    const int length = lengthBytes == 1 ? record.U8(at) : record.U16(at);
    if (!record.Holds(at, lengthBytes)) return false;
    at += lengthBytes;
    if (!m_biff8) {
        if (!record.Holds(at, length)) return false;
        text = m_codec ? m_codec->toUnicode(reinterpret_cast<const char*>(record.data + at), length)
                       : QString::fromLatin1(reinterpret_cast<const char*>(record.data + at), length);
        return true;
    }
    if (!record.Holds(at, 1)) return false;
    const quint8 options = record.U8(at++);
    // The sizes of the formatting runs and of the phonetic data stand before the characters and
    // are stepped over. The data itself comes after the text and is not needed.
    if (options & kRichRuns) at += 2;
    if (options & kPhonetic) at += 4;
    const bool wide = options & kWideCharacters;
    if (!record.Holds(at, wide ? 2 * length : length)) return false;
    text.resize(length);
    // A narrow character is the low byte of its UTF-16 unit, so no codec is needed.
    for (int i = 0; i < length; ++i) text[i] = QChar(wide ? record.U16(at + 2 * i) : record.U8(at + i));
    return true;
}

bool XlsBookReader::Reserve(int row, int column, const SheetCells& cells)
{
    // Rows need no such check: their 16-bit index cannot pass 65535.
    if (column >= XlsBookWriter::kMaxColumns) return false;
    if (cells.Count() >= Toleron::CXlntExcelAPI::kMaxCells) {
        m_tooLarge = true;
        return false;
    }
    // The indexes count from 0 and the range is a count: a cell at row 4, column 2 makes it at
    // least 5 by 3.
    m_rows = std::max(m_rows, row + 1);
    m_columns = std::max(m_columns, column + 1);
    return true;
}

bool XlsBookReader::Place(int row, int column, const QString& text, SheetCells& cells)
{
    // Comes before the test for an empty text, so that a value without a text still widens the
    // range.
    if (!Reserve(row, column, cells)) return false;
    if (text.isEmpty() || cells.Add(row + 1, column + 1, text)) return true;
    m_tooLarge = true;
    return false;
}

bool XlsBookReader::PlaceNumber(int row, int column, quint16 xf, double value, SheetCells& cells)
{
    const DateKind kind = DateKindOf(xf);
    return Place(row, column, kind == DateKind::None ? NumberText(value) : DateText(value, kind), cells);
}

XlsBookReader::DateKind XlsBookReader::DateKindOf(quint16 xf) const
{
    // An XF number beyond the table shows a plain number.
    return xf < m_xfKinds.size() ? m_xfKinds[xf] : DateKind::None;
}

XlsBookReader::DateKind XlsBookReader::BuiltInDateKind(quint16 format)
{
    // The built-in formats: 14 to 17 and the East Asian 27 to 31, 36 and 50 to 58 are dates,
    // 18 to 21, 32 to 35 and 45 to 47 times, 22 a date with its time.
    if ((format >= 14 && format <= 17) || (format >= 27 && format <= 31) || format == 36 ||
        (format >= 50 && format <= 58))
        return DateKind::Date;
    if ((format >= 18 && format <= 21) || (format >= 32 && format <= 35) || (format >= 45 && format <= 47))
        return DateKind::Time;
    return format == 22 ? DateKind::DateTime : DateKind::None;
}

QString XlsBookReader::DateText(double serial, DateKind kind) const
{
    // Written as a negation so that a NaN, for which both comparisons fail, is also shown as a
    // number.
    if (!(serial >= 0 && serial < kLastDateSerial)) return NumberText(serial);
    // Excel's 1900 calendar counts a 29 February 1900 that never was. Starting at 30 December 1899
    // makes up for it, so that serial 61 falls on 1 March 1900.
    const QDate epoch = m_date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    // Rounded to whole seconds before day and time are split, so that a carry reaches the day:
    // 2.999999 gives 259200 seconds, which is day 3 at 00:00:00. A serial of 1.75 gives 151200
    // seconds: day 1 and 64800 seconds, or 18:00:00.
    const qint64 seconds = qRound64(serial * kSecondsPerDay);
    const QString date = epoch.addDays(seconds / kSecondsPerDay).toString(QStringLiteral("yyyy-MM-dd"));
    const QString time =
        QTime(0, 0).addSecs(int(seconds % kSecondsPerDay)).toString(QStringLiteral("hh:mm:ss"));
    switch (kind) {
        case DateKind::Date:
            return date;
        case DateKind::Time:
            return time;
        default:
            return date + QLatin1Char(' ') + time;
    }
}

}  // namespace Lumenkit
