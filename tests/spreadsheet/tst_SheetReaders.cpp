// The spreadsheet readers on sheets at and beyond the formats' limits: every such file is read or
// refused within a second, the readers hold only the cells present, and the rows are walked by
// the cells present rather than by the declared range. The .xls reader also on books built record
// by record: every kind of cell other programs write, and damage to lengths and indexes.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "BiffBook.h"
#include "Lumenkit/AxExcelFunction.h"
#include "Toleron/CXlntExcelAPI.h"
#include "XlsxParts.h"

namespace {
// Drives the two spreadsheet readers with files from the test data, sheets built in memory and
// books saved by the program's own writer, then compares rows, counts, texts and messages. Data
// functions fill tables of cases, and the test slot of the same name runs once per row of its
// table. A case gets its file on disk first, opens it with a reader and walks the result through
// NextRow. Built files share one temporary folder, so a later case may overwrite an earlier one's
// file. Times are in milliseconds, as QElapsedTimer gives them.
constexpr qint64 kSecond = 1000;
// The limits come from the reader itself, so the expected values below follow it: 1048576 rows,
// and 16384 columns, which is XFD (24 * 676 + 6 * 26 + 4).
constexpr int kLastRow = Toleron::CXlntExcelAPI::kMaxRows;
constexpr int kLastColumn = Toleron::CXlntExcelAPI::kMaxColumns;

// Collects the rows in walking order. NextRow(0) gives the first row with cells and 0 ends the
// walk, so the loop stops only if NextRow moves strictly forward.
QList<int> RowsOf(const Toleron::CXlntExcelAPI& book)
{
    QList<int> rows;
    for (int row = book.NextRow(0); row != 0; row = book.NextRow(row)) rows << row;
    return rows;
}

// The same walk for the other reader, which keeps the same contract: start at 0, stop at 0. The
// lists of both can therefore be compared with one expectation.
QList<int> RowsOf(const Lumenkit::AxExcelFunction& book)
{
    QList<int> rows;
    for (int row = book.NextRow(0); row != 0; row = book.NextRow(row)) rows << row;
    return rows;
}
}  // namespace

class TestSheetReaders : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object and is removed with it. Tests write under different file
    // names here, while the cases of one test reuse a single name.
    QTemporaryDir m_dir;

    // Wraps the given row XML in a workbook and returns its path, or an empty string when writing
    // fails, which a caller can tell from a reader's refusal. The file name is fixed, so a second
    // call replaces the sheet of the first.
    QString WriteSheet(const QByteArray& rows)
    {
        const QString path = m_dir.filePath(QStringLiteral("sheet.xlsx"));
        XlsxParts parts;
        parts.sheet = XlsxParts::Sheet(rows);
        return parts.Write(path) ? path : QString();
    }

