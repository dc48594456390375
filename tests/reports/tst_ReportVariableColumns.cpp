// Report definitions with variable columns: one column per day of the data, blocks of fields joined
// in one cell, group totals captioned by their group, and the shipped day reports printed in full.
#include <QFontMetricsF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "NCReport.h"
#include "ReportTable.h"

namespace {

// Two fixed columns and up to 32 day columns whose captions start at header field 2.
const char* const kDayColumns =
    "{\"page\": {\"size\": \"A4\"}, \"header\": {\"list\": \"h\"}, \"detail\": {\"list\": \"d\"},"
    " \"columns\": [{\"caption\": \"h0\", \"value\": 0},"
    "               {\"caption\": \"h1\", \"value\": 1, \"count\": true},"
    "               {\"caption\": \"h2\", \"value\": 2, \"repeat\": {\"max\": 32}},"
    "               {\"caption\": \"\", \"value\": 40, \"sum\": true}],"
    " \"group\": {\"field\": 0, \"total\": \"g0\"}}";

// A name and up to three blocks of three fields each.
const char* const kBlocks =
    "{\"header\": {\"list\": \"h\"}, \"detail\": {\"list\": \"d\"},"
    " \"columns\": [{\"caption\": \"d0\", \"value\": 1},"
    "               {\"caption\": \"\", \"value\": 2, \"join\": 3, \"repeat\": {\"max\": 3, \"step\": 3}}]}";

// A refused definition only raises a warning, and the caller gets whatever Parse left in it; the
// comparisons that follow are what make the test fail.
ReportDefinition Parse(const char* json)
{
    ReportDefinition def;
    QString error;
    if (!ReportDefinition::Parse(QByteArray(json), def, error)) qWarning("%s", qPrintable(error));
    return def;
}

// Ends each field with a comma, the last one included, so {"a", "b"} becomes "a,b,". Nothing is
// escaped, so the values passed in must not contain commas themselves.
QString Line(const QStringList& fields)
{
    return fields.join(',') + ',';
}

// Flattens the table to one string per row, led by the row kind: 0 is a detail row and 1 a group
// total.
QStringList Printed(const ReportTable& table)
{
    QStringList rows;
    for (const ReportRow& row : table.rows) rows << QString::number(row.kind) + ":" + row.cells.join("|");
    return rows;
}

// The "-" sends the text to standard output. If the tool cannot start, the result is empty, so
// callers look for the tool first.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class TestReportVariableColumns : public QObject {
    Q_OBJECT
private slots:
    void dayColumnsFollowTheData_data();
    void dayColumnsFollowTheData();
    void groupTotalsCaptionedByTheirGroup();
    void blocksJoinTheirFields();
    void badVariableColumnsAreRefused_data();
    void badVariableColumnsAreRefused();
    void shippedDayReportsPrintEveryPage_data();
    void shippedDayReportsPrintEveryPage();
};

// The definition allows at most 32 day columns, so 32 is the last count that fits and 40 is cut to
// 32.
void TestReportVariableColumns::dayColumnsFollowTheData_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("columns");
    QTest::newRow("a week") << 7 << 7;
    QTest::newRow("a month") << 31 << 31;
    QTest::newRow("the longest default range") << 32 << 32;
    QTest::newRow("more than the definition holds") << 40 << 32;
}

void TestReportVariableColumns::dayColumnsFollowTheData()
{
    QFETCH(int, days);
    QFETCH(int, columns);
    const ReportDefinition def = Parse(kDayColumns);
    QStringList header{"Dept", "Name"};
    QStringList detail{"Sales", "Ann"};
    for (int d = 1; d <= days; ++d) {
        header << QString("%1  Mon").arg(d);
        detail << QString("S%1").arg(d);
    }
    const ReportTable table = ReportTable::Build(def, Line(header), {Line(detail)});
    // The two fixed columns, the day columns and the closing sum column: a week gives 2 + 7 + 1 =
    // 10.
    QCOMPARE(table.columns.size(), size_t(2 + columns + 1));
    // Copy n of the repeated column takes its caption from header field 2 + n and its value from
    // the same field of the detail line, so both must match their source lists from place 2 on.
    QCOMPARE(table.captions.mid(2, columns), header.mid(2, columns));
    QCOMPARE(table.rows.front().cells.mid(2, columns), detail.mid(2, columns));
    // Every copy keeps the template's layout.
    QCOMPARE(table.columns[2 + columns - 1].width, def.columns[2].width);
}

