// The report engine's nested and summary totals, joined columns and label/value blocks with a
// picture, checked as table data and in the written PDF.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "NCReport.h"
#include "NCReportOutput.h"
#include "ReportDefinition.h"
#include "ReportTable.h"

namespace {

// Detail fields: 0 "Person", 1 "Hours", 2 department, 3 person, 4 hours, 5 remark, 6 note.
const QByteArray kNested = R"({
  "page": {"size": "A4"},
  "header": {"list": "head", "company": 0, "title": 1, "period": 2},
  "detail": {"list": "rows"},
  "columns": [{"caption": "d0", "value": 3}, {"caption": "", "value": 2, "count": true},
              {"caption": "d1", "value": 4, "sum": true}, {"caption": "", "value": 5, "join": [6]}],
  "groups": [{"field": 2, "total": "g2", "labels": [{"column": 3, "caption": "h4"}]},
             {"field": 3, "total": "h3"}],
  "grandTotal": "h5",
  "grandTotalLabels": [{"column": 3, "caption": "h6"}]
})";

// Person totals close within the rows, while the department level is marked as summary and gets
// its totals after all rows. The rows therefore need not be sorted by department.
const QByteArray kSummary = R"({
  "page": {"size": "A4"},
  "header": {"list": "head"},
  "detail": {"list": "rows"},
  "columns": [{"caption": "d0", "value": 3}, {"caption": "d1", "value": 4, "sum": true, "count": false}],
  "groups": [{"field": 3, "total": "h3"}, {"field": 2, "total": "g2", "summary": true}],
  "grandTotal": "h5"
})";

// Definitions point into this line by index: h3 is "Person Total", h4 "Department Hours", h5 "All
// Total" and h6 "All Hours". In the same way d0 and d1 take the captions from the detail line, and
// g2 takes the department of the group being closed.
const char* const kHead = "Co,Title,Period,Person Total,Department Hours,All Total,All Hours";

// The default remark and note are blanks of different length. The joined column must treat both as
// empty, or lines without a remark would get a stray line break.
QString Row(const QString& department, const QString& person, const QString& hours,
            const QString& remark = " ", const QString& note = "  ")
{
    // All values go into a single arg call, which fills the places in one pass, so a percent sign
    // in a value cannot be taken for a place.
    return QString("Person,Hours,%1,%2,%3,%4,%5,").arg(department, person, hours, remark, note);
}

// A definition that fails to parse only logs a warning. The table is built all the same, and the
// test then fails on its cells with the reason in the log.
ReportTable Build(const QByteArray& json, const QStringList& rows)
{
    ReportDefinition def;
    QString error;
    if (!ReportDefinition::Parse(json, def, error)) qWarning("%s", qPrintable(error));
    return ReportTable::Build(def, kHead, rows);
}

QStringList Column(const ReportTable& table, int column)
{
    QStringList cells;
    // value() gives an empty string for a row with too few cells, where an index would assert.
    for (const ReportRow& row : table.rows) cells << row.cells.value(column);
    return cells;
}

}  // namespace

class TestReportGroups : public QObject {
    Q_OBJECT
private slots:
    void nestedTotals();
    void summaryTotalsUnsortedRows();
    void badLevelsRefused();
    void blocksWithPicture();
};

void TestReportGroups::nestedTotals()
{
    const ReportTable table = Build(kNested, {Row("A", "Ann", "1.50", "late", "ok"), Row("A", "Ann", "2.00"),
                                              Row("A", "Bob", "3.00", " ", "note"), Row("B", "Cy", "0:30")});
    // When person and department change together, the inner total comes first: Bob's "Person
    // Total", then "A".
    QCOMPARE(Column(table, 0), (QStringList{"Ann", "Ann", "Person Total", "Bob", "Person Total", "A", "Cy",
                                            "Person Total", "B", "All Total"}));
    // The count column holds the department in detail rows and the number of detail rows in
    // totals: 2 + 1 make 3 for A, and with B's one row 4 in all.
    QCOMPARE(Column(table, 1), (QStringList{"A", "A", "2", "A", "1", "3", "B", "1", "1", "4"}));
    // Totals follow the form of their values: 1.50 + 2.00 is 3.50, but the 0:30 of Cy is totalled
    // as 00:30. The grand total mixes both forms and uses the clock: 6.50 hours and 30 minutes are
    // 07:00.
    QCOMPARE(Column(table, 2), (QStringList{"1.50", "2.00", "3.50", "3.00", "3.00", "6.50", "0:30", "00:30",
                                            "00:30", "07:00"}));
    // A joined cell skips blank parts, so Bob shows only "note". A total without a label for this
    // column shows "--", as the person totals do.
    QCOMPARE(Column(table, 3), (QStringList{"late\nok", " ", "--", "note", "--", "Department Hours", " ",
                                            "--", "Department Hours", "All Hours"}));
    QCOMPARE(table.rows.back().kind, ReportRow::GrandTotal);
}

