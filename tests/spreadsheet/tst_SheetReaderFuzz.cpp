// The spreadsheet readers on damaged input. The .xlsx reader gets its XML parts changed (numbers
// swapped for values at and past the limits, references rewritten, pieces cut out or repeated)
// and zipped again, so that the damage reaches the XML and not only the zip's checksums; the .xls
// reader gets the records of its workbook stream and the entries of its directory changed, and
// bytes anywhere, in the file as it lies; and records changed, dropped, repeated, moved, cut or
// given another type in a book built record by record, packed into a sound compound document, so
// that the damage reaches every record reader. Every variant must be read or refused within a second and a
// read one must keep within the format's range. A short run with a fixed seed is part of every test run;
// HORALUX_FUZZ_SECONDS makes a long one (./test --fuzz SECONDS).
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "BiffBook.h"
#include "FuzzBudget.h"
#include "Lumenkit/AxExcelFunction.h"
#include "Toleron/CXlntExcelAPI.h"
#include "XlsxParts.h"

namespace {
constexpr int kRounds = 300;
constexpr qint64 kSecond = 1000;
constexpr int kXlsRows = 65536;
constexpr int kXlsColumns = 256;
constexpr int kSeedRows = 12;

const QByteArrayList kNumbers = {"0",
                                 "-1",
                                 "1",
                                 "26",
                                 "16384",
                                 "16385",
                                 "65536",
                                 "1048576",
                                 "1048577",
                                 "2147483647",
                                 "2147483648",
                                 "4294967296",
                                 "99999999999999999999",
                                 "1e9",
                                 ""};
const QByteArrayList kReferences = {"A1",
                                    "XFD1",
                                    "XFE1",
                                    "ZZZZZZZZZZ1",
                                    "a1",
                                    "1",
                                    "",
                                    "A0",
                                    "XFD1048576",
                                    "A1048577",
                                    "\xc3\x84"
                                    "1"};
// Record types of the workbook stream whose fields lie about lengths, offsets and indexes: texts,
// the string table, sheets, formats, and every kind of cell.
const QList<quint16> kTextRecords = {0x0085, 0x00FC, 0x003C, 0x00FD, 0x0204, 0x041E, 0x0031, 0x0200, 0x0042,
                                     0x00E0, 0x0203, 0x027E, 0x00BD, 0x0205, 0x0006, 0x0207, 0x00D6, 0x0022};
const QList<quint16> kWords = {0x0000, 0x0001, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFFFF, 0x2020};

class Mutator {
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}
    int Below(int bound) { return bound <= 0 ? 0 : int(m_random.bounded(bound)); }
    template <typename T>
    const T& Pick(const QList<T>& list)
    {
        return list.at(Below(list.size()));
    }

    // One change to an XML part: a number, a reference, a piece cut out, repeated or inserted.
    void ChangeXml(QByteArray& xml)
    {
        switch (Below(6)) {
            case 0:
                ReplaceMatch(xml, QRegularExpression(QStringLiteral("[0-9]+")), Pick(kNumbers));
                break;
            case 1:
                ReplaceMatch(xml, QRegularExpression(QStringLiteral("(?<= r=\")[A-Za-z]*[0-9]*")),
                             Pick(kReferences));
                break;
            case 2:
                xml.remove(Below(xml.size()), 1 + Below(40));
                break;
            case 3: {
                const int from = Below(xml.size());
                xml.insert(Below(xml.size()), xml.mid(from, 1 + Below(200)));
                break;
            }
            case 4:
                xml.insert(Below(xml.size()), char(Below(256)));
                break;
            default:
                ReplaceMatch(xml, QRegularExpression(QStringLiteral(" (r|t|s)=\"[^\"]*\"")), QByteArray());
                break;
        }
    }

    // One change to an .xls file: a record's length or a field of a text record, a directory
    // entry's field, or a byte anywhere.
    void ChangeXls(QByteArray& file)
    {
        switch (Below(3)) {
            case 0:
                ChangeRecord(file);
                break;
            case 1:
                ChangeDirectory(file);
                break;
            default:
                file[Below(file.size())] = char(Below(256));
                break;
        }
    }

    // One change to a list of records (the globals or the sheet of a built book, which then gets
    // its sheet offset right): a word of one, or one dropped, repeated, moved, cut short or given
    // another type.
    void ChangeRecords(QByteArrayList& records)
    {
        if (records.isEmpty()) return;
        const int at = Below(records.size());
        QByteArray& record = records[at];
        switch (Below(6)) {
            case 0:
                PutWord(record, 2 * Below(record.size() / 2), Pick(kWords));
                break;
            case 1:
                records.removeAt(at);
                break;
            case 2:
                records.insert(Below(records.size() + 1), record);
                break;
            case 3:
                records.move(at, Below(records.size()));
                break;
            case 4:
                PutWord(record, 0, Pick(kTextRecords));
                break;
            default:
                record.truncate(4 + Below(record.size() - 3));
                break;
        }
    }

private:
    QRandomGenerator m_random;