void TestReportVariableColumns::groupTotalsCaptionedByTheirGroup()
{
    const ReportDefinition def = Parse(kDayColumns);
    QStringList header{"Dept", "Name", "1  Mon", "2  Tue"};
    auto person = [](const QString& dept, const QString& name, const QString& hours) {
        // The sum column reads field 40, so the short line is padded with empty fields until the
        // hours land exactly there. The padding adds no day columns: the header names two days and
        // the table has two.
        QStringList fields{dept, name, "L", " "};
        while (fields.size() < 40) fields << "";
        return Line(fields << hours);
    };
    const ReportTable table = ReportTable::Build(
        def, Line(header),
        {person("Sales", "Ann", "8.00"), person("Sales", "Bob", "1.50"), person("HR", "Cy", "2")});
    // A total follows when the department changes and again at the end of the data. It carries the
    // group's name, the number of its rows in the counted column and "--" where nothing is added
    // up. Sums get two decimals, 8.00 + 1.50 = 9.50, while a detail cell keeps its text: "2" stays
    // "2" and only its total reads "2.00".
    QCOMPARE(Printed(table), (QStringList{"0:Sales|Ann|L| |8.00", "0:Sales|Bob|L| |1.50",
                                          "1:Sales|2|--|--|9.50", "0:HR|Cy|L| |2", "1:HR|1|--|--|2.00"}));
}

void TestReportVariableColumns::blocksJoinTheirFields()
{
    const ReportDefinition def = Parse(kBlocks);
    // Blocks start at fields 2 and 5, three fields each. The first column's caption comes from
    // field 0 of the detail line, not from the header, which is why each line starts with "Name".
    const ReportTable table =
        ReportTable::Build(def, "Head,",
                           {Line({"Name", "Ann", "10-01", "Thu", "L", "10-02", "Fri", " "}),
                            Line({"Name", "Bob", "10-01", "Thu", ""})});
    QCOMPARE(table.columns.size(), size_t(1 + 2));  // the longest line holds two blocks
    QCOMPARE(table.captions.front(), QString("Name"));
    // Fields of a block are stacked with line breaks, and a blank or empty one at the end adds no
    // break: Ann's second block ends at "Fri". Bob has only one block, so his second cell is
    // empty.
    QCOMPARE(Printed(table), (QStringList{"0:Ann|10-01\nThu\nL|10-02\nFri", "0:Bob|10-01\nThu|"}));
}

// Each row is one column definition that must be turned down: a join of no fields, a negative
// number of copies, a step that would never advance, and a group caption "g" without the field
// number that "g0" has.
void TestReportVariableColumns::badVariableColumnsAreRefused_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("no fields joined") << "{\"value\": 1, \"join\": 0}";
    QTest::newRow("negative copies") << "{\"value\": 1, \"repeat\": {\"max\": -1}}";
    QTest::newRow("no step") << "{\"value\": 1, \"repeat\": {\"max\": 3, \"step\": 0}}";
    QTest::newRow("a group reference without its field") << "{\"caption\": \"g\", \"value\": 1}";
}

void TestReportVariableColumns::badVariableColumnsAreRefused()
{
    QFETCH(QString, column);
    // The frame around the column is the same as in the block definition that other tests parse,
    // so the column is what gets refused. A message must come with the refusal.
    const QString json =
        QString("{\"header\": {\"list\": \"h\"}, \"detail\": {\"list\": \"d\"}, \"columns\": [%1]}")
            .arg(column);
    ReportDefinition def;
    QString error;
    QVERIFY(!ReportDefinition::Parse(json.toUtf8(), def, error));
    QVERIFY(!error.isEmpty());
}

