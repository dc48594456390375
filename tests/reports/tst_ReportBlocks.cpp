// The engine's label/value blocks and named totals: a block never splits across pages and brings its
// own heads; a group's total can be named after its first row and placed in any column, and never
// opens a page without its group's last row, nor do the totals that close the report.
#include <QtTest>

#include "NCReport.h"
#include "NCReportOutput.h"
#include "ReportDefinition.h"
#include "ReportPaginator.h"
#include "ReportTable.h"

using Slices = std::vector<ReportPageSlice>;
// Test data columns pass through Qt's metatype system, so the vector types used in addColumn and
// QFETCH have to be declared to it.
Q_DECLARE_METATYPE(Slices)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<bool>)

namespace {

// Each data line holds a label in field 0, its value in 1, the two heads in 2 and 3, and from
// field 4 two rows of two fields. The column values 0 and 1 count from the start of such a row,
// not from the start of the line.
const QByteArray kBlocks = R"({
  "header": {"list": "head", "title": 0},
  "detail": {"list": "rows"},
  "blocks": {"labels": [{"label": 0, "value": 1}], "rows": {"first": 4, "count": 2, "stride": 2}},
  "columns": [{"caption": "d2", "value": 0}, {"caption": "d3", "value": 1, "align": "right"}]
})";

// Fields 0 to 2 carry the captions and 3 to 5 the values. Rows are grouped by field 3; the group's
// total takes its name from field 4 and the grand total from header field 1, both written into
// column 1.
const QByteArray kNamedTotals = R"({
  "header": {"list": "head", "title": 0},
  "detail": {"list": "rows"},
  "columns": [{"caption": "d0", "value": 3}, {"caption": "d1", "value": 4},
              {"caption": "d2", "value": 5, "sum": true}],
  "group": {"field": 3, "total": "g4", "captionColumn": 1},
  "grandTotal": "h1"
})";

// Flattens a table to one string per row, the kind's number before the cells. In the expected
// lists 0 is a detail row, 1 a group's total, 2 the grand total, 3 a block's label line and 4 its
// heads, so renumbering the kinds breaks them.
QStringList Rows(const ReportTable& table)
{
    QStringList rows;
    for (const ReportRow& row : table.rows) rows << QString::number(row.kind) + ":" + row.cells.join('|');
    return rows;
}

}  // namespace

class TestReportBlocks : public QObject {
    Q_OBJECT
private slots:
    void unitsStayTogether_data();
    void unitsStayTogether();
    void totalsKeepWithTheirGroup_data();
    void totalsKeepWithTheirGroup();
    void noPageOpensWithATotal();
    void reportEndTotalsKeepWithTheLastRow();
    void blocksBringTheirHeads();
    void totalsNamedAfterTheirGroup();
    void badBlockRowsRefused();
};

// Each case gives row heights, a unit number per row (-1 for none) and the expected pages as first
// row and row count, for a page body of 100.
void TestReportBlocks::unitsStayTogether_data()
{
    QTest::addColumn<std::vector<double>>("rows");
    QTest::addColumn<std::vector<int>>("units");
    QTest::addColumn<Slices>("pages");
    // The first unit takes 60. Row 2 alone would still fit at 90, but its unit needs 60 more, so
    // the page ends after row 1.
    QTest::newRow("a unit that does not fit moves whole")
        << std::vector<double>{30, 30, 30, 30} << std::vector<int>{0, 0, 1, 1} << Slices{{0, 2}, {2, 2}};
    // Three rows take 90 and the fourth would make 120, so only that one moves on.
    QTest::newRow("rows without a unit split freely")
        << std::vector<double>{30, 30, 30, 30} << std::vector<int>{-1, -1, -1, -1} << Slices{{0, 3}, {3, 1}};
    // The unit is 120 tall and fits no page. It is not split but gets a page to itself, and the
    // small rows before and after it go on pages of their own.
    QTest::newRow("a unit taller than a page still gets one")
        << std::vector<double>{10, 60, 60, 10} << std::vector<int>{-1, 0, 0, -1}
        << Slices{{0, 1}, {1, 2}, {3, 1}};
}

void TestReportBlocks::unitsStayTogether()
{
    QFETCH(std::vector<double>, rows);
    QFETCH(std::vector<int>, units);
    QFETCH(Slices, pages);
    QVERIFY(ReportPaginator::Paginate(100.0, 0.0, rows, units) == pages);
}