    void ReplaceMatch(QByteArray& xml, const QRegularExpression& pattern, const QByteArray& with)
    {
        const QString text = QString::fromUtf8(xml);
        QList<QRegularExpressionMatch> matches;
        for (auto it = pattern.globalMatch(text); it.hasNext();) matches << it.next();
        if (matches.isEmpty()) return;
        const QRegularExpressionMatch match = Pick(matches);
        xml = (text.left(match.capturedStart()) + QString::fromUtf8(with) + text.mid(match.capturedEnd()))
                  .toUtf8();
    }

    static void PutWord(QByteArray& file, int at, quint16 word)
    {
        if (at < 0 || at + 1 >= file.size()) return;
        file[at] = char(word & 0xFF);
        file[at + 1] = char(word >> 8);
    }
    static quint16 Word(const QByteArray& file, int at)
    {
        return quint16(quint8(file[at]) | quint8(file[at + 1]) << 8);
    }

    // The records from the first BOF on (the writer keeps the stream in one run of sectors).
    void ChangeRecord(QByteArray& file)
    {
        const int start = file.indexOf(QByteArray::fromHex("0908100000060500"));
        if (start < 0) return;
        QList<int> records;
        for (int at = start; at + 4 <= file.size() && records.size() < 4096;) {
            const quint16 type = Word(file, at);
            if (kTextRecords.contains(type)) records << at;
            if (type == 0x000A && at > start && Word(file, at + 4) != 0x0809) break;  // the sheet's EOF
            at += 4 + Word(file, at + 2);
        }
        if (records.isEmpty()) return;
        const int record = Pick(records);
        const int length = Word(file, record + 2);
        if (Below(3) == 0)
            PutWord(file, record + 2, Pick(kWords));
        else
            PutWord(file, record + 4 + Below(qMax(1, length - 1)), Pick(kWords));
    }

    // A directory entry (128 bytes, named in UTF-16): its name, name length, type or sizes.
    void ChangeDirectory(QByteArray& file)
    {
        static const QByteArray names[] = {QByteArray("R\0o\0o\0t\0", 8),
                                           QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16)};
        const int entry = file.indexOf(names[Below(2)]);
        if (entry < 0) return;
        static const int fields[] = {0, 64, 66, 68, 72, 76, 116, 120};
        PutWord(file, entry + fields[Below(8)], Pick(kWords));
    }
};

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The seed book: shared, inline and rich strings, numbers, a date, a boolean, an error, cells
// with and without references.
XlsxParts SeedBook()
{
    XlsxParts parts;
    QByteArray rows;
    for (int r = 1; r <= kSeedRows; ++r) {
        const QByteArray n = QByteArray::number(r);
        rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\" t=\"s\"><v>" + QByteArray::number(r % 3) +
                "</v></c><c r=\"B" + n + "\"><v>" + QByteArray::number(1000 + r) + "</v></c><c r=\"C" + n +
                "\" s=\"1\"><v>45000.5</v></c><c r=\"D" + n + "\" t=\"inlineStr\"><is><r><t>P</t></r><r><t>" +
                n +
                "</t></r></is></c><c t=\"b\"><v>1</v></c>"
                "<c t=\"e\"><v>#N/A</v></c><c r=\"H" +
                n + "\" t=\"str\"><v>x" + n + "</v></c></row>";
    }
    parts.sheet = XlsxParts::Sheet(rows);
    parts.strings =
        "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "count=\"3\" "
        "uniqueCount=\"3\"><si><t>Num</t></si><si><r><t>Ri</t></r><r><t>ch</t></r></si><si><t>W</"
        "t><rPh><t>p</t>"
        "</rPh></si></sst>";
    parts.styles =
        "<?xml version=\"1.0\"?><styleSheet "
        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd hh:mm\"/></numFmts><cellXfs "
        "count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>";
    return parts;
}
}  // namespace