// The file name also selects the shape of the strings built in the test, and the font size is the
// one used to measure whether texts fit.
void TestReportVariableColumns::shippedDayReportsPrintEveryPage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("headerList");
    QTest::addColumn<QString>("detailList");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("daily attendance, 32 days") << "dailyAttendance.ncr"
                                               << "baseInfo"
                                               << "dailyAttendance" << 6;
    QTest::newRow("attendance card") << "attendanceCard.ncr"
                                     << "baseInfo"
                                     << "attendanceCard" << 7;
    QTest::newRow("monthly summary") << "monthlySummary.ncr"
                                     << "baseInfo"
                                     << "monthlySummary" << 7;
}

// Strings shaped as the page builds them, for 300 persons over 32 days.
void TestReportVariableColumns::shippedDayReportsPrintEveryPage()
{
    QFETCH(QString, file);
    QFETCH(QString, headerList);
    QFETCH(QString, detailList);
    QFETCH(int, fontSize);
    const int kPersons = 300, kDays = 32;
    const QString weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // These six fields open the header line of all three reports; each branch may append its own.
    // "Title" must not turn up in any other field, because it is counted once per page further
    // down.
    QStringList head{"Acme",       "Title",       "From 2026-02-28 to 2026-03-31",
                     "Checked By", "Approved By", "DateTime2026-03-31  09:00"};
    QStringList detail;
    if (file == "dailyAttendance.ncr") {
        head << "Late-In=L;  Absence=X;  "
             << "Full Name"
             << "Employee ID"
             << "Regular Hours"
             << "Round Hours"
             << "Overtime"
             << "Late-In"
             << "Early-Out"
             << "Absence"
             << "LeaveTrip"
             << "Actual Hours";
        // Thirty-two days run past the end of a month, so the day number starts over: index 30
        // gives "31  Mon" and index 31 gives "1  Thu".
        for (int d = 0; d < kDays; ++d) head << QString("%1  %2").arg(1 + d % 31).arg(weekdays[d % 7]);
        for (int p = 0; p < kPersons; ++p) {
            // The first 150 persons are in Sales and the rest in Workshop, so each department is
            // one unbroken run and gets a single total.
            QStringList fields{p < kPersons / 2 ? "Sales" : "Workshop", QString("Person %1").arg(p),
                               QString::number(1000 + p)};
            for (int i = 0; i < 8; ++i) fields << "176.00";
            // Every fifth day carries seven letters at once, a wide cell among the single marks.
            for (int d = 0; d < kDays; ++d) fields << (d % 5 == 0 ? "RWTLEXA" : "L");
            detail << Line(fields);
        }
    } else if (file == "attendanceCard.ncr") {
        head << "Late-In=L;  ";
        // Thirty persons with five lines each: four lines of seven days and one of four make the
        // 32 days. Each line repeats the captions and the person, then adds six fields per day.
        for (int p = 0; p < kPersons / 10; ++p)
            for (int line = 0; line < 5; ++line) {
                QStringList fields{"Full Name", "Employee ID", QString("Person %1").arg(p),
                                   QString::number(p)};
                for (int d = 0; d < (line < 4 ? 7 : 4); ++d)
                    fields << "2026-03-01"
                           << "Sun"
                           << "08:30-12:00\n13:00-17:30"
                           << "08:31-12:00\n12:59-17:45"
                           << "8.00"
                           << "RL";
                detail << Line(fields);
            }
    } else {
        const QStringList captions{
            "Employee ID", "Full Name",      "Department", "Date",      "Workday",      "Timetable",
            "Check-Date",  "Reset Period",   "Late-In",    "Early-Out", "Round Hours",  "Absence",
            "Overtime",    "Overtime Level", "LeaveTrip",  "CafeTime",  "Actual Hours", "Total"};
        // Each of the 960 lines brings all 18 captions before its values, so the first value is
        // field 18.
        for (int p = 0; p < kPersons / 10; ++p)
            for (int d = 0; d < kDays; ++d)
                detail << Line(captions + QStringList{QString::number(p), QString("Person %1").arg(p),
                                                      "Sales", "2026-03-01", "Sun",
                                                      "08:30-12:00\n13:00-17:30", "08:31-12:00\n12:59-17:45",
                                                      "0.00", "0.02", "0.00", "7.98", "0.00", "0.25",
                                                      "Overtime Level 1", "0.00",
                                                      "SubPeriod:Normal(10:00-10:25)", "8.23", "--", "--"});
    }
    NCReport report;
    report.setReportFile(QStringLiteral(REPORT_DEFINITION_DIR "/") + file, true);
    // The lists are registered under the names passed in before the report runs. The header is a
    // single line, the detail one line per row.
    report.addStringList(headerList, {Line(head)});
    report.addStringList(detailList, detail);
    QVERIFY2(report.runReportToPreview(), qPrintable(report.lastError()));
    const NCReportOutput* out = report.output();
    // Kept as a number because the PDF is checked against it later. More than one page is
    // required, or the checks for repeated page heads would prove little.
    const int pages = out->pageCount();
    QVERIFY(pages > 1);

    // Nothing is cut: every word of every caption fits its column (cells wrap at words only). Text is
    // measured large and scaled back, as print lays it out.
    const int kScale = 8;
    QFont font("DejaVu Sans");
    // At font size 6 the text is measured at 48 pixels and the width divided by 8, which keeps
    // rounding to whole pixels from distorting small sizes. Bold is used for captions and figures
    // alike.
    font.setPixelSize(fontSize * kScale);
    font.setBold(true);
    const QFontMetricsF large(font);
    const ReportTable& table = out->table();
    QStringList cut;
    auto fits = [&](const QString& text, int column) {
        // The cell's padding, and a point to spare: printers measure text a little wider than screens.
        const double room = out->columnWidths()[size_t(column)] - 6;
        // Texts that are too wide are collected instead of failing at once, so one run reports all
        // of them with their width and the room they had.
        const double width = large.horizontalAdvance(text) / kScale;
        if (width > room) cut << QString("%1 (%2 > %3)").arg(text).arg(width).arg(room);
    };
    // Captions may wrap between words, so "Employee ID" is tested as "Employee" and "ID", each on
    // its own. Figures in summed columns are tested whole.
    for (int c = 0; c < table.captions.size(); ++c)
        for (const QString& word : table.captions.at(c).split(' ', Qt::SkipEmptyParts)) fits(word, c);
    // Nor are the figures, totals included, broken over lines.
    for (const ReportRow& row : table.rows)
        for (int c = 0; c < row.cells.size(); ++c)
            if (table.columns[size_t(c)].summed) fits(row.cells.at(c), c);
    // The same figure can be too wide in hundreds of rows; one mention is enough for the message.
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));

    // Comes after the width checks, so those count even where the tool is absent. The skip ends
    // only the current data row.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    // With the variable set the PDF is kept, for example as engine-dailyAttendance.pdf; otherwise
    // it goes with the temporary directory when the test ends.
    const QString pdf =
        qEnvironmentVariableIsSet("REPORT_PDF_DIR")
            ? qEnvironmentVariable("REPORT_PDF_DIR") + "/engine-" + QString(file).replace(".ncr", ".pdf")
            : dir.filePath("out.pdf");
    QVERIFY2(report.runReportToPdf(pdf), qPrintable(report.lastError()));
    const QString text = PdfText(pdf);
    // pdftotext ends each page with a form feed, so this count is the number of PDF pages, which
    // must equal the preview's.
    QCOMPARE(text.count(QChar('\f')), pages);
    // Exactly one title per page shows that the page head is repeated and never doubled.
    QCOMPARE(text.count("Title"), pages);
    for (int page = 1; page <= pages; ++page)
        QVERIFY(text.contains(QString("Page %1 of %2").arg(page).arg(pages)));
    if (file == "dailyAttendance.ncr") {
        QCOMPARE(text.count("Late-In=L;"), pages);  // the legend on every page
        QVERIFY(text.contains("Workshop"));
        QVERIFY(text.contains("26400.00"));  // the Sales total of a column: 150 x 176
    }
}

QTEST_MAIN(TestReportVariableColumns)
#include "tst_ReportVariableColumns.moc"
