// Cell texts break at word boundaries and inside a word only when that one word is wider than its
// cell, unless it is a figure, which stays whole and is shrunk; the three reports whose headings
// once broke in the middle print them whole, and Time Card List's totals fit their columns.
#include <QFontMetricsF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "NCReport.h"
#include "NCReportOutput.h"
#include "ReportDefinition.h"
#include "ReportTable.h"
#include "ReportTextWrap.h"

namespace {

// The tests measure the room and the text with this same font, so a substitute font, where this
// one is not installed, changes both alike.
QFont CellFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(64);
    return font;
}

// "-" makes pdftotext write to its standard output, which is read once the process has ended. If
// the program cannot be started the text is empty, so the callers look for it first.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The parts of a text between the places where it may break: each must print whole.
QStringList Segments(const QString& text)
{
    // Begins with one empty part, so that last() is valid for the first character.
    QStringList parts{QString()};
    for (int at = 0; at < text.size(); ++at) {
        // The break lies before this character, which therefore opens the next part:
        // "SubPeriod:Normal(10:00-10:25)" gives "SubPeriod:", "Normal", "(10:00-" and "10:25)".
        if (ReportTextWrap::BreaksBefore(text, at)) parts << QString();
        parts.last() += text.at(at);
    }
    // A break after spaces leaves them at the end of the part before it; they are not printed at a
    // line's end, so they are cut off, and parts that held nothing else are removed.
    for (QString& part : parts) part = part.trimmed();
    parts.removeAll(QString());
    return parts;
}

}  // namespace

// Goes from the rule to the paper: where a text may break, which lines result in a given room,
// whether the words survive in a printed PDF, and whether large totals keep to one line in Time
// Card List.
class TestReportTextWrap : public QObject {
    Q_OBJECT
private slots:
    void breakOpportunities_data();
    void breakOpportunities();
    void breaksAtWords_data();
    void breaksAtWords();
    void wordsPrintWhole_data();
    void wordsPrintWhole();
    void timeCardListFiguresFit_data();
    void timeCardListFiguresFit();
};

void TestReportTextWrap::breakOpportunities_data()
{
    // "|" marks each place where a line may break.
    QTest::addColumn<QString>("marked");
    QTest::newRow("before a bracket") << "total|(minutes)";
    // The colon after a word allows a break, the one inside 10:00 does not. The dash between two
    // clock times allows one too, after the dash.
    QTest::newRow("after a colon or a dash") << "SubPeriod:|Normal|(10:00-|10:25)";
    // A run of spaces stays with the word before it; the break comes after its last space.
    QTest::newRow("after spaces") << "Early |leave  |minutes";
    // A minus directly before a number is its sign and must not be parted from it.
    QTest::newRow("a sign and a clock time stay") << "-1.50 |10:00 |-5";
    // A slash after a word allows a break behind it; the one that follows the bracket does not.
    QTest::newRow("inside a word after a slash") << "in/|out |(/x)";
    QTest::newRow("no break in a plain word") << "Absence";
    // Slashes, dashes, commas and points inside a figure allow no break. This holds for
    // "0.00-0.00" as well, unlike the dash between two clock times above.
    QTest::newRow("dates and numbers stay whole") << "2026-12-01 |01/12/2026 |-10,205.90 |0.00-0.00";
}

void TestReportTextWrap::breakOpportunities()
{
    QFETCH(QString, marked);
    // Strips the marks, asks for a break at each position and puts the marks back, so that a
    // missing break and one too many both show in the compared text. As "|" is the mark here, the
    // break after a real bar is covered by breaksAtWords().
    const QString text = QString(marked).remove('|');
    QString found;
    for (int at = 0; at < text.size(); ++at) {
        if (ReportTextWrap::BreaksBefore(text, at)) found += '|';
        found += text.at(at);
    }
    QCOMPARE(found, marked);
}