class TestSheetReaderFuzz : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Reads the variant at path; false, with the reason, when it broke a rule.
    int m_read = 0;  // variants read rather than refused, so that a run is seen to reach the cells

    bool CheckXlsx(const QString& path, QString& why)
    {
        QElapsedTimer clock;
        clock.start();
        Toleron::CXlntExcelAPI book;
        if (book.OpenExcel(path.toStdString(), false)) {
            ++m_read;
            const int rows = book.GetRowCout();
            const int columns = book.GetColumnCout();
            if (rows < 0 || rows > Toleron::CXlntExcelAPI::kMaxRows || columns < 0 ||
                columns > Toleron::CXlntExcelAPI::kMaxColumns)
                return (why = QStringLiteral("range %1 x %2").arg(rows).arg(columns)), false;
            int last = 0;
            for (int row = book.NextRow(0); row != 0; row = book.NextRow(row)) {
                if (row <= last || row > rows)
                    return (why = QStringLiteral("row %1 after %2").arg(row).arg(last)), false;
                last = row;
            }
            if (last != rows) return (why = QStringLiteral("last row %1 of %2").arg(last).arg(rows)), false;
            bool inside = true;
            book.ForEachCell([&](int row, int column, const std::string&) {
                inside = inside && row >= 1 && row <= rows && column >= 1 && column <= columns;
            });
            if (!inside) return (why = QStringLiteral("a cell outside the range")), false;
        }
        if (clock.elapsed() >= kSecond) return (why = QStringLiteral("%1 ms").arg(clock.elapsed())), false;
        return true;
    }

    bool CheckXls(const QString& path, QString& why)
    {
        QElapsedTimer clock;
        clock.start();
        Lumenkit::AxExcelFunction book;
        if (book.OpenExcel(path, false)) {
            ++m_read;
            const int rows = book.GetRowCout();
            const int columns = book.GetColumnCout();
            if (rows < 0 || rows > kXlsRows || columns < 0 || columns > kXlsColumns)
                return (why = QStringLiteral("range %1 x %2").arg(rows).arg(columns)), false;
            for (int row = book.NextRow(0); row != 0; row = book.NextRow(row))
                for (int column = 1; column <= columns; ++column) book.GetCellValue(row, column);
        } else if (book.GetErrorMsg().isEmpty()) {
            return (why = QStringLiteral("refused without a reason")), false;
        }
        if (clock.elapsed() >= kSecond) return (why = QStringLiteral("%1 ms").arg(clock.elapsed())), false;
        return true;
    }

