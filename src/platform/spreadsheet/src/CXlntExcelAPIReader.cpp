// Reading side of CXlntExcelAPI: the first sheet of a book, with the parts it needs.
#include <zip.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <cmath>

#include "CXlntExcelSheet.h"
#include "ZipPartDevice.h"

namespace Toleron {

namespace {
const QDateTime kSerialEpoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
constexpr double kMsPerDay = 86400000.0;
// Date serials run to 9999-12-31 (day 2958465); a cell beyond, either way, shows its number, as
// its seconds would no longer fit the conversion.
constexpr double kLastDateSerial = 2958466.0;

// The shared strings, trimmed, as the texts of cells; first: the text number of the first one.
void SharedStrings(QIODevice& part, Lumenkit::SheetCells& cells, quint32& first, int& count, bool& refused)
{
    first = cells.TextCount();
    count = 0;
    QXmlStreamReader reader(&part);
    QString current;
    bool inPhonetic = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("si"))
                current.clear();
            else if (reader.name() == QLatin1String("rPh"))
                inPhonetic = true;
            else if (reader.name() == QLatin1String("t") && !inPhonetic)
                current += reader.readElementText();
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("si")) {
                if (cells.AddText(current.trimmed()) == Lumenkit::SheetCells::kNoText) {
                    refused = true;
                    return;
                }
                ++count;
            } else if (reader.name() == QLatin1String("rPh")) {
                inPhonetic = false;
            }
        }
    }
}

bool IsDateFormatCode(QString code)
{
    code.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    return code.contains(QRegularExpression(QStringLiteral("[dDyYhHsS]|(^|[^0#])m")));
}

// The cell styles (index into cellXfs) whose number format is a date or time.
QSet<int> DateStyles(QIODevice& part)
{
    QSet<int> builtInDates = {14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47};
    QSet<int> customDates;
    QSet<int> styles;
    QXmlStreamReader reader(&part);
    bool inCellXfs = false;
    int index = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("numFmt") &&
                IsDateFormatCode(reader.attributes().value(QLatin1String("formatCode")).toString()))
                customDates << reader.attributes().value(QLatin1String("numFmtId")).toInt();
            else if (reader.name() == QLatin1String("cellXfs"))
                inCellXfs = true;
            else if (inCellXfs && reader.name() == QLatin1String("xf")) {
                const int format = reader.attributes().value(QLatin1String("numFmtId")).toInt();
                if (builtInDates.contains(format) || customDates.contains(format)) styles << index;
                ++index;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("cellXfs")) {
            inCellXfs = false;
        }
    }
    return styles;
}

// A row or column number beyond the format's range: the book is refused.
constexpr int kBeyondRange = -1;
constexpr int kLetters = 26;

bool IsDigits(const QStringRef& text)
{
    if (text.isEmpty()) return false;
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

// The column of a cell reference ("B7" -> 2): its leading letters A to Z, in either case, read
// in base 26. 0 without letters; kBeyondRange past column XFD (checked before it can overflow).
int ColumnOf(const QStringRef& reference)
{
    int column = 0;
    for (QChar ch : reference) {
        const ushort code = ch.unicode();
        int digit = 0;
        if (code >= 'A' && code <= 'Z')
            digit = code - 'A' + 1;
        else if (code >= 'a' && code <= 'z')
            digit = code - 'a' + 1;
        else
            break;
        column = column * kLetters + digit;
        if (column > CXlntExcelAPI::kMaxColumns) return kBeyondRange;
    }
    return column;
}

// The number of a row element: its "r" attribute, or the row after the previous one when the
// attribute is missing or no positive number. kBeyondRange past the format's last row, however
// many digits the attribute has.
int RowOf(const QStringRef& attribute, int previous)
{
    bool ok = false;
    const qlonglong number = attribute.toLongLong(&ok);
    if ((ok && number > CXlntExcelAPI::kMaxRows) || (!ok && IsDigits(attribute))) return kBeyondRange;
    if (ok && number > 0) return int(number);
    return previous >= CXlntExcelAPI::kMaxRows ? kBeyondRange : previous + 1;
}

QString NumberText(const QString& value, bool date)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) return value;
    if (date && std::fabs(number) < kLastDateSerial) {
        const QDateTime instant = kSerialEpoch.addMSecs(qint64(qRound64(number * kMsPerDay / 1000.0) * 1000));
        return instant.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return QString::number(number, 'g', 15);
}

// What one <c> element holds; the reader stands on its start.
struct CellContent {
    QString value;
    QString inlineText;
    bool Present() const { return !value.isEmpty() || !inlineText.isEmpty(); }
};

CellContent ReadCellContent(QXmlStreamReader& reader)
{
    CellContent content;
    while (!(reader.isEndElement() && reader.name() == QLatin1String("c")) && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("v"))
            content.value = reader.readElementText();
        else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            content.inlineText += reader.readElementText();
    }
    return content;
}

