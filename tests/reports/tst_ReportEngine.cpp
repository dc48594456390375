// The report engine: pagination as data, the field codec, totals, and each output written from the
// current definition and data.
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "NCReport.h"
#include "NCReportPreviewWindow.h"
#include "ReportFieldCodec.h"
#include "ReportPageView.h"
#include "ReportPaginator.h"
#include "ReportTable.h"

using Slices = std::vector<ReportPageSlice>;
// QTest::addColumn and QFETCH hand values over in a QVariant, so both vector types have to be
// declared to the Qt metatype system before the pagination table can use them.
Q_DECLARE_METATYPE(Slices)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// The d and h references pick fields by position: d0 and d1 take the captions Person and Hours
// from a detail row, h4 and h5 take the total captions from the head list. Rows group on detail
// field 2, the person. The third column prints the person in a detail row and the number of rows
// in a total row.
const QByteArray kGroupedDefinition = R"({
  "page": {"size": "A4"},
  "header": {"list": "head", "company": 0, "title": 1, "period": 2, "printTime": 3},
  "detail": {"list": "rows"},
  "columns": [{"caption": "d0", "value": 2}, {"caption": "d1", "value": 3, "sum": true},
              {"caption": "", "value": 2, "count": true}],
  "group": {"field": 2, "total": "h4"},
  "grandTotal": "h5"
})";

// A row: the two caption fields, then a person and hours.
QString Row(const QString& person, const QString& hours)
{
    // Both values go in with one arg() call, so a %2 inside person stays text. Nothing is escaped
    // here: a value that may hold a comma must first pass through ReportFieldCodec::Escape, or the
    // fields after it shift.
    return QString("Person,Hours,%1,%2,").arg(person, hours);
}

// Each call replaces the same def.ncr in dir. The file is closed when the function returns, so the
// whole text is on disk before the caller loads it. The path is empty if the file can't be opened.
QString WriteDefinition(const QTemporaryDir& dir, const QByteArray& json)
{
    const QString path = dir.filePath("def.ncr");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(json);
    return path;
}

// Has pdftotext write to standard output ("-") and waits for it to end. The text is empty if the
// program can't start, so the caller first checks that it is installed.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A spreadsheet export read as XML: the texts of each row's cells, and whether every cell is marked as
// text for both spreadsheet conventions and no line break element stands anywhere.
struct Sheet {
    // One entry for each tr element, in document order, whether or not it has cells.
    QList<QStringList> rows;
    bool textStyle = false;  // the style sheet's mso-number-format "@"
    // Starts true and is cleared by the first cell without the mark, so it also holds for a sheet
    // with no cells; the row checks in the test cover that case.
    bool everyCellText = true;
    bool lineBreakElement = false;
    // The XML parser's message. It is empty as well when the file couldn't be opened, but then
    // textStyle stays false.
    QString error;
};

// Walks the file once with a pull parser and acts on start tags only. A parse error also makes
// atEnd() true, so malformed markup ends the loop and is picked up from hasError() afterwards.
Sheet ReadSheet(const QString& path)
{
    Sheet sheet;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return sheet;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("style")) {
            // In the raw string the backslash is literal, so the style sheet must hold it in front
            // of the @ sign.
            sheet.textStyle = xml.readElementText().contains(R"(mso-number-format:"\@")");
        } else if (name == QLatin1String("tr")) {
            // Opened at the start tag, so the cells that follow land in rows.last(); a cell needs
            // a tr before it.
            sheet.rows << QStringList();
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            if (xml.attributes().value("sdnum") != QLatin1String("1033;0;@")) sheet.everyCellText = false;
            // A child element (a <br/>) would end the text here and be reported below.
            sheet.rows.last() << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("br")) {
            sheet.lineBreakElement = true;
        }
    }
    if (xml.hasError()) sheet.error = xml.errorString();
    return sheet;
}

}  // namespace

class TestReportEngine : public QObject {
    Q_OBJECT
private slots:
    void paginates_data();
    void paginates();
    void codecRoundTrips_data();
    void codecRoundTrips();
    void groupsAndTotals();
    void badDefinitionWritesNothing();
    void pdfHasEveryPageWithRepeatedHeads();
    void svgPagesAndTextCells();
    void spreadsheetKeepsRowsAndTexts();
    void previewPaintsOnlyShownPage();
    void shippedDefinitionsLoad();
};