void TestReportTextWrap::breaksAtWords_data()
{
    // The room is the width of a text of the same font, so that the cases hold for any of its sizes.
    QTest::addColumn<QString>("text");
    // A text whose width is the room, not a number of pixels.
    QTest::addColumn<QString>("room");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << "total(minutes)"
                          << "total(minutes)" << QStringList{"total(minutes)"};
    QTest::newRow("before a bracket") << "total(minutes)"
                                      << "(minutes)" << QStringList{"total", "(minutes)"};
    QTest::newRow("as many words as fit") << "Early leave minutes"
                                          << "Early leave" << QStringList{"Early leave", "minutes"};
    // "Absences" is one letter wider than the room, so its "s" goes to a line of its own. The next
    // word is whole again, because "s Absence" would not fit either.
    QTest::newRow("only the word that cannot fit is broken")
        << "Absences Absence"
        << "Absence" << QStringList{"Absence", "s", "Absence"};
    // The line feed ends a line by itself, and the slot times on each side of it stay in one
    // piece.
    QTest::newRow("explicit lines stay") << "08:00-12:00\n13:00-17:30"
                                         << "13:00-17:30" << QStringList{"08:00-12:00", "13:00-17:30"};
    // The bar stays at the end of the first line, and the room has to include it.
    QTest::newRow("after the bar between slots")
        << "08:30-12:00|13:30-17:30"
        << "08:30-12:00|" << QStringList{"08:30-12:00|", "13:30-17:30"};
    QTest::newRow("spaces at a break are dropped") << "Late   In"
                                                   << "Late  " << QStringList{"Late", "In"};
    // A figure is never broken, however narrow its room: the painter shrinks its line instead.
    QTest::newRow("a number wider than its room") << "10205.90"
                                                  << "1020" << QStringList{"10205.90"};
    // The break before the figure is used, but the figure is then left whole on a line wider than
    // the room.
    QTest::newRow("a number after a word") << "Total 10205.90"
                                           << "Total 1" << QStringList{"Total", "10205.90"};
    // All three are wider than the room of two digits, and each takes one unbroken line.
    QTest::newRow("a date, a time, a signed number") << "2026-12-01 125:30 -1.50"
                                                     << "20" << QStringList{"2026-12-01", "125:30", "-1.50"};
    // Letters among the digits make it a word and not a figure, so it is cut where the room ends.
    QTest::newRow("a card of letters and digits still breaks") << "3A4C9441"
                                                               << "3A4C" << QStringList{"3A4C", "9441"};
}

void TestReportTextWrap::breaksAtWords()
{
    QFETCH(QString, text);
    QFETCH(QString, room);
    QFETCH(QStringList, lines);
    const QFontMetricsF metrics(CellFont());
    QCOMPARE(ReportTextWrap::Lines(metrics, metrics.horizontalAdvance(room), text), lines);
    // Too narrow for a single character: one a line, nothing lost.
    QCOMPARE(ReportTextWrap::Lines(metrics, 1, "ab c"), (QStringList{"a", "b", "c"}));
    // The shrink that fits the widest line into the room; none for lines that fit.
    const double narrow = metrics.horizontalAdvance("1020");
    QCOMPARE(ReportTextWrap::FitScale(metrics, narrow, {"10", "10205.90"}),
             narrow / metrics.horizontalAdvance("10205.90"));
    // "1020" is exactly as wide as the room, which still counts as fitting.
    QCOMPARE(ReportTextWrap::FitScale(metrics, narrow, {"10", "1020"}), 1.0);
}