// The shared strings as texts of the cells.
struct SharedTexts {
    quint32 first = 0;
    int count = 0;
    quint32 empty = 0;  // an empty text, for a reference past the table
};

QString CellText(const QString& type, const CellContent& content, bool date)
{
    if (type == QLatin1String("inlineStr")) return content.inlineText;
    if (type == QLatin1String("str") || type == QLatin1String("e")) return content.value;
    if (type == QLatin1String("b"))
        return content.value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return content.value.isEmpty() ? QString() : NumberText(content.value, date);
}

// The cells of the sheet part into sheet; false when the part is damaged, names a row or column
// beyond the format's or holds more cells or text than the reader takes.
bool ParseSheet(QIODevice& part, const SharedTexts& strings, const QSet<int>& dateStyles,
                CXlntExcelAPI::Sheet& sheet)
{
    QXmlStreamReader reader(&part);
    int row = 0;
    int nextColumn = 1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("row")) {
            row = RowOf(reader.attributes().value(QLatin1String("r")), row);
            if (row == kBeyondRange) return false;
            nextColumn = 1;
        } else if (reader.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const int column = attributes.hasAttribute(QLatin1String("r"))
                                   ? ColumnOf(attributes.value(QLatin1String("r")))
                                   : nextColumn;
            if (column == kBeyondRange || column > CXlntExcelAPI::kMaxColumns) return false;
            nextColumn = column + 1;
            const QString type = attributes.value(QLatin1String("t")).toString();
            const bool date = dateStyles.contains(attributes.value(QLatin1String("s")).toInt());
            const CellContent content = ReadCellContent(reader);
            if (row < 1 || column < 1) continue;
            if (type == QLatin1String("s")) {
                if (!content.Present()) continue;
                bool number = false;
                const int index = content.value.toInt(&number);
                sheet.cells.Add(row, column,
                                number && index >= 0 && index < strings.count ? strings.first + quint32(index)
                                                                              : strings.empty);
            } else {
                const QString text = CellText(type, content, date);
                if (text.isEmpty() && !content.Present()) continue;
                if (!sheet.cells.Add(row, column, text.trimmed())) return false;
            }
            if (sheet.cells.Count() > CXlntExcelAPI::kMaxCells) return false;
            sheet.rows = qMax(sheet.rows, row);
            sheet.columns = qMax(sheet.columns, column);
        }
    }
    sheet.cells.Finish();
    return !reader.hasError();  // a truncated or foreign sheet is refused
}
}  // namespace

bool CXlntExcelAPI::ReadBook(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) return false;
    const auto part = [archive](const char* name) {
        return std::make_unique<ZipPartDevice>(archive, name, kMaxPartBytes, kMaxRatio);
    };
    auto sheet = std::make_unique<Sheet>();
    SharedTexts strings;
    bool refused = false;
    QSet<int> dateStyles;
    {
        const auto styles = part("xl/styles.xml");
        if (styles->Exists()) dateStyles = DateStyles(*styles);
        refused = styles->Refused();
    }
    {
        const auto shared = part("xl/sharedStrings.xml");
        if (shared->Exists()) SharedStrings(*shared, sheet->cells, strings.first, strings.count, refused);
        refused = refused || shared->Refused();
    }
    strings.empty = sheet->cells.AddText(QString());
    bool parsed = false;
    if (!refused) {
        const auto cells = part("xl/worksheets/sheet1.xml");
        parsed = cells->Exists() && ParseSheet(*cells, strings, dateStyles, *sheet) && !cells->Refused();
    }
    zip_close(archive);
    if (refused || !parsed) return false;
    m_sheet = std::move(sheet);
    return true;
}

int CXlntExcelAPI::GetColumnCout() const
{
    return m_sheet ? m_sheet->columns : 0;
}

int CXlntExcelAPI::GetRowCout() const
{
    return m_sheet ? m_sheet->rows : 0;
}

bool CXlntExcelAPI::GetCellValue(int row, int column, std::string& text) const
{
    text.clear();
    if (!m_sheet || row < 1 || column < 1 || row > m_sheet->rows || column > m_sheet->columns) return false;
    text = m_sheet->cells.Text(row, column).toStdString();
    return true;
}

int CXlntExcelAPI::NextRow(int row) const
{
    return m_sheet ? m_sheet->cells.NextRow(row) : 0;
}

void CXlntExcelAPI::ForEachCell(const std::function<void(int, int, const std::string&)>& visit) const
{
    if (!m_sheet) return;
    m_sheet->cells.ForEach(
        [&visit](int row, int column, const QString& text) { visit(row, column, text.toStdString()); });
}

std::unique_ptr<CXlntExcelAPI::Sheet> CXlntExcelAPI::TakeSheet()
{
    auto sheet = std::move(m_sheet);
    return sheet ? std::move(sheet) : std::make_unique<Sheet>();
}

}  // namespace Toleron