private slots:
    // Files that once hung the imports or overflowed the reader: read or refused, within a second.
    void damagedFilesAreReadOrRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QList<int>>("rows");  // the rows holding cells when read
        // The highest column number, not the number of cells. Refused files carry 0 here and an
        // empty row list, and neither is compared for them.
        QTest::addColumn<int>("columns");
        QTest::newRow("one cell at row 100,000,000") << "cell-at-row-100m.xlsx" << false << QList<int>() << 0;
        // The sheet has cells in row 1 and in the last row, nothing between. A walk over the
        // declared range would visit 1048576 rows of 16384 columns, a walk over the cells two
        // rows.
        QTest::newRow("one cell at XFD1048576")
            << "cell-at-last-row-and-column.xlsx" << true << QList<int>{1, kLastRow} << kLastColumn;
        QTest::newRow("one cell at the largest int row")
            << "cell-at-int-max-row.xlsx" << false << QList<int>() << 0;
        QTest::newRow("a row after the largest int row")
            << "row-after-int-max.xlsx" << false << QList<int>() << 0;
        // Seven letters Z already stand for column 8,353,082,582, past the largest int, so ten
        // letters need a check while the number is being built up, not after it.
        QTest::newRow("ten column letters") << "long-column-letters.xlsx" << false << QList<int>() << 0;
        QTest::newRow(".xls with a directory name past its field")
            << "long-directory-name.xls" << false << QList<int>() << 0;
        // The program's own .xls with one to three bytes changed; they crashed the reader.
        QTest::newRow(".xls changed 1") << "changed-bytes-1.xls" << false << QList<int>() << 0;
        QTest::newRow(".xls changed 2") << "changed-bytes-2.xls" << false << QList<int>() << 0;
        QTest::newRow(".xls changed 3") << "changed-bytes-3.xls" << false << QList<int>() << 0;
    }
    // Opens one stored file with AxExcelFunction and, for .xlsx, with CXlntExcelAPI too; both must
    // agree on whether it can be read. One clock covers both opens and the walks.
    void damagedFilesAreReadOrRefusedAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(bool, read);
        QFETCH(QList<int>, rows);
        QFETCH(int, columns);
        // Empty when the file is not found. Without the check below, a missing test file would
        // look like a refused one and the case would pass for nothing.
        const QString path = QFINDTESTDATA("data/" + file);
        QVERIFY(!path.isEmpty());
        // Nothing the read makes may outlive it in the temporary folder.
        QTemporaryDir temporary;
        // The old value is kept because the variable belongs to the whole process and later cases
        // run in the same one. On Unix, Qt takes its temporary folder from it, so files made there
        // land in the empty folder above.
        const QByteArray oldTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        QElapsedTimer clock;
        clock.start();
        Lumenkit::AxExcelFunction book;
        QCOMPARE(book.OpenExcel(path, false), read);
        if (read) {
            QCOMPARE(RowsOf(book), rows);
            // The row count is the number of the last row, not how many rows hold cells: for rows
            // 1 and 1048576 it is 1048576.
            QCOMPARE(book.GetRowCout(), rows.last());
            QCOMPARE(book.GetColumnCout(), columns);
        } else {
            // A refusal must come with a reason. Its wording is left open here; the .xls tests
            // further down compare exact messages.
            QVERIFY(!book.GetErrorMsg().isEmpty());
        }
        if (file.endsWith(QLatin1String(".xlsx"))) {
            Toleron::CXlntExcelAPI reader;
            QCOMPARE(reader.OpenExcel(path.toStdString(), false), read);
            if (read) QCOMPARE(RowsOf(reader), rows);
        }
        qputenv("TMPDIR", oldTemporary);
        QVERIFY2(clock.elapsed() < kSecond, qPrintable(QString::number(clock.elapsed()) + " ms"));
        // The book is still in scope at this point, so a temporary file it held on to until its
        // destruction would be listed as well.
        QCOMPARE(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // Row numbers and cell references at and past the format's limits; beyond them the book is
    // refused, whatever the number's size.
    void referencesAtTheLimits_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("columnCount");
        // Builds a row with a single text cell. Row number and reference are passed as text, so
        // they can disagree or hold values no integer type could carry. The text is stored inline,
        // which needs no shared string table.
        const auto cell = [](const QByteArray& row, const QByteArray& reference) -> QByteArray {
            return "<row r=\"" + row + "\"><c r=\"" + reference +
                   "\" t=\"inlineStr\"><is><t>x</t></is></c></row>";
        };
        QTest::newRow("last column") << cell("1", "XFD1") << true << 1 << kLastColumn;
        QTest::newRow("column after the last") << cell("1", "XFE1") << false << 0 << 0;
        // Small letters count like capitals: a is 1 and b is 2, so ab is 1 * 26 + 2 = 28.
        QTest::newRow("lower-case letters") << cell("2", "ab2") << true << 2 << 28;
        // The row number is valid here, so the refusal has to come from the letters alone. A sum
        // that wrapped round might land on a column that looks valid.
        QTest::newRow("letters that overflow an int") << cell("1", "ZZZZZZZZZZZZZZ1") << false << 0 << 0;
        // A reference without letters names no column. The cell is dropped rather than refused,
        // and as it is the sheet's only one, both counts stay 0.
        QTest::newRow("no letters") << cell("3", "7") << true << 0 << 0;
        // The literal is split because a hex escape takes in as many hex digits as follow, and B
        // and 3 would be read as part of it. The cell is dropped like the one without letters; it
        // does not end up in column B.
        QTest::newRow("a letter that is no A to Z") << cell("3",
                                                            "\xc3\x84"
                                                            "B3")
                                                    << true << 0 << 0;
        QTest::newRow("last row") << cell("1048576", "A1048576") << true << kLastRow << 1;
        QTest::newRow("row after the last") << cell("1048577", "A1048577") << false << 0 << 0;
        // Twenty nines exceed even an unsigned 64-bit number. The reference A1 is within the
        // limits, so the refusal rests on the row number.
        QTest::newRow("row of twenty digits") << cell("99999999999999999999", "A1") << false << 0 << 0;
        // The second row has no number and takes the one after its predecessor, 1048576 + 1, so
        // the limit must hold for counted numbers as well as written ones.
        QTest::newRow("row after the last, counted on")
            << cell("1048576", "A1") + "<row><c t=\"inlineStr\"><is><t>y</t></is></c></row>" << false << 0
            << 0;
        // The second cell has no reference and follows XFD, which makes it column 16385.
        QTest::newRow("cell after the last column, counted on")
            << QByteArray("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>") << false << 0 << 0;
        // The row -9 is taken as having no usable number and becomes 4 + 1 = 5. From the reference
        // B1 only the column counts, hence 5 rows and 2 columns.
        QTest::newRow("negative row: the next one") << cell("4", "A4") + cell("-9", "B1") << true << 5 << 2;
    }
    // The counts are compared for refused books too: both must be 0, so nothing of a partly read
    // sheet, such as its valid first row, may show.
    void referencesAtTheLimits()
    {
        QFETCH(QByteArray, rows);
        QFETCH(bool, read);
        QFETCH(int, rowCount);
        QFETCH(int, columnCount);
        const QString path = WriteSheet(rows);
        QVERIFY(!path.isEmpty());
        Toleron::CXlntExcelAPI book;
        QCOMPARE(book.OpenExcel(path.toStdString(), false), read);
        QCOMPARE(book.GetRowCout(), rowCount);
        QCOMPARE(book.GetColumnCout(), columnCount);
    }

    // Date cells read as dates up to the last day the format knows and as their number beyond it
    // (the seconds of such a serial overflowed the conversion).
    void dateSerialsAtTheLimits()
    {
        XlsxParts parts;
        // The attribute s is a zero-based index into the cellXfs list below, so s="1" selects the
        // second entry, the date format. Without it these cells would be plain numbers.
        parts.sheet = XlsxParts::Sheet(
            "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000.5</v></c><c r=\"B1\" s=\"1\"><v>2958465</v></c>"
            "<c r=\"C1\" s=\"1\"><v>45000000000000</v></c><c r=\"D1\" s=\"1\"><v>-1e300</v></c></row>");
        // Format 14 is a date format built into the file format, so no pattern has to be defined
        // for it. Entry 0 stays the general format for cells without a style.
        parts.styles =
            "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs "
            "count=\"2\">"
            "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
        const QString path = m_dir.filePath(QStringLiteral("dates.xlsx"));
        QVERIFY(parts.Write(path));
        Lumenkit::AxExcelFunction book;
        QVERIFY(book.OpenExcel(path, false));
        // The whole part 45000 is the day, 2023-03-15, and .5 is half of 24 hours. The serial
        // 2958465 in the next cell is the last day of the year 9999.
        QCOMPARE(book.GetCellValue(1, 1), QString("2023-03-15 12:00:00"));
        QCOMPARE(book.GetCellValue(1, 2), QString("9999-12-31 00:00:00"));
        QCOMPARE(book.GetCellValue(1, 3), QString("45000000000000"));
        QCOMPARE(book.GetCellValue(1, 4), QString("-1e+300"));
    }

    // A sheet with cells in a few rows far apart holds those cells only: both readers walk three
    // rows, read the blanks between them as empty, and take no time for the range.
    void sparseSheetsAreWalkedByTheirCells()
    {
        const QString path = WriteSheet(
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Num</t></is></c><c r=\"H1\"><v>8</v></c></row>"
            "<row r=\"7\"><c r=\"B7\"><v>1001</v></c></row>"
            "<row r=\"1000000\"><c r=\"C1000000\" t=\"inlineStr\"><is><t> far </t></is></c></row>");
        QElapsedTimer clock;
        clock.start();
        Toleron::CXlntExcelAPI reader;
        QVERIFY(reader.OpenExcel(path.toStdString(), false));
        QCOMPARE(RowsOf(reader), (QList<int>{1, 7, 1000000}));
        // The argument need not be a row that holds cells: the last one gives 0, a negative one
        // gives the first row, and the largest int, which has no successor to add up to, gives 0.
        QCOMPARE(reader.NextRow(1000000), 0);
        QCOMPARE(reader.NextRow(-5), 1);
        QCOMPARE(reader.NextRow(std::numeric_limits<int>::max()), 0);
        std::string text;
        // A cell inside the range but absent from the file counts as a successful read with empty
        // text, not as an error.
        QVERIFY(reader.GetCellValue(500000, 8, text));
        QCOMPARE(text, std::string());
        QVERIFY(reader.GetCellValue(1000000, 3, text));
        // The blanks stored around the word are gone from the text, in this reader and in the
        // other one below.
        QCOMPARE(text, std::string("far"));

        Lumenkit::AxExcelFunction book;
        QVERIFY(book.OpenExcel(path, false));
        QCOMPARE(RowsOf(book), (QList<int>{1, 7, 1000000}));
        // The counts come from different cells: 1000000 from the last row and 8 from H1, though
        // the last row ends at column C.
        QCOMPARE(book.GetRowCout(), 1000000);
        QCOMPARE(book.GetColumnCout(), 8);
        QCOMPARE(book.GetCellValue(7, 2), QString("1001"));
        QCOMPARE(book.GetCellValue(1000000, 3), QString("far"));
        QVERIFY2(clock.elapsed() < kSecond, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    // The .xls reader walks its cells the same way; the blank cells of a written book are absent.
    void xlsBooksAreWalkedByTheirCells()
    {
        const QString path = m_dir.filePath(QStringLiteral("sparse.xls"));
        Lumenkit::AxExcelFunction writer;
        QVERIFY(writer.OpenExcel(path, true));
        // The arguments are the values per row, the first row and the first column. This block
        // fills columns 1 to 3 of row 1, the next one puts a single value into row 65536, column
        // 2, the last row of an .xls.
        writer.BeginAddMemory(3, 1, 1);
        // The empty text uses up column 2, which is why "Name" is found in column 3.
        for (const char* text : {"Num", "", "Name"}) writer.AddCellValue(QString::fromLatin1(text));
        writer.EndAddMemoryAndSave();
        writer.BeginAddMemory(1, 65536, 2);
        writer.AddCellValue(QStringLiteral("1001"));
        writer.EndAddMemoryAndSave();
        QVERIFY(writer.SaveExcel());
        Lumenkit::AxExcelFunction book;
        QVERIFY2(book.OpenExcel(path, false), qPrintable(book.GetErrorMsg()));
        QCOMPARE(RowsOf(book), (QList<int>{1, 65536}));
        QCOMPARE(book.GetColumnCout(), 3);
        QCOMPARE(book.GetCellValue(1, 3), QString("Name"));
        QCOMPARE(book.GetCellValue(65536, 2), QString("1001"));
        // Row 300 lies between the two rows with cells; reading there gives empty text.
        QCOMPARE(book.GetCellValue(300, 2), QString());
    }

    // The range an .xls sheet declares (its DIMENSIONS record) up to the format's 65536 x 256 is
    // read, within a second; beyond it the file is refused.
    void xlsDeclaredRangeAtTheLimits_data()
    {
        // The row bound needs 32 bits, as 65536 does not fit into 16; the column bound is a 16-bit
        // field. Both are one past the last, counted from 0, and so equal the number of rows or
        // columns.
        QTest::addColumn<quint32>("rows");
        QTest::addColumn<quint16>("columns");
        QTest::addColumn<bool>("read");
        QTest::newRow("65536 x 256") << quint32(65536) << quint16(256) << true;
        QTest::newRow("257 columns") << quint32(2) << quint16(257) << false;
        QTest::newRow("65537 rows") << quint32(65537) << quint16(2) << false;
    }
    // Saves a small valid book, overwrites its declared range in place and opens it again. The
    // cells stay the same in all cases, so only the declaration decides between read and refused.
    void xlsDeclaredRangeAtTheLimits()
    {
        QFETCH(quint32, rows);
        QFETCH(quint16, columns);
        QFETCH(bool, read);
        const QString path = m_dir.filePath(QStringLiteral("declared.xls"));
        Lumenkit::AxExcelFunction writer;
        QVERIFY(writer.OpenExcel(path, true));
        // Four values at two per row give rows 1 and 2, which is what the walk must find however
        // large the declared range is.
        writer.BeginAddMemory(2, 1, 1);
        for (const char* text : {"Num", "Name", "1001", "Ann"})
            writer.AddCellValue(QString::fromLatin1(text));
        QVERIFY(writer.SaveExcel());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // DIMENSIONS: type 0x0200, 14 bytes: first row, row after the last, first column, column
        // after the last (little-endian).
        const int record = bytes.indexOf(QByteArray::fromHex("00020e00"));
        QVERIFY(record > 0);
        // Writes the lowest byte first: 65537 becomes 01 00 01 00 and 257 becomes 01 01.
        const auto put = [&bytes](int at, quint32 value, int size) {
            for (int i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
        };
        // The data begins 4 bytes after the record's start. The first row fills bytes 4 to 7, the
        // row bound 8 to 11, the first column 12 and 13, the column bound 14 and 15.
        put(record + 8, rows, 4);
        put(record + 14, columns, 2);
        // Reading has left the position at the end, so it must go back before writing. The length
        // is unchanged, which keeps the offsets in the rest of the file valid.
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();
        QElapsedTimer clock;
        clock.start();
        Lumenkit::AxExcelFunction book;
        QCOMPARE(book.OpenExcel(path, false), read);
        QVERIFY2(clock.elapsed() < kSecond, qPrintable(QString::number(clock.elapsed()) + " ms"));
        if (read)
            QCOMPARE(RowsOf(book), (QList<int>{1, 2}));
        else
            QCOMPARE(book.GetErrorMsg(), QString("The sheet is too large."));
    }

    // Every kind of cell other programs write in an .xls: each book holds the cells of row 1 given
    // by records, after the globals given (XF 0 shows numbers, XF 1 to 4 the formats named).
    void xlsCellKinds_data()
    {
        using B = BiffBook;
        QTest::addColumn<QByteArrayList>("globals");
        QTest::addColumn<QByteArrayList>("cells");
        QTest::addColumn<QStringList>("texts");  // row 1 from column 1
        // A cell names its format by position in this list. Number 164 is the first one free for
        // custom patterns and needs a FORMAT record; only the dates case uses it and supplies one.
        const QByteArrayList formats = {B::Xf(0), B::Xf(14), B::Xf(22), B::Xf(21), B::Xf(164)};
        // Packs an integer into the upper 30 bits; bit 1 marks it as an integer, bit 0 as
        // hundredths. 1234 with hundredths gives 1234 * 4 + 3 = 4939 and reads as 12.34. For -7
        // the reader has to keep the sign when it shifts back.
        const auto rk = [](qint32 value, bool hundredths) {
            return B::U32(quint32(value) << 2 | 0x02 | (hundredths ? 0x01 : 0));
        };
        // Rows and columns in the records count from 0, in the reader from 1. Record 0x0203 holds
        // an 8-byte floating-point number, 0x027E the packed form built by rk.
        QTest::newRow("numbers") << formats
                                 << QByteArrayList{B::Cell(0x0203, 0, 0, 0, B::F64(1001)),
                                                   B::Cell(0x0203, 0, 1, 0, B::F64(-2.5)),
                                                   B::Cell(0x027E, 0, 2, 0, rk(1001, false)),
                                                   B::Cell(0x027E, 0, 3, 0, rk(1234, true)),
                                                   B::Cell(0x027E, 0, 4, 0, rk(-7, false))}
                                 << QStringList{"1001", "-2.5", "1001", "12.34", "-7"};
        // MULRK: row, first column, (XF, value) per column, last column.
        QTest::newRow("several numbers in one record")
            << formats
            << QByteArrayList{B::Record(0x00BD, B::U16(0) + B::U16(1) + B::U16(0) + rk(5, false) + B::U16(0) +
                                                    rk(6, false) + B::U16(0) + rk(7, false) + B::U16(3))}
            << QStringList{"", "5", "6", "7"};
        // The three cells cover two-byte characters, one-byte characters, and a rich text whose
        // count of formatting runs is 0.
        QTest::newRow("texts") << formats
                               << QByteArrayList{B::Cell(0x0204, 0, 0, 0,
                                                         B::Text16(QString::fromUtf8("Zoë 中"))),
                                                 B::Cell(0x0204, 0, 1, 0, B::Text16("narrow", false)),
                                                 B::Cell(0x00D6, 0, 2, 0, B::Text16("rich") + B::U16(0))}
                               << QStringList{QString::fromUtf8("Zoë 中"), "narrow", "rich"};
        // The second byte tells the kind: 00 for a boolean, 01 for an error. The first is the
        // value, so 2a 01 is error 2a, #N/A, while 01 00 is TRUE.
        QTest::newRow("booleans and errors")
            << formats
            << QByteArrayList{B::Cell(0x0205, 0, 0, 0, QByteArray::fromHex("0100")),
                              B::Cell(0x0205, 0, 1, 0, QByteArray::fromHex("0000")),
                              B::Cell(0x0205, 0, 2, 0, QByteArray::fromHex("2a01")),
                              B::Cell(0x0205, 0, 3, 0, QByteArray::fromHex("0701"))}
            << QStringList{"TRUE", "FALSE", "#N/A", "#DIV/0!"};
        // FORMULA: the cached result (8 bytes), flags, chain, then the expression (left empty).
        const QByteArray tail = B::U16(0) + B::U32(0) + B::U16(0);
        // A result ending in ff ff is no number, and its first byte gives the kind: 00 a text,
        // which follows in the record 0x0207 right after the formula, 01 a boolean, 02 an error,
        // with the value in the third byte. The last formula shows that a numeric result also
        // follows its date format.
        QTest::newRow("formula results")
            << formats
            << QByteArrayList{B::Cell(0x0006, 0, 0, 0, B::F64(42) + tail),
                              B::Cell(0x0006, 0, 1, 0, QByteArray::fromHex("000000000000ffff") + tail),
                              B::Record(0x0207, B::Text16("made", false)),
                              B::Cell(0x0006, 0, 2, 0, QByteArray::fromHex("010001000000ffff") + tail),
                              B::Cell(0x0006, 0, 3, 0, QByteArray::fromHex("02002a000000ffff") + tail),
                              B::Cell(0x0006, 0, 4, 1, B::F64(45000) + tail)}
            << QStringList{"42", "made", "TRUE", "#N/A", "2023-03-15"};
        // The pattern's record comes after the XF that refers to it, so the two can be matched
        // only once both are read. The custom pattern decides that the cell is a date with a time,
        // not how it is written. Serials -1 and 3000000 lie outside the days the format knows and
        // stay numbers.
        QTest::newRow("dates and times")
            << formats + QByteArrayList{B::Record(0x041E, B::U16(164) + B::Text16("yyyy/mm/dd hh:mm", false))}
            << QByteArrayList{B::Cell(0x0203, 0, 0, 1, B::F64(45000.75)),
                              B::Cell(0x0203, 0, 1, 2, B::F64(45000.5)),
                              B::Cell(0x0203, 0, 2, 3, B::F64(0.25)),
                              B::Cell(0x027E, 0, 3, 4, rk(45000, false)),
                              B::Cell(0x0203, 0, 4, 1, B::F64(-1)),
                              B::Cell(0x0203, 0, 5, 1, B::F64(3e6))}
            << QStringList{"2023-03-15", "2023-03-15 12:00:00", "06:00:00", "2023-03-15 00:00:00", "-1",
                           "3000000"};
        // Record 0x0022 with the value 1 moves day 0 to the first of January 1904.
        QTest::newRow("dates counted from 1904")
            << formats + QByteArrayList{B::Record(0x0022, B::U16(1))}
            << QByteArrayList{B::Cell(0x0203, 0, 0, 1, B::F64(0))} << QStringList{"1904-01-01"};
    }
    // Writes a book from the records of one case and reads row 1 back. The column count must equal
    // the number of expected texts, so a surplus cell to the right fails the case too.
    void xlsCellKinds()
    {
        QFETCH(QByteArrayList, globals);
        QFETCH(QByteArrayList, cells);
        QFETCH(QStringList, texts);
        BiffBook built;
        built.globals = globals;
        built.sheet = cells;
        const QString path = m_dir.filePath(QStringLiteral("kinds.xls"));
        QVERIFY(built.Write(path));
        Lumenkit::AxExcelFunction book;
        QVERIFY2(book.OpenExcel(path, false), qPrintable(book.GetErrorMsg()));
        QCOMPARE(book.GetColumnCout(), texts.size());
        QStringList read;
        for (int column = 1; column <= texts.size(); ++column) read << book.GetCellValue(1, column);
        QCOMPARE(read, texts);
    }

    // The shared string table runs on in CONTINUE records; a text split between two records goes
    // on after an option byte of its own, here from one-byte to two-byte characters.
    void xlsSharedStringsAcrossRecords()
    {
        using B = BiffBook;
        const QString split = QStringLiteral("abc") + QString::fromUtf8("дефг");
        // The table announces three strings. The second declares 7 characters in one-byte form,
        // but the record ends after "abc", so 4 are still owed by the next record.
        const QByteArray table = B::U32(3) + B::U32(3) + B::Text16("Num", false) +
                                 B::U16(quint16(split.size())) + char(0) + QByteArray("abc");
        // The option byte 1 switches the remaining characters to two bytes. A reader that kept the
        // first record's width would take the 8 bytes that follow as 8 characters instead of 4.
        QByteArray rest = QByteArray(1, char(1));
        for (const QChar c : split.mid(3)) rest += B::U16(c.unicode());
        // A rich text with two runs and a phonetic block, both to be passed over.
        rest += B::U16(4) + char(0x0C) + B::U16(2) + B::U32(3) + QByteArray("Rich") + QByteArray(8, 'r') +
                QByteArray(3, 'p');
        BiffBook built;
        // The CONTINUE record must come directly after the table it extends.
        built.globals = {B::Xf(0), B::Record(0x00FC, table), B::Record(0x003C, rest)};
        // Row i refers to string i, so each of the three strings is checked through a cell of its
        // own.
        for (int i = 0; i < 3; ++i) built.sheet << B::Cell(0x00FD, i, 0, 0, B::U32(quint32(i)));
        const QString path = m_dir.filePath(QStringLiteral("strings.xls"));
        QVERIFY(built.Write(path));
        Lumenkit::AxExcelFunction book;
        QVERIFY2(book.OpenExcel(path, false), qPrintable(book.GetErrorMsg()));
        QCOMPARE(RowsOf(book), (QList<int>{1, 2, 3}));
        QCOMPARE(book.GetCellValue(1, 1), QString("Num"));
        QCOMPARE(book.GetCellValue(2, 1), split);
        QCOMPARE(book.GetCellValue(3, 1), QString("Rich"));
    }

    // The older books (BIFF5, stream "Book"): texts in the code page the book names.
    void xlsOlderBooks()
    {
        using B = BiffBook;
        BiffBook built;
        built.version = 0x0500;
        built.globals = {B::Record(0x0042, B::U16(1252)), B::Xf(0), B::Xf(14)};
        // These texts have a 2-byte length and then one byte per character, with no option byte.
        // In code page 1252 the byte eb is ë. The packed number is 1001 * 4 + 2, again marked as
        // an integer.
        built.sheet = {B::Cell(0x0204, 0, 0, 0, B::U16(3) + QByteArray("Zo\xeb")),
                       B::Cell(0x0203, 0, 1, 1, B::F64(45000)),
                       B::Cell(0x027E, 1, 0, 0, B::U32(1001 << 2 | 2))};
        const QString path = m_dir.filePath(QStringLiteral("older.xls"));
        QVERIFY(built.Write(path));
        Lumenkit::AxExcelFunction book;
        QVERIFY2(book.OpenExcel(path, false), qPrintable(book.GetErrorMsg()));
        QCOMPARE(book.GetCellValue(1, 1), QString::fromUtf8("Zoë"));
        // The .xls reader shows format 14 as the date alone, whereas the .xlsx date cells above
        // carry a time even at midnight.
        QCOMPARE(book.GetCellValue(1, 2), QString("2023-03-15"));
        QCOMPARE(book.GetCellValue(2, 1), QString("1001"));
    }

    // Lengths, offsets and indexes that point past what the book holds: refused with a reason.
    void xlsDamageIsRefused_data()
    {
        using B = BiffBook;
        QTest::addColumn<QByteArrayList>("globals");
        QTest::addColumn<QByteArrayList>("cells");
        QTest::addColumn<QString>("message");
        const QByteArray table = B::Record(0x00FC, B::U32(1) + B::U32(1) + B::Text16("Num", false));
        const QString unreadable = QStringLiteral("The file cannot be read.");
        // The table holds one string, so 0 is the only valid index and 1 is the first one past it.
        QTest::newRow("string index past the table")
            << QByteArrayList{table} << QByteArrayList{B::Cell(0x00FD, 0, 0, 0, B::U32(1))} << unreadable;
        // 200 characters of two bytes need 400 bytes where the record holds 2.
        QTest::newRow("text longer than its record")
            << QByteArrayList{} << QByteArrayList{B::Cell(0x0204, 0, 0, 0, B::U16(200) + char(1) + "ab")}
            << unreadable;
        QTest::newRow("shared string longer than the table")
            << QByteArrayList{B::Record(0x00FC, B::U32(1) + B::U32(1) + B::U16(9000) + char(1) + "ab")}
            << QByteArrayList{} << unreadable;
        // The record has its row and column but ends before the format index and the value.
        QTest::newRow("record shorter than its cell")
            << QByteArrayList{} << QByteArrayList{B::Record(0x0203, B::U16(0) + B::U16(0))} << unreadable;
        // Such a record takes 6 bytes plus 6 per number, so 12 for one. This one has 11, because a
        // single byte stands where the 2-byte last column belongs.
        QTest::newRow("numbers record of a wrong length")
            << QByteArrayList{}
            << QByteArrayList{B::Record(0x00BD, B::U16(0) + B::U16(0) + B::U16(0) + B::U32(2) + "x")}
            << unreadable;
        // Columns count from 0 here, so 255 is the last valid one and 256 the first beyond it.
        QTest::newRow("column past the format's")
            << QByteArrayList{} << QByteArrayList{B::Cell(0x0203, 0, 256, 0, B::F64(1))} << unreadable;
        QTest::newRow("record running past the stream")
            << QByteArrayList{} << QByteArrayList{B::U16(0x0203) + B::U16(8000)} << unreadable;
        // The sheet's entry gives its start as offset 1073741824, far beyond the end of this small
        // stream.
        QTest::newRow("sheet past the stream")
            << QByteArrayList{B::Record(0x0085, B::U32(1u << 30) + QByteArray::fromHex("00000100") + "S")}
            << QByteArrayList{} << unreadable;
        // The presence of this record marks the book as encrypted, and it gets a message of its
        // own so that the user can tell it from damage.
        QTest::newRow("encrypted") << QByteArrayList{B::Record(0x002F, B::U16(0) + B::U32(0))}
                                   << QByteArrayList{}
                                   << QStringLiteral("The file is protected by a password.");
        QTest::newRow("too many rows declared")
            << QByteArrayList{}
            << QByteArrayList{B::Record(0x0200, B::U32(0) + B::U32(70000) + B::U32(1) + B::U16(0))}
            << QStringLiteral("The sheet is too large.");
    }
    // Checks the exact message and that no rows are left visible. Writing the file must succeed
    // first, so that a failed write is not taken for a refusal.
    void xlsDamageIsRefused()
    {
        QFETCH(QByteArrayList, globals);
        QFETCH(QByteArrayList, cells);
        QFETCH(QString, message);
        BiffBook built;
        built.globals = globals;
        built.sheet = cells;
        const QString path = m_dir.filePath(QStringLiteral("damaged.xls"));
        QVERIFY(built.Write(path));
        Lumenkit::AxExcelFunction book;
        QVERIFY(!book.OpenExcel(path, false));
        QCOMPARE(book.GetErrorMsg(), message);
        QCOMPARE(book.GetRowCout(), 0);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, necessary because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestSheetReaders)
#include "tst_SheetReaders.moc"