void TestReportBlocks::totalsKeepWithTheirGroup_data()
{
    // A page body of 100; marked rows are totals.
    QTest::addColumn<std::vector<double>>("rows");
    QTest::addColumn<std::vector<bool>>("keeps");
    QTest::addColumn<Slices>("pages");
    // 40 + 40 + 20 is exactly 100: a page filled to the last unit of height still counts as
    // fitting.
    QTest::newRow("a total that fits stays")
        << std::vector<double>{40, 40, 20} << std::vector<bool>{false, false, true} << Slices{{0, 3}};
    // The total would bring the page to 110, so the break moves one row back. The second page then
    // holds 45 + 20 + 30 = 95.
    QTest::newRow("a total takes its group's last row along")
        << std::vector<double>{45, 45, 20, 30} << std::vector<bool>{false, false, true, false}
        << Slices{{0, 1}, {1, 3}};
    // The first total just fits at 100 and the second would make 105. The break goes back over
    // both totals to the row of 35, not merely to the row before the one that overflowed.
    QTest::newRow("nested totals go with the last row as one")
        << std::vector<double>{30, 30, 35, 5, 5} << std::vector<bool>{false, false, false, true, true}
        << Slices{{0, 2}, {2, 3}};
    // Taking the group's only row along would leave the first page empty, so the total opens page
    // two here. This is an exception to the rule.
    QTest::newRow("a group of one row at the page top keeps its page")
        << std::vector<double>{95, 10, 10} << std::vector<bool>{false, true, false} << Slices{{0, 1}, {1, 2}};
    // Row 1 and the total need 105 together, more than a page, so moving the row would not help
    // and the break stays right before the total.
    QTest::newRow("the last row and its total too tall for a page together")
        << std::vector<double>{50, 45, 60} << std::vector<bool>{false, false, true} << Slices{{0, 2}, {2, 1}};
    QTest::newRow("a total first of all has nothing to take")
        << std::vector<double>{120, 10} << std::vector<bool>{true, false} << Slices{{0, 1}, {1, 1}};
}

void TestReportBlocks::totalsKeepWithTheirGroup()
{
    QFETCH(std::vector<double>, rows);
    QFETCH(std::vector<bool>, keeps);
    QFETCH(Slices, pages);
    // No row belongs to a unit, so the keep marks alone decide where the breaks move.
    const std::vector<int> noUnits(rows.size(), -1);
    QVERIFY(ReportPaginator::Paginate(100.0, 0.0, rows, noUnits, keeps) == pages);
}

void TestReportBlocks::noPageOpensWithATotal()
{
    // Groups of every size from 1 to 40 rows: some total falls on a page's first line unless kept.
    ReportDefinition def;
    QString error;
    QVERIFY2(ReportDefinition::Parse(kNamedTotals, def, error), qPrintable(error));
    for (int size = 1; size <= 40; ++size) {
        QStringList rows;
        // Dividing by the group size gives consecutive rows the same number and name: with a size
        // of 40 the 160 rows form four groups, with a size of 1 every row is a group.
        for (int i = 0; i < 160; ++i) rows << QString("Number,Name,Hours,%1,Person %1,1.00,").arg(i / size);
        const NCReportOutput output(def, ReportTable::Build(def, "Cards,All Total,", rows));
        // With a single page there would be no break to check and the loop below would prove
        // nothing.
        QVERIFY(output.pageCount() > 1);
        for (const ReportPageSlice& page : output.pages()) {
            const ReportRow& first = output.table().rows[size_t(page.first)];
            QVERIFY2(first.kind == ReportRow::Detail,
                     qPrintable(QString("groups of %1: page at row %2").arg(size).arg(page.first)));
        }
    }
}