void TestReportTextWrap::wordsPrintWhole_data()
{
    // The generators' captions and a row of values; captions must print with every word whole, values
    // with every part between break opportunities whole.
    QTest::addColumn<QString>("file");
    // The name under which the definition looks for its detail rows; it differs from report to
    // report and has to match the .ncr file.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("Time Card List")
        << "timeCardList.ncr"
        << "timeCardList" << QStringList{"Department",     "Full Name",    "Card Number",   "Employee ID",
                                         "Date",           "Timetable",    "Regular Hours", "Overtime",
                                         "Overtime Level", "Reset Period", "Absence",       "Round Hours",
                                         "Late-In",        "Early-Out",    "LeaveTrip",     "Actual Hours"}
        << QStringList{"Sales", "Ann Example", "3A4C9441", "1001", "2026-12-01", "Normal",
                       "8.00",  "0.00",        "OT1",      "0.00", "0.00",       "8.00",
                       "0.00",  "0.00",        "0.00",     "8.00", "Total",      "--"};
    // The figures agree with the times beside them: 10:00 to 10:25 is 25 minutes, 08:58 to 18:02
    // is 544, and 19:00 to 21:00 is 120.
    QTest::newRow("Device Attendance State Summary")
        << "outbound.ncr"
        << "detailInfo"
        << QStringList{"Department",
                       "Full Name",
                       "Card Number",
                       "Employee ID",
                       "Date",
                       "out time",
                       "back time",
                       "total(minutes)",
                       "Sign in",
                       "Sign out",
                       "total(minutes)",
                       "work OverTime Sign in",
                       "work OverTime Sign Out",
                       "total(minutes)"}
        << QStringList{"Sales", "Ann Example", "3A4C9441", "1001", "2026-12-01", "10:00", "10:25",
                       "25",    "08:58",       "18:02",    "544",  "19:00",      "21:00", "120"};
    // The check times and the café time are the values with breaks inside them, so they are looked
    // for in parts, such as "08:58-" and "12:01".
    QTest::newRow("Monthly Summary") << "monthlySummary.ncr"
                                     << "monthlySummary"
                                     << QStringList{"Employee ID", "Full Name",      "Department",
                                                    "Date",        "Workday",        "Timetable",
                                                    "Check-Date",  "Reset Period",   "Late-In",
                                                    "Early-Out",   "Round Hours",    "Absence",
                                                    "Overtime",    "Overtime Level", "LeaveTrip",
                                                    "CafeTime",    "Actual Hours",   "Total"}
                                     << QStringList{"1001",
                                                    "Ann Example",
                                                    "Sales",
                                                    "2026-12-01",
                                                    "Tuesday",
                                                    "Normal",
                                                    "08:58-12:01 13:00-18:02",
                                                    "0.00",
                                                    "0.00",
                                                    "0.00",
                                                    "8.00",
                                                    "0.00",
                                                    "0.00",
                                                    "OT1",
                                                    "0.00",
                                                    "SubPeriod:Normal(10:00-10:25)",
                                                    "8.00",
                                                    "--",
                                                    "--"};
}

void TestReportTextWrap::wordsPrintWhole()
{
    // The check reads the words back from the PDF, which cannot be done without this tool.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QFETCH(QString, file);
    QFETCH(QString, list);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, values);
    QTemporaryDir dir;
    NCReport report;
    report.setReportFile(QString(REPORT_DEFINITION_DIR) + "/" + file, true);
    QVERIFY2(report.hasDefinition(), qPrintable(report.lastError()));
    report.addStringList("baseInfo", {"Co,Title,Period,Checked,Approved,Printed,All Total,"});
    // A detail line carries the captions first and the values after them, each field followed by a
    // comma. No caption or value here may hold a comma itself, since it would move all the fields
    // behind it.
    report.addStringList(list, {(captions + values).join(',') + ','});
    const QString pdf = dir.filePath("report.pdf");
    QVERIFY2(report.runReportToPdf(pdf), qPrintable(report.lastError()));
    const QString text = PdfText(pdf);
    QStringList whole;
    // Captions are split at spaces alone, which asks more than the wrapping rule: "total(minutes)"
    // may break before its bracket, but has to print in one piece here, so its column must be wide
    // enough. Values are held only to the parts between their break opportunities.
    for (const QString& caption : captions) whole << caption.split(' ');
    for (const QString& value : values) whole << Segments(value);
    // A word broken over two lines is no longer one run of characters in the extracted text, so
    // the search for it fails.
    for (const QString& word : whole)
        QVERIFY2(text.contains(word), qPrintable(file + ": \"" + word + "\" is broken in\n" + text));
}

void TestReportTextWrap::timeCardListFiguresFit_data()
{
    // The largest totals of a month: the hours columns (Regular Hours, Reset Period, Absence, Round
    // Hours, LeaveTrip, Actual Hours), then Overtime, Late-In and Early-Out; each a detail row's value,
    // so that its group's total and the grand total print the same figure.
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minor");
    // True when each figure must print at full size; false when the summed columns have to shrink
    // theirs.
    QTest::addColumn<bool>("fits");
    QTest::newRow("demo company, 60 persons") << "13488.00"
                                              << "167.04" << true;
    // 248 hours for each person; the next row has ten times the persons and ten times the hours.
    QTest::newRow("1,000 persons") << "248000.00"
                                   << "833.33" << true;
    QTest::newRow("10,000 persons") << "2480000.00"
                                    << "8333.33" << true;
    // Wider than any of the summed columns, the minor ones included, so that every one of the nine
    // has to shrink.
    QTest::newRow("beyond any column: shrunk, not wrapped") << "123456789012.00"
                                                            << "123456789.00" << false;
}

