#include "ProcessXlsxWriter.h"

#include <QDataStream>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <vector>

namespace Horalux {

namespace {
constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint16 kZipVersion = 20;
constexpr quint16 kUtf8Names = 0x0800;
constexpr quint16 kDosDate = (1 << 5) | 1;  // 1980-01-01

quint32 Crc32(const QByteArray& data)
{
    static quint32 table[256];
    static const bool ready = [] {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        return true;
    }();
    Q_UNUSED(ready);
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : data) crc = table[(crc ^ quint8(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

struct Entry {
    QByteArray name;
    QByteArray data;
};

// Writes the entries as an uncompressed zip archive.
QByteArray ZipStored(const std::vector<Entry>& entries)
{
    QByteArray archive;
    QByteArray directory;
    QDataStream out(&archive, QIODevice::WriteOnly);
    QDataStream dir(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    dir.setByteOrder(QDataStream::LittleEndian);
    for (const Entry& e : entries) {
        const quint32 offset = quint32(archive.size());
        const quint32 crc = Crc32(e.data);
        const quint32 size = quint32(e.data.size());
        out << kLocalHeader << kZipVersion << kUtf8Names << quint16(0) << quint16(0) << kDosDate << crc << size
            << size << quint16(e.name.size()) << quint16(0);
        out.writeRawData(e.name.constData(), e.name.size());
        out.writeRawData(e.data.constData(), e.data.size());
        dir << kCentralHeader << kZipVersion << kZipVersion << kUtf8Names << quint16(0) << quint16(0) << kDosDate
            << crc << size << size << quint16(e.name.size()) << quint16(0) << quint16(0) << quint16(0)
            << quint16(0) << quint32(0) << offset;
        dir.writeRawData(e.name.constData(), e.name.size());
    }
    const quint32 directoryOffset = quint32(archive.size());
    out.writeRawData(directory.constData(), directory.size());
    out << kEndOfDirectory << quint16(0) << quint16(0) << quint16(entries.size()) << quint16(entries.size())
        << quint32(directory.size()) << directoryOffset << quint16(0);
    return archive;
}

QString ColumnName(int column)
{
    QString name;
    for (int c = column; c > 0; c = (c - 1) / 26) name.prepend(QChar('A' + (c - 1) % 26));
    return name;
}

const char* const kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
    "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
    "</Types>";
const char* const kRootRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"xl/workbook.xml\"/></Relationships>";
const char* const kWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
const char* const kWorkbookRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/></Relationships>";
const char* const kSheetPath = "xl/worksheets/sheet1.xml";
}  // namespace

ProcessXlsxWriter::ProcessXlsxWriter() = default;
ProcessXlsxWriter::~ProcessXlsxWriter() = default;

bool ProcessXlsxWriter::OpenExcel(const QString& fileName)
{
    m_cells.clear();
    m_file = std::make_unique<QSaveFile>(fileName);
    if (m_file->open(QIODevice::WriteOnly)) return true;
    m_file.reset();
    return false;
}

void ProcessXlsxWriter::SetCellValue(int row, int column, const QString& text)
{
    if (row >= 1 && column >= 1) m_cells[qMakePair(row, column)] = text;
}

QByteArray ProcessXlsxWriter::SheetXml() const
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("worksheet"));
    w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
    w.writeStartElement(QStringLiteral("sheetData"));
    int openRow = 0;
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
        const int row = it.key().first;
        if (row != openRow) {
            if (openRow != 0) w.writeEndElement();
            w.writeStartElement(QStringLiteral("row"));
            w.writeAttribute(QStringLiteral("r"), QString::number(row));
            openRow = row;
        }
        w.writeStartElement(QStringLiteral("c"));
        w.writeAttribute(QStringLiteral("r"), ColumnName(it.key().second) + QString::number(row));
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        w.writeStartElement(QStringLiteral("is"));
        w.writeStartElement(QStringLiteral("t"));
        w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        w.writeCharacters(it.value());
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    }
    if (openRow != 0) w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

bool ProcessXlsxWriter::Save()
{
    if (!m_file) return false;
    const std::vector<Entry> entries = {{"[Content_Types].xml", kContentTypes},
                                        {"_rels/.rels", kRootRels},
                                        {"xl/workbook.xml", kWorkbook},
                                        {"xl/_rels/workbook.xml.rels", kWorkbookRels},
                                        {kSheetPath, SheetXml()}};
    const QByteArray archive = ZipStored(entries);
    const bool written = m_file->write(archive) == archive.size() && m_file->commit();
    m_file.reset();
    return written;
}

QMap<QPair<int, int>, QString> ProcessXlsxWriter::ReadCells(const QString& fileName)
{
    QMap<QPair<int, int>, QString> cells;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return cells;
    const QByteArray archive = file.readAll();
    // Stored entries only: walk the local headers to the sheet and read its data as it stands.
    QByteArray sheet;
    int at = 0;
    while (at + 30 <= archive.size()) {
        QDataStream in(archive.mid(at, 30));
        in.setByteOrder(QDataStream::LittleEndian);
        quint32 signature, crc, size, rawSize;
        quint16 version, flags, method, time, date, nameLength, extraLength;
        in >> signature >> version >> flags >> method >> time >> date >> crc >> size >> rawSize >> nameLength >>
            extraLength;
        if (signature != kLocalHeader || method != 0) return cells;
        const QByteArray name = archive.mid(at + 30, nameLength);
        const int data = at + 30 + nameLength + extraLength;
        if (name == kSheetPath) {
            sheet = archive.mid(data, int(size));
            break;
        }
        at = data + int(size);
    }
    QXmlStreamReader xml(sheet);
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("c")) {
            ref = xml.attributes().value(QLatin1String("r")).toString();
        } else if (xml.name() == QLatin1String("t")) {
            int split = 0;
            int column = 0;
            for (; split < ref.size() && ref[split].isLetter(); ++split)
                column = column * 26 + (ref[split].unicode() - 'A' + 1);
            cells[qMakePair(ref.mid(split).toInt(), column)] = xml.readElementText();
        }
    }
    return cells;
}

}  // namespace Horalux