void TestReportEngine::paginates_data()
{
    // Columns are the body height, the height of the repeated head, the row heights and the
    // expected pages, each as first row and row count.
    QTest::addColumn<double>("body");
    QTest::addColumn<double>("head");
    QTest::addColumn<std::vector<double>>("rows");
    QTest::addColumn<Slices>("pages");
    QTest::newRow("no rows: one empty page") << 100.0 << 10.0 << std::vector<double>{} << Slices{{0, 0}};
    QTest::newRow("all fit") << 100.0 << 10.0 << std::vector<double>{30, 30, 30} << Slices{{0, 3}};
    // The head leaves 100 - 10 = 90 for rows, so two rows of 45 fill a page and the fifth row
    // stands alone on the third.
    QTest::newRow("head counted on every page")
        << 100.0 << 10.0 << std::vector<double>{45, 45, 45, 45, 45} << Slices{{0, 2}, {2, 2}, {4, 1}};
    // 100 - 20 = 80 and 40 + 40 = 80: a row that ends exactly at the limit still belongs to the
    // page.
    QTest::newRow("exact fit stays") << 100.0 << 20.0 << std::vector<double>{40, 40, 1}
                                     << Slices{{0, 2}, {2, 1}};
    // 50 + 60 is over 90, so the row of 60 opens the second page, where 60 + 10 fits.
    QTest::newRow("tall row moves whole")
        << 100.0 << 10.0 << std::vector<double>{50, 60, 10} << Slices{{0, 1}, {1, 2}};
    // A row of 200 can never fit in 90. It still gets a page, and the rows around it are not
    // pulled onto that page.
    QTest::newRow("row taller than a page alone")
        << 100.0 << 10.0 << std::vector<double>{10, 200, 10} << Slices{{0, 1}, {1, 1}, {2, 1}};
}

void TestReportEngine::paginates()
{
    QFETCH(double, body);
    QFETCH(double, head);
    QFETCH(std::vector<double>, rows);
    QFETCH(Slices, pages);
    QVERIFY(ReportPaginator::Paginate(body, head, rows) == pages);
}

void TestReportEngine::codecRoundTrips_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::newRow("plain") << QStringList{"7", "Ann", "8.00"};
    // Here the joined line is ", ,x,,": four separators give four values, the empty last one
    // included.
    QTest::newRow("empty and blank kept") << QStringList{"", " ", "x", ""};
    QTest::newRow("comma in a value") << QStringList{"Smith, Ann", "HQ\\Sales", "a,b,c"};
    // A value that ends in a backslash is the hard case: followed directly by the separator, it
    // would read as an escaped comma.
    QTest::newRow("backslashes") << QStringList{"ends\\", "\\\\share", "x\\,y", "\\"};
}

void TestReportEngine::codecRoundTrips()
{
    QFETCH(QStringList, values);
    QString line;
    for (const QString& value : values) line += ReportFieldCodec::Escape(value) + ",";
    QCOMPARE(ReportFieldCodec::Split(line), values);
    // Values without commas pass unchanged, department paths included.
    QCOMPARE(ReportFieldCodec::Escape("HQ\\Sales"), QString("HQ\\Sales"));
    // The last separator is optional.
    QCOMPARE(ReportFieldCodec::Split("a,b"), (QStringList{"a", "b"}));
}

void TestReportEngine::groupsAndTotals()
{
    ReportDefinition def;
    QString error;
    QVERIFY2(ReportDefinition::Parse(kGroupedDefinition, def, error), qPrintable(error));
    // Ann's hours are decimal and Bob's are clock times, so each group total keeps its own form:
    // 1.50 + 2.25 = 3.75 and 08:30 + 00:45 = 09:15. The grand total joins both: 3.75 hours are
    // 03:45, and with 09:15 that makes 13:00.
    const ReportTable table = ReportTable::Build(
        def, "Co,Title,From,Printed,Total,All Total,",
        {Row("Ann", "1.50"), Row("Ann", "2.25"), Row("Bob", "08:30"), Row("Bob", "00:45")});
    QCOMPARE(table.captions, (QStringList{"Person", "Hours", ""}));
    QStringList printed;
    // The leading digit is the row kind: 0 a detail row, 1 a group total, 2 the grand total.
    for (const ReportRow& row : table.rows) printed << QString::number(row.kind) + ":" + row.cells.join("|");
    QCOMPARE(printed, (QStringList{"0:Ann|1.50|Ann", "0:Ann|2.25|Ann", "1:Total|3.75|2", "0:Bob|08:30|Bob",
                                   "0:Bob|00:45|Bob", "1:Total|09:15|2", "2:All Total|13:00|4"}));
}

