// Reading side of CXlntExcelAPI: the first sheet of a book, with the parts it needs.
#include <zip.h>

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "CXlntExcelSheet.h"

namespace Toleron {

namespace {
constexpr int kColumnBits = 20;
constexpr zip_uint64_t kChunk = 64 * 1024;
const QDateTime kSerialEpoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
constexpr double kMsPerDay = 86400000.0;

qint64 Key(int row, int column)
{
    return (qint64(row) << kColumnBits) | column;
}

// Reads one part, refusing one that unpacks beyond the limits; empty when absent or refused.
bool ReadPart(zip_t* archive, const char* name, QByteArray& out, bool& refused)
{
    out.clear();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0) return false;
    const qint64 packed = qMax<qint64>(1, qint64(stat.comp_size));
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file) {
        refused = true;
        return false;
    }
    QByteArray chunk(int(kChunk), Qt::Uninitialized);
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk.data(), kChunk);
        if (got < 0) {
            refused = true;  // truncated or damaged
            break;
        }
        if (got == 0) break;
        out.append(chunk.constData(), int(got));
        if (out.size() > CXlntExcelAPI::kMaxPartBytes ||
            out.size() > packed * CXlntExcelAPI::kMaxRatio + kChunk) {
            refused = true;  // a zip bomb
            break;
        }
    }
    zip_fclose(file);
    return !refused;
}

QStringList SharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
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
            if (reader.name() == QLatin1String("si"))
                strings << current;
            else if (reader.name() == QLatin1String("rPh"))
                inPhonetic = false;
        }
    }
    return strings;
}

bool IsDateFormatCode(QString code)
{
    code.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\.")));
    return code.contains(QRegularExpression(QStringLiteral("[dDyYhHsS]|(^|[^0#])m")));
}

// The cell styles (index into cellXfs) whose number format is a date or time.
QSet<int> DateStyles(const QByteArray& xml)
{
    QSet<int> builtInDates = {14, 15, 16, 17, 18, 19, 20, 21, 22, 45, 46, 47};
    QSet<int> customDates;
    QSet<int> styles;
    QXmlStreamReader reader(xml);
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

int ColumnOf(const QStringRef& reference)
{
    int column = 0;
    for (QChar ch : reference) {
        if (!ch.isLetter()) break;
        column = column * 26 + (ch.toUpper().unicode() - 'A' + 1);
    }
    return column;
}

QString NumberText(const QString& value, bool date)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) return value;
    if (date) {
        const QDateTime instant = kSerialEpoch.addMSecs(qint64(qRound64(number * kMsPerDay / 1000.0) * 1000));
        return instant.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    return QString::number(number, 'g', 15);
}
}  // namespace

bool CXlntExcelAPI::ReadBook(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) return false;
    bool refused = false;
    QByteArray sheetXml;
    QByteArray stringsXml;
    QByteArray stylesXml;
    ReadPart(archive, "xl/worksheets/sheet1.xml", sheetXml, refused);
    ReadPart(archive, "xl/sharedStrings.xml", stringsXml, refused);
    ReadPart(archive, "xl/styles.xml", stylesXml, refused);
    zip_close(archive);
    if (refused || sheetXml.isEmpty()) return false;
    const QStringList strings = SharedStrings(stringsXml);
    const QSet<int> dateStyles = DateStyles(stylesXml);
    auto sheet = std::make_unique<Sheet>();
    QXmlStreamReader reader(sheetXml);
    int row = 0;
    int nextColumn = 1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == QLatin1String("row")) {
            const int number = reader.attributes().value(QLatin1String("r")).toInt();
            row = number > 0 ? number : row + 1;
            nextColumn = 1;
        } else if (reader.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const int column = attributes.hasAttribute(QLatin1String("r"))
                                   ? ColumnOf(attributes.value(QLatin1String("r")))
                                   : nextColumn;
            nextColumn = column + 1;
            const QString type = attributes.value(QLatin1String("t")).toString();
            const bool date = dateStyles.contains(attributes.value(QLatin1String("s")).toInt());
            QString value;
            QString inlineText;
            while (!(reader.isEndElement() && reader.name() == QLatin1String("c")) && !reader.atEnd()) {
                reader.readNext();
                if (reader.isStartElement() && reader.name() == QLatin1String("v"))
                    value = reader.readElementText();
                else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
                    inlineText += reader.readElementText();
            }
            QString text;
            if (type == QLatin1String("s"))
                text = strings.value(value.toInt());
            else if (type == QLatin1String("inlineStr"))
                text = inlineText;
            else if (type == QLatin1String("str") || type == QLatin1String("e"))
                text = value;
            else if (type == QLatin1String("b"))
                text = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            else if (!value.isEmpty())
                text = NumberText(value, date);
            if (row < 1 || column < 1 || column >= (1 << kColumnBits)) continue;
            if (!text.isEmpty() || !value.isEmpty() || !inlineText.isEmpty()) {
                sheet->cells.insert(Key(row, column), text);
                sheet->rows = qMax(sheet->rows, row);
                sheet->columns = qMax(sheet->columns, column);
            }
        }
    }
    if (reader.hasError()) return false;  // a truncated or foreign sheet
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
    text = m_sheet->cells.value(Key(row, column)).trimmed().toStdString();
    return true;
}

}  // namespace Toleron
