// The spreadsheet readers on sheets at and beyond the formats' limits: every such file is read or
// refused within a second, the readers hold only the cells present, and the rows are walked by
// the cells present rather than by the declared range.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include "Lumenkit/AxExcelFunction.h"
#include "Toleron/CXlntExcelAPI.h"
#include "XlsxParts.h"

namespace {
constexpr qint64 kSecond = 1000;
constexpr int kLastRow = Toleron::CXlntExcelAPI::kMaxRows;
constexpr int kLastColumn = Toleron::CXlntExcelAPI::kMaxColumns;

QList<int> RowsOf(const Toleron::CXlntExcelAPI& book)
{
    QList<int> rows;
    for (int row = book.NextRow(0); row != 0; row = book.NextRow(row)) rows << row;
    return rows;
}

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
    QTemporaryDir m_dir;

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
        QTest::addColumn<int>("columns");
        QTest::newRow("one cell at row 100,000,000") << "cell-at-row-100m.xlsx" << false << QList<int>() << 0;
        QTest::newRow("one cell at XFD1048576")
            << "cell-at-last-row-and-column.xlsx" << true << QList<int>{1, kLastRow} << kLastColumn;
        QTest::newRow("one cell at the largest int row")
            << "cell-at-int-max-row.xlsx" << false << QList<int>() << 0;
        QTest::newRow("a row after the largest int row")
            << "row-after-int-max.xlsx" << false << QList<int>() << 0;
        QTest::newRow("ten column letters") << "long-column-letters.xlsx" << false << QList<int>() << 0;
        QTest::newRow(".xls with a directory name past its field")
            << "long-directory-name.xls" << false << QList<int>() << 0;
    }
    void damagedFilesAreReadOrRefusedAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(bool, read);
        QFETCH(QList<int>, rows);
        QFETCH(int, columns);
        const QString path = QFINDTESTDATA("data/" + file);
        QVERIFY(!path.isEmpty());
        QElapsedTimer clock;
        clock.start();
        Lumenkit::AxExcelFunction book;
        QCOMPARE(book.OpenExcel(path, false), read);
        if (read) {
            QCOMPARE(RowsOf(book), rows);
            QCOMPARE(book.GetRowCout(), rows.last());
            QCOMPARE(book.GetColumnCout(), columns);
        } else {
            QVERIFY(!book.GetErrorMsg().isEmpty());
        }
        if (file.endsWith(QLatin1String(".xlsx"))) {
            Toleron::CXlntExcelAPI reader;
            QCOMPARE(reader.OpenExcel(path.toStdString(), false), read);
            if (read) QCOMPARE(RowsOf(reader), rows);
        }
        QVERIFY2(clock.elapsed() < kSecond, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    // Row numbers and cell references at and past the format's limits; beyond them the book is
    // refused, whatever the number's size.
    void referencesAtTheLimits_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("columnCount");
        const auto cell = [](const QByteArray& row, const QByteArray& reference) -> QByteArray {
            return "<row r=\"" + row + "\"><c r=\"" + reference +
                   "\" t=\"inlineStr\"><is><t>x</t></is></c></row>";
        };
        QTest::newRow("last column") << cell("1", "XFD1") << true << 1 << kLastColumn;
        QTest::newRow("column after the last") << cell("1", "XFE1") << false << 0 << 0;
        QTest::newRow("lower-case letters") << cell("2", "ab2") << true << 2 << 28;
        QTest::newRow("letters that overflow an int") << cell("1", "ZZZZZZZZZZZZZZ1") << false << 0 << 0;
        QTest::newRow("no letters") << cell("3", "7") << true << 0 << 0;
        QTest::newRow("a letter that is no A to Z") << cell("3",
                                                            "\xc3\x84"
                                                            "B3")
                                                    << true << 0 << 0;
        QTest::newRow("last row") << cell("1048576", "A1048576") << true << kLastRow << 1;
        QTest::newRow("row after the last") << cell("1048577", "A1048577") << false << 0 << 0;
        QTest::newRow("row of twenty digits") << cell("99999999999999999999", "A1") << false << 0 << 0;
        QTest::newRow("row after the last, counted on")
            << cell("1048576", "A1") + "<row><c t=\"inlineStr\"><is><t>y</t></is></c></row>" << false << 0
            << 0;
        QTest::newRow("cell after the last column, counted on")
            << QByteArray("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c><c><v>2</v></c></row>") << false << 0 << 0;
        QTest::newRow("negative row: the next one") << cell("4", "A4") + cell("-9", "B1") << true << 5 << 2;
    }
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
        parts.sheet = XlsxParts::Sheet(
            "<row r=\"1\"><c r=\"A1\" s=\"1\"><v>45000.5</v></c><c r=\"B1\" s=\"1\"><v>2958465</v></c>"
            "<c r=\"C1\" s=\"1\"><v>45000000000000</v></c><c r=\"D1\" s=\"1\"><v>-1e300</v></c></row>");
        parts.styles =
            "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs "
            "count=\"2\">"
            "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
        const QString path = m_dir.filePath(QStringLiteral("dates.xlsx"));
        QVERIFY(parts.Write(path));
        Lumenkit::AxExcelFunction book;
        QVERIFY(book.OpenExcel(path, false));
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
        QCOMPARE(reader.NextRow(1000000), 0);
        QCOMPARE(reader.NextRow(-5), 1);
        QCOMPARE(reader.NextRow(std::numeric_limits<int>::max()), 0);
        std::string text;
        QVERIFY(reader.GetCellValue(500000, 8, text));
        QCOMPARE(text, std::string());
        QVERIFY(reader.GetCellValue(1000000, 3, text));
        QCOMPARE(text, std::string("far"));

        Lumenkit::AxExcelFunction book;
        QVERIFY(book.OpenExcel(path, false));
        QCOMPARE(RowsOf(book), (QList<int>{1, 7, 1000000}));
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
        writer.BeginAddMemory(3, 1, 1);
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
        QCOMPARE(book.GetCellValue(300, 2), QString());
    }

    // The range an .xls sheet declares (its DIMENSIONS record) up to the format's 65536 x 256 is
    // read, within a second; beyond it the file is refused.
    void xlsDeclaredRangeAtTheLimits_data()
    {
        QTest::addColumn<quint32>("rows");
        QTest::addColumn<quint16>("columns");
        QTest::addColumn<bool>("read");
        QTest::newRow("65536 x 256") << quint32(65536) << quint16(256) << true;
        QTest::newRow("257 columns") << quint32(2) << quint16(257) << false;
        QTest::newRow("65537 rows") << quint32(65537) << quint16(2) << false;
    }
    void xlsDeclaredRangeAtTheLimits()
    {
        QFETCH(quint32, rows);
        QFETCH(quint16, columns);
        QFETCH(bool, read);
        const QString path = m_dir.filePath(QStringLiteral("declared.xls"));
        Lumenkit::AxExcelFunction writer;
        QVERIFY(writer.OpenExcel(path, true));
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
        const auto put = [&bytes](int at, quint32 value, int size) {
            for (int i = 0; i < size; ++i) bytes[at + i] = char((value >> (8 * i)) & 0xFF);
        };
        put(record + 8, rows, 4);
        put(record + 14, columns, 2);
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
};

QTEST_GUILESS_MAIN(TestSheetReaders)
#include "tst_SheetReaders.moc"