void TestReportEngine::badDefinitionWritesNothing()
{
    QTemporaryDir dir;
    NCReport report;
    QSignalSpy loaded(&report, &NCReport::reportDefChange);
    // The first text is broken JSON; the second is valid JSON but defines no columns.
    for (const QByteArray& json :
         {QByteArray("{"), QByteArray(R"({"header":{"list":"h"},"detail":{"list":"d"}})")}) {
        report.reset(false);
        report.setReportFile(WriteDefinition(dir, json), true);
        QVERIFY(!report.runReportToPdf(dir.filePath("out.pdf")));
        QVERIFY(!report.lastError().isEmpty());
    }
    report.reset(false);
    report.setReportFile(dir.filePath("missing.ncr"), true);
    QVERIFY(!report.runReportToPreview());
    QVERIFY(report.output() == nullptr);
    // The signal reports a definition that loaded, so three refused files must leave the count at
    // zero.
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
}

void TestReportEngine::pdfHasEveryPageWithRepeatedHeads()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    NCReport report;
    QSignalSpy loaded(&report, &NCReport::reportDefChange);
    report.reset(false);
    report.setReportFile(WriteDefinition(dir, kGroupedDefinition), true);
    QCOMPARE(loaded.count(), 1);
    QStringList rows;
    const int kRows = 150;
    // Numbers are padded to three digits, Person000 to Person149. Each name differs, so each row
    // forms its own group and gets a total row after it.
    for (int i = 0; i < kRows; ++i) rows << Row(QString("Person%1").arg(i, 3, 10, QChar('0')), "1.00");
    rows << Row(
        QString("A very long name that must wrap inside its narrow cell rather than be cut off ").repeated(3),
        "1.00");
    // The doubled backslash in the source puts one in the data, which keeps the company name a
    // single field; otherwise the title and all later fields would move by one.
    report.addStringList("head",
                         {"Acme\\, Inc.,Hours Report,From 2026-12-01 to 2026-12-31,DateTime now,Total,All,"});
    report.addStringList("rows", rows);
    QVERIFY(report.runReportToPreview());
    const int pages = report.output()->pageCount();
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    // The temporary directory is deleted when the test returns; REPORT_PDF_OUT writes the file
    // elsewhere so that it can be looked at.
    const QString pdf = qEnvironmentVariableIsSet("REPORT_PDF_OUT") ? qEnvironmentVariable("REPORT_PDF_OUT")
                                                                    : dir.filePath("out.pdf");
    QVERIFY2(report.runReportToPdf(pdf), qPrintable(report.lastError()));
    const QString text = PdfText(pdf);
    // pdftotext ends each page with a form feed, so their count is the page count, which must
    // match the preview's.
    QCOMPARE(text.count(QChar('\f')), pages);
    QCOMPARE(text.count("Person"), 2 * kRows + pages);  // every row (two columns), and the head on each page
    QVERIFY(text.contains(QString("Page %1 of %1").arg(pages)));
    QVERIFY(text.contains("Acme, Inc."));  // an escaped comma stays in its field
    // 150 rows and the long-named one, at 1.00 each, add up to 151.00.
    QVERIFY(text.contains("All") && text.contains("151.00"));
    QVERIFY(text.contains("cut"));  // the wrapped cell's end is printed
}

void TestReportEngine::svgPagesAndTextCells()
{
    QTemporaryDir dir;
    NCReport report;
    report.setReportFile(WriteDefinition(dir, kGroupedDefinition), true);
    report.addStringList("head", {"<Co>,T,P,D,Total,All,"});
    report.addStringList("rows", {Row("=1+1", "007"), Row("<b>", "1")});
    QVERIFY(report.runReportToSVG(dir.filePath("Daily Total.svg")));
    // The page number goes before the extension. Two short rows fit one page, so no _p2 file may
    // appear.
    QVERIFY(QFileInfo(dir.filePath("Daily Total_p1.svg")).size() > 0);
    QVERIFY(!QFile::exists(dir.filePath("Daily Total_p2.svg")));
}