void TestReportTextWrap::timeCardListFiguresFit()
{
    QFETCH(QString, hours);
    QFETCH(QString, minor);
    QFETCH(bool, fits);
    ReportDefinition def;
    QString error;
    QVERIFY2(ReportDefinition::Load(QString(REPORT_DEFINITION_DIR) + "/timeCardList.ncr", def, error),
             qPrintable(error));
    // The 16 captions come first and the 18 values after them. Counted from 0 among the values,
    // hours stands at 6, 9, 10, 11, 14 and 15, and minor at 7, 12 and 13.
    QStringList fields{"Department",     "Full Name",    "Card Number",   "Employee ID",
                       "Date",           "Timetable",    "Regular Hours", "Overtime",
                       "Overtime Level", "Reset Period", "Absence",       "Round Hours",
                       "Late-In",        "Early-Out",    "LeaveTrip",     "Actual Hours"};
    // The demo's longest department and name, and its widest timetable and level.
    fields << "Administration"
           << "David Lindqvist"
           << "3A4C9441"
           << "1001"
           << "2026-12-01"
           << "08:00-17:00" << hours << minor << "No Record" << hours << hours << hours << minor << minor
           << hours << hours << "Total"
           << "--";
    const QString line = fields.join(',') + ',';
    // Builds the table and its layout directly from the definition, without a file, so that row
    // heights and text scales can be read for each cell.
    const NCReportOutput output(def,
                                ReportTable::Build(def, "Co,Time Card List,Period,C,A,P,All Total,", {line}));
    const ReportTable& table = output.table();
    QCOMPARE(table.rows.size(), size_t(3));  // the row, its person's total and the grand total
    // The grand total of a single detail row is that row's figure, and it must come back with the
    // same digits even for 123456789012.00.
    QCOMPARE(table.rows.back().cells.at(6), QString(hours));
    // The columns that carry totals. Column 8 between them is Overtime Level, a text, and is left
    // out.
    const int summed[] = {6, 7, 9, 10, 11, 12, 13, 14, 15};
    for (int row = 0; row < 3; ++row) {
        // Every row is one line high: no figure wraps.
        QCOMPARE(output.rowHeights().at(size_t(row)), output.rowHeights().front());
        for (int column = 0; column < int(table.columns.size()); ++column) {
            // Tells the figures from the texts in the row, because in the case that does not fit
            // the two are held to different scales.
            const bool isSummed = std::find(std::begin(summed), std::end(summed), column) != std::end(summed);
            const double scale = output.cellTextScale(row, column);
            // Reads as (fits || !isSummed) ? scale == 1.0 : scale < 1.0. Texts keep full size in
            // every case; a summed column shrinks its figure when the case does not fit.
            QVERIFY2(fits || !isSummed ? scale == 1.0 : scale < 1.0,
                     qPrintable(QString("row %1 column %2: %3").arg(row).arg(column).arg(scale)));
        }
    }
    // The layout has been checked by now, so the test simply ends here without the tool, and does
    // not count as skipped.
    if (fits || QStandardPaths::findExecutable("pdftotext").isEmpty()) return;
    // A shrunk figure still prints whole.
    QTemporaryDir dir;
    NCReport report;
    report.setReportFile(QString(REPORT_DEFINITION_DIR) + "/timeCardList.ncr", true);
    report.addStringList("baseInfo", {"Co,Time Card List,Period,C,A,P,All Total,"});
    // The same line as above, so the PDF shows the three rows whose scales were just checked.
    report.addStringList("timeCardList", {line});
    QVERIFY(report.runReportToPdf(dir.filePath("r.pdf")));
    const QString text = PdfText(dir.filePath("r.pdf"));
    // Three rows with hours in six columns and minor in three make 18 and 9 finds. The counts do
    // not mix: "123456789.00" does not occur inside "123456789012.00".
    QVERIFY2(text.count(hours) == 3 * 6 && text.count(minor) == 3 * 3, qPrintable(text));
}

QTEST_MAIN(TestReportTextWrap)
#include "tst_ReportTextWrap.moc"