private slots:
    void changedXmlParts()
    {
        const quint32 seed = FuzzBudget::Seed(20251229);
        Mutator mutate(seed);
        const XlsxParts seedBook = SeedBook();
        const QString path = m_dir.filePath(QStringLiteral("variant.xlsx"));
        QVERIFY(seedBook.Write(path));
        QString why;
        QVERIFY2(CheckXlsx(path, why), qPrintable(why));
        m_read = 0;
        FuzzBudget budget(kRounds);
        while (budget.Next()) {
            XlsxParts parts = seedBook;
            const int changes = 1 + mutate.Below(4);
            for (int i = 0; i < changes; ++i) {
                const int part = mutate.Below(10);
                mutate.ChangeXml(part < 7 ? parts.sheet : part < 9 ? parts.strings : parts.styles);
            }
            QVERIFY(parts.Write(path));
            QVERIFY2(CheckXlsx(path, why), qPrintable(QStringLiteral("seed %1, round %2: %3\n%4")
                                                          .arg(seed)
                                                          .arg(budget.Round())
                                                          .arg(why)
                                                          .arg(QString::fromUtf8(parts.sheet))));
        }
        qInfo("%d of %d variants read", m_read, budget.Round());
        QVERIFY(m_read > budget.Round() / 10 && m_read < budget.Round());
    }

    // A book of every kind of cell, in the record layout of other programs: shared strings over
    // a CONTINUE record, formats and dates, numbers, texts, booleans, errors, formula results.
    static BiffBook EveryCellKind()
    {
        using B = BiffBook;
        BiffBook book;
        const QByteArray table = B::U32(4) + B::U32(3) + B::Text16("Num", false) + B::Text16("Name", true) +
                                 B::U16(6) + char(0) + QByteArray("abc");
        book.globals = {B::Record(0x0042, B::U16(1200)),
                        B::Record(0x0022, B::U16(0)),
                        B::Record(0x041E, B::U16(164) + B::Text16("yyyy-mm-dd hh:mm", false)),
                        B::Xf(0),
                        B::Xf(14),
                        B::Xf(164),
                        B::Xf(21),
                        B::Record(0x00FC, table),
                        B::Record(0x003C, QByteArray(1, char(1)) + B::U16('d') + B::U16('e') + B::U16('f'))};
        const QByteArray tail = B::U16(0) + B::U32(0) + B::U16(0);
        book.sheet << B::Record(0x0200, B::U32(0) + B::U32(kSeedRows) + B::U16(0) + B::U16(8) + B::U16(0));
        for (int r = 0; r < kSeedRows; ++r) {
            book.sheet << B::Cell(0x00FD, r, 0, 0, B::U32(quint32(r % 3)))
                       << B::Cell(0x0203, r, 1, quint16(r % 4), B::F64(45000.25 + r))
                       << B::Cell(0x027E, r, 2, 0, B::U32(quint32(1000 + r) << 2 | 2))
                       << B::Record(0x00BD, B::U16(quint16(r)) + B::U16(3) + B::U16(0) + B::U32(0x405EC000) +
                                                B::U16(2) + B::U32(0x40E5F9C0) + B::U16(4))
                       << B::Cell(0x0204, r, 5, 0, B::Text16(QStringLiteral("Zoë %1").arg(r)))
                       << B::Cell(0x0205, r, 6, 0, QByteArray::fromHex(r % 2 ? "0100" : "2a01"))
                       << B::Cell(0x0006, r, 7, 0, QByteArray::fromHex("000000000000ffff") + tail)
                       << B::Record(0x0207, B::Text16(QStringLiteral("f%1").arg(r), false));
        }
        return book;
    }

    void changedXlsStreams()
    {
        BiffBook older = EveryCellKind();
        older.version = 0x0500;
        older.globals = {BiffBook::Record(0x0042, BiffBook::U16(1252)), BiffBook::Xf(0), BiffBook::Xf(14)};
        older.sheet = {BiffBook::Cell(0x0204, 0, 0, 0, BiffBook::U16(3) + QByteArray("Num")),
                       BiffBook::Cell(0x0203, 1, 1, 1, BiffBook::F64(45000))};
        const QList<BiffBook> seeds = {EveryCellKind(), older};
        for (const BiffBook& book : seeds) {
            const QString path = m_dir.filePath(QStringLiteral("seed.xls"));
            QVERIFY(book.Write(path));
            Lumenkit::AxExcelFunction reader;
            QVERIFY2(reader.OpenExcel(path, false), qPrintable(reader.GetErrorMsg()));
        }
        const quint32 seed = FuzzBudget::Seed(20251231);
        Mutator mutate(seed);
        const QString path = m_dir.filePath(QStringLiteral("variant.xls"));
        QString why;
        m_read = 0;
        FuzzBudget budget(kRounds);
        while (budget.Next()) {
            BiffBook book = seeds.at(budget.Round() % 4 == 0 ? 1 : 0);
            const int changes = 1 + mutate.Below(4);
            for (int i = 0; i < changes; ++i)
                mutate.ChangeRecords(mutate.Below(3) == 0 ? book.globals : book.sheet);
            const QByteArray stream = book.Stream();
            const QByteArray file =
                Lumenkit::XlsContainer::Pack(stream, book.version == 0x0600 ? "Workbook" : "Book");
            QVERIFY(WriteFile(path, file));
            QVERIFY2(
                CheckXls(path, why),
                qPrintable(QStringLiteral("seed %1, round %2: %3").arg(seed).arg(budget.Round()).arg(why)));
        }
        qInfo("%d of %d variants read", m_read, budget.Round());
        QVERIFY(m_read > budget.Round() / 10 && m_read < budget.Round());
    }

    void changedXlsBooks()
    {
        const QString written = m_dir.filePath(QStringLiteral("seed.xls"));
        Lumenkit::AxExcelFunction writer;
        QVERIFY(writer.OpenExcel(written, true));
        writer.BeginAddMemory(4, 1, 1);
        for (int r = 1; r <= kSeedRows; ++r)
            for (const QString& text : {QStringLiteral("Num"), QString::number(1000 + r),
                                        QStringLiteral("Name %1").arg(r), QString()})
                writer.AddCellValue(text);
        writer.EndAddMemoryAndSave();
        writer.SetMergeCellValue(kSeedRows + 1, 1, kSeedRows + 1, 3, QStringLiteral("merged"));
        QVERIFY(writer.SaveExcel());
        const QList<QByteArray> seeds = {ReadFile(written),
                                         ReadFile(QFINDTESTDATA("data/long-directory-name.xls"))};
        QVERIFY(!seeds.first().isEmpty() && !seeds.last().isEmpty());
        const quint32 seed = FuzzBudget::Seed(20251230);
        Mutator mutate(seed);
        const QString path = m_dir.filePath(QStringLiteral("variant.xls"));
        QString why;
        m_read = 0;
        FuzzBudget budget(kRounds);
        while (budget.Next()) {
            QByteArray bytes = seeds.at(budget.Round() % 4 == 0 ? 1 : 0);
            const int changes = 1 + mutate.Below(4);
            for (int i = 0; i < changes; ++i) mutate.ChangeXls(bytes);
            QVERIFY(WriteFile(path, bytes));
            QVERIFY2(
                CheckXls(path, why),
                qPrintable(QStringLiteral("seed %1, round %2: %3").arg(seed).arg(budget.Round()).arg(why)));
        }
        qInfo("%d of %d variants read", m_read, budget.Round());
        QVERIFY(m_read > budget.Round() / 10 && m_read < budget.Round());
    }
};

QTEST_GUILESS_MAIN(TestSheetReaderFuzz)
#include "tst_SheetReaderFuzz.moc"