void TestReportGroups::summaryTotalsUnsortedRows()
{
    // The rows of department A are split by one of B, yet A gets one total at the end: 1 + 4 =
    // 5.00.
    const ReportTable table =
        Build(kSummary, {Row("A", "Ann", "1"), Row("B", "Bob", "2"), Row("A", "Cy", "4")});
    QCOMPARE(Column(table, 0), (QStringList{"Ann", "Person Total", "Bob", "Person Total", "Cy",
                                            "Person Total", "A", "B", "All Total"}));
    QCOMPARE(Column(table, 1), (QStringList{"1", "1.00", "2", "2.00", "4", "4.00", "5.00", "2.00", "7.00"}));
}

void TestReportGroups::badLevelsRefused()
{
    ReportDefinition def;
    QString error;
    QByteArray noCaption = kNested;
    // The text to replace must match kNested exactly. If the definition is reworded and nothing is
    // replaced, it stays valid and the check below fails.
    noCaption.replace(R"({"field": 3, "total": "h3"})", R"({"field": 3})");
    QVERIFY(!ReportDefinition::Parse(noCaption, def, error));
    QByteArray badJoin = kNested;
    badJoin.replace(R"("join": [6])", R"("join": [-1])");
    QVERIFY(!ReportDefinition::Parse(badJoin, def, error));
}

void TestReportGroups::blocksWithPicture()
{
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(photo));
    const QString definition = dir.filePath("blocks.ncr");
    QFile file(definition);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // In sheet form each row becomes a block of caption and value pairs with a picture beside
    // them, whose path is field 4 of the row.
    file.write(R"({"page": {"size": "A4"}, "header": {"list": "head", "title": 1},
      "detail": {"list": "rows"},
      "sheet": {"pairsPerLine": 2, "image": {"value": 4, "width": 80, "height": 100}},
      "columns": [{"caption": "d0", "value": 3}, {"caption": "d1", "value": 2}]})");
    // Closing writes the buffered text out before the report reads the file.
    file.close();
    // One person with a photo, then persons whose photo is missing or is the bare folder.
    QStringList rows{QString("Employee ID,Mobile Phone,555-01,7,%1,").arg(photo)};
    // Even rows name a file that does not exist, odd rows the folder itself. %1 occurs twice, so i
    // = 0 gives phone 555-10 and number 10.
    for (int i = 0; i < 20; ++i)
        rows << QString("Employee ID,Mobile Phone,555-%1,%1,%2,")
                    .arg(i + 10)
                    .arg(i % 2 ? dir.path() + "/" : dir.filePath("none.png"));
    NCReport report;
    report.setReportFile(definition, true);
    report.addStringList("head", {"Co,Employee Report,"});
    report.addStringList("rows", rows);
    QVERIFY(report.runReportToPreview());
    const NCReportOutput* output = report.output();
    // 21 blocks of 100 points need 2100 points, and an A4 page is about 842 high.
    QVERIFY(output->pageCount() > 1);  // blocks of 100 points: several pages
    int blocks = 0;
    // The page slices must add up to the rows, so no block is lost or printed twice at a page
    // break.
    for (const ReportPageSlice& page : output->pages()) blocks += page.count;
    QCOMPARE(blocks, rows.size());
    // The checks on the table are done by now, so without the tools only the look into the PDF is
    // skipped.
    if (QStandardPaths::findExecutable("pdfimages").isEmpty()) QSKIP("poppler-utils are not installed");
    const QString pdf = dir.filePath("blocks.pdf");
    QVERIFY(report.runReportToPdf(pdf, true));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QCOMPARE(printed.count("Employee ID"), rows.size());  // every block carries its labels, no column head
    QVERIFY(printed.contains("555-01"));
    QProcess images;
    images.start("pdfimages", {"-list", pdf});
    QVERIFY(images.waitForFinished());
    const QStringList lines =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size() - 2, 1);  // two heading lines, then the one picture that exists
}

QTEST_MAIN(TestReportGroups)
#include "tst_ReportGroups.moc"