void TestReportBlocks::reportEndTotalsKeepWithTheLastRow()
{
    // Overtime Statistics: a total per person, then one per department for the whole report and the
    // grand total. Over every row count from 1 to 300 the page breaks fall everywhere, the last
    // person's total and the report's end totals included.
    ReportDefinition def;
    QString error;
    // This loads a definition file from the folder the build names, not a JSON text from this
    // test, so a change to the grouping in that file can fail here.
    QVERIFY2(ReportDefinition::Load(QString(REPORT_DEFINITION_DIR) + "/overtime.ncr", def, error),
             qPrintable(error));
    const QString captions =
        "Department,Full Name,Card Number,Employee ID,Date,Overtime,Total,"
        "Department Overtime,";
    // The departments repeat after seven persons, so one department's rows lie scattered over the
    // report.
    const int kDepartments = 7, kSlotsPerPerson = 5;
    for (int count = 1; count <= 300; ++count) {
        QStringList rows;
        for (int i = 0; i < count; ++i) {
            const int person = i / kSlotsPerPerson;
            // Row 37, for example, is the third slot of person 7: department 0, number 1007, date
            // 2026-12-03. Each arg call fills all places of the lowest marker left.
            rows << captions +
                        QString(
                            "Dept %1,Person %2,3A4C%2,%2,2026-12-%3,0.50,Overtime Level,Overtime Level 1,")
                            .arg(person % kDepartments)
                            .arg(1000 + person)
                            .arg(1 + i % kSlotsPerPerson, 2, 10, QChar('0'));
        }
        const NCReportOutput output(def,
                                    ReportTable::Build(def, "Co,Overtime Statistics,Period,C,A,P,", rows));
        for (const ReportPageSlice& page : output.pages()) {
            const ReportRow& first = output.table().rows[size_t(page.first)];
            // The message names the row count, so a failing layout can be rebuilt alone.
            QVERIFY2(first.kind == ReportRow::Detail, qPrintable(QString("%1 rows: page at row %2 of %3")
                                                                     .arg(count)
                                                                     .arg(page.first)
                                                                     .arg(output.table().rows.size())));
        }
    }
}

void TestReportBlocks::blocksBringTheirHeads()
{
    ReportDefinition def;
    QString error;
    QVERIFY2(ReportDefinition::Parse(kBlocks, def, error), qPrintable(error));
    const ReportTable table = ReportTable::Build(
        def, "Cards,", {"Employee ID,7,Item,Total,1,8.00,2,0.50,", "Employee ID,8,Item,Total,1,4.00,2,,"});
    // Each block prints its own heads, so the page must not print them a second time.
    QVERIFY(!table.pageHead);
    // The label line joins label and value with a colon. The last row's empty second field still
    // gives a row with an empty cell; it is not dropped.
    QCOMPARE(Rows(table), (QStringList{"3:Employee ID: 7", "4:Item|Total", "0:1|8.00", "0:2|0.50",
                                       "3:Employee ID: 8", "4:Item|Total", "0:1|4.00", "0:2|"}));
    // Many blocks: every page starts with a block's label line, none is split.
    QStringList many;
    // Sixty blocks of four printed rows each, 240 rows in all, force several pages.
    for (int i = 0; i < 60; ++i) many << QString("Employee ID,%1,Item,Total,1,8.00,2,0.50,").arg(i);
    const NCReportOutput output(def, ReportTable::Build(def, "Cards,", many));
    QVERIFY(output.pageCount() > 1);
    for (const ReportPageSlice& page : output.pages())
        QCOMPARE(output.table().rows[size_t(page.first)].kind, ReportRow::BlockLabel);
}

void TestReportBlocks::totalsNamedAfterTheirGroup()
{
    ReportDefinition def;
    QString error;
    QVERIFY2(ReportDefinition::Parse(kNamedTotals, def, error), qPrintable(error));
    const QString captions = "Number,Name,Hours,";
    const ReportTable table =
        ReportTable::Build(def, "Cards,All Total,",
                           {captions + "7,Ann,8.00,", captions + "7,Ann,1.50,", captions + "9,Bob,2.00,"});
    // Ann's total is 8.00 + 1.50 = 9.50 and the grand total adds Bob's 2.00 to give 11.50. A group
    // of one row gets a total too, and the unused first column shows dashes.
    QCOMPARE(Rows(table), (QStringList{"0:7|Ann|8.00", "0:7|Ann|1.50", "1:--|Ann|9.50", "0:9|Bob|2.00",
                                       "1:--|Bob|2.00", "2:--|All Total|11.50"}));
}

void TestReportBlocks::badBlockRowsRefused()
{
    ReportDefinition def;
    QString error;
    QByteArray json = kBlocks;
    // With a stride of 0 every row of a block would read the same fields. The replacement needs
    // the exact text of the constant: if its spacing changes, the JSON stays valid and the check
    // fails.
    json.replace("\"stride\": 2", "\"stride\": 0");
    QVERIFY(!ReportDefinition::Parse(json, def, error));
    json = kNamedTotals;
    // The three columns are numbered 0 to 2, so 3 is the first index out of range.
    json.replace("\"captionColumn\": 1", "\"captionColumn\": 3");
    QVERIFY(!ReportDefinition::Parse(json, def, error));
}

QTEST_MAIN(TestReportBlocks)
#include "tst_ReportBlocks.moc"