void TestReportEngine::spreadsheetKeepsRowsAndTexts()
{
    // Texts that a spreadsheet would read as numbers or formulas, markup, and cells of several lines.
    const QStringList texts{"=1+1", "041", "1E5", "+1", "-1", "@x", "<b>&amp;", "08:00-12:00\n13:00-17:30"};
    QTemporaryDir dir;
    NCReport report;
    report.setReportFile(WriteDefinition(dir, kGroupedDefinition), true);
    report.addStringList("head", {"041,=1+1,From 2026-12-01,Printed\n2026-12-31,Total,All,"});
    QStringList rows;
    // Escaping keeps each text one field whatever it contains. The texts all differ, so each makes
    // a group of one row.
    for (const QString& text : texts) rows << Row(ReportFieldCodec::Escape(text), "1");
    report.addStringList("rows", rows);
    const QString path = dir.filePath("r.xls");
    QVERIFY(report.runReportToExcelHtml(path));

    const Sheet sheet = ReadSheet(path);
    QVERIFY2(sheet.error.isEmpty(), qPrintable(sheet.error));
    QVERIFY(sheet.textStyle && sheet.everyCellText && !sheet.lineBreakElement);
    // One sheet row a report row: three head lines, the captions, each text's row and its group's
    // total, the grand total and the foot.
    QCOMPARE(sheet.rows.size(), 3 + 1 + 2 * texts.size() + 1 + 1);
    QCOMPARE(sheet.rows.mid(0, 4),
             (QList<QStringList>{{"041"}, {"=1+1"}, {"From 2026-12-01"}, {"Person", "Hours", ""}}));
    // A text's row and its total take two sheet rows after the four at the top: text 0 is at row 4
    // and its total at 5, text 7 at row 18. The grand total then stands at 4 + 2 * 8 = 20 and the
    // foot at 21.
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(sheet.rows.at(4 + 2 * i), (QStringList{texts.at(i), "1", texts.at(i)}));
    QCOMPARE(sheet.rows.at(4 + 2 * texts.size()), (QStringList{"All", "8.00", "8"}));
    QCOMPARE(sheet.rows.last(), QStringList{"Printed\n2026-12-31"});
}

void TestReportEngine::previewPaintsOnlyShownPage()
{
    QTemporaryDir dir;
    NCReport report;
    report.setReportFile(WriteDefinition(dir, kGroupedDefinition), true);
    QStringList rows;
    for (int i = 0; i < 400; ++i) rows << Row(QString::number(i), "1");
    report.addStringList("head", {"C,T,P,D,Total,All,"});
    report.addStringList("rows", rows);
    QVERIFY(report.runReportToPreview());
    // Declared after the report and so destroyed before it, while the report whose output it shows
    // still exists.
    NCReportPreviewWindow window;
    window.setReport(&report);
    window.setOutput(report.output());
    QVERIFY(window.pageCount() > 5);
    // Called before show(), so the first paint is already of the last page. Page numbers start at
    // 1, hence the comparison with pageCount().
    window.lastPage();
    QCOMPARE(window.currentPage(), window.pageCount());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.pageView()->PaintedPages() >= 1);
    const int painted = window.pageView()->PaintedPages();
    // Two leaves room for one repaint by the window system; painting the whole report would give
    // more than five.
    QVERIFY2(painted <= 2, qPrintable(QString::number(painted)));
    window.close();
    QVERIFY(!window.isVisible());
}

void TestReportEngine::shippedDefinitionsLoad()
{
    const QDir dir(REPORT_DEFINITION_DIR);
    const QStringList files = dir.entryList({"*.ncr"}, QDir::Files);
    // With no files found the loop below would pass without checking anything.
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        ReportDefinition def;
        QString error;
        QVERIFY2(ReportDefinition::Load(dir.filePath(name), def, error), qPrintable(error));
    }
}

QTEST_MAIN(TestReportEngine)
#include "tst_ReportEngine.moc"
