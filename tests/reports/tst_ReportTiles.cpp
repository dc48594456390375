// The report tiles: the justified grid and the group pages' places for a given width, the click rule
// (press and release in one place on a hovered tile); the device state lines of a person-day and the
// time cards', time summaries' and punches' row orders.
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <random>

#include "UI/Report/AttendanceReport.h"
#include "UI/Report/AutoLayout.h"
#include "UI/Report/DefaultReportPage.h"
#include "UI/Report/ReportFields.h"
#include "UI/Report/ReportPageContainer.h"
#include "UI/Report/ReportPageWidget.h"
#include "UI/Report/ReportResultOrder.h"

using Horalux::AttendanceReport;
using Horalux::DeviceStateRow;
using Horalux::PunchRecordRow;

// Checks the report page's layout, mouse handling and row ordering against fixed numbers or a
// reference sort. The layout and click tests drive the widgets directly; the click test sends its
// own events and listens for the signal. The ordering tests build lists with many equal keys, sort
// one copy with std::stable_sort and another with the function under test, and compare a tag that
// tells equal rows apart. The device state test is table-driven: punches are sorted, turned into
// rows and flattened to short strings. The metatype declaration lets a punch vector travel through
// that table.
Q_DECLARE_METATYPE(std::vector<Horalux::PunchRecordRow>)

namespace {

const QDate kDay(2026, 12, 1);

// Builds one punch at a local wall-clock time, stored as milliseconds since the epoch. Time()
// converts back in the same local zone, so the expected strings hold whatever zone the machine
// uses. The name is the same for each person; only personId tells people apart.
PunchRecordRow Punch(int64_t person, const QDate& day, int hour, int minute, uint32_t code)
{
    PunchRecordRow row;
    row.personId = person;
    row.time = QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch();
    row.eventCode = code;
    row.personName = "Ann";
    return row;
}

QString Time(int64_t instant)
{
    // Zero stands for a punch that did not happen and prints as "-", so an absent time shows up in
    // the expected line instead of as 1970.
    return instant ? QDateTime::fromMSecsSinceEpoch(instant).toString("hh:mm") : QString("-");
}

// A line as "date go-out come-back first-in last-out".
QStringList Lines(const std::vector<DeviceStateRow>& rows)
{
    QStringList lines;
    for (const DeviceStateRow& r : rows)
        lines << QString("%1 %2 %3 %4 %5")
                     .arg(r.date.right(2), Time(r.goOut), Time(r.comeBack), Time(r.firstSignIn),
                          Time(r.lastSignOut));
    return lines;
}

}  // namespace

class TestReportTiles : public QObject {
    Q_OBJECT
private slots:
    void gridColumnsAndGap();
    void pagesShareTheWidth();
    void clickNeedsOnePlaceAndHover();
    void deviceStateLines_data();
    void deviceStateLines();
    void dayResultOrderIsTheComparators();
    void statisticsAndPunchOrdersAreTheComparators();
    void fieldsWrittenAsTheSeparatorWrites();
    void checkDateTwoPairsToALine();
};

void TestReportTiles::gridColumnsAndGap()
{
    // The accepted layout has 10 pixels at each side, so 1200 leaves 1180 for tiles. Eight tiles
    // with minimum gaps of 20 take 8 * 120 + 7 * 20 = 1100, while nine would take 1240; hence
    // eight columns, and eleven tiles fill two rows.
    Horalux::AutoLayout layout;
    QCOMPARE(layout.Init(11, QSize(120, 130), 20, 0, 10, 48, 10), -1);  // a margin below 1
    QCOMPARE(layout.Init(11, QSize(120, 130), 20, 10, 10, 48, 10), 0);
    layout.UpdateLayout(QRect(0, 0, 1200, 385));
    QCOMPARE(layout.GetColumnCount(), 8);
    QCOMPARE(layout.GetRowCount(), 2);
    QVector<QRect> rects;
    int count = 0;
    QCOMPARE(layout.GetItemRects(rects, count), 0);
    QCOMPARE(count, 11);
    // The space left over is spread between the columns: 220 / 7 is cut to 31 whole pixels, more
    // than the minimum of 20.
    QCOMPARE(rects[1].x() - rects[0].x(), 120 + 31);  // (1180 - 960) / 7
    // Tile 8 is the first of the second row: it returns to the left margin, and the vertical gap
    // stays at 20 instead of being stretched like the horizontal one.
    QCOMPARE(rects[8].topLeft(), QPoint(10, 48 + 130 + 20));
    // Too narrow for one tile: nothing moves.
    layout.UpdateLayout(QRect(0, 0, 100, 385));
    // The failed update shows in the column count, yet GetItemRects still hands out the rectangles
    // of the last layout that fitted, so tiles keep their places in a window that is too small.
    QVERIFY(layout.GetColumnCount() <= 0);
    QVector<QRect> unchanged;
    layout.GetItemRects(unchanged, count);
    QCOMPARE(unchanged, rects);
}

void TestReportTiles::pagesShareTheWidth()
{
    Horalux::ReportPageContainer container;
    container.resize(1220, 1400);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    // Polls, because the layout may settle only after the window is exposed. Once the first page
    // is in place the others are compared directly. The container keeps 10 pixels at each side and
    // between pages: 385 + 10 = 395, then 395 + 192 + 10 = 597.
    QTRY_COMPARE(container.Page(0)->geometry(), QRect(10, 0, 1200, 385));
    QCOMPARE(container.Page(1)->geometry(), QRect(10, 395, 1200, 192));
    QCOMPARE(container.Page(2)->geometry(), QRect(10, 597, 478, 192));
    // The last two pages share one row: 10 + 478 + 10 = 498, and 498 + 712 = 1210, the same right
    // edge as the full-width pages.
    QCOMPARE(container.Page(3)->geometry(), QRect(498, 597, 712, 192));
    // Nineteen tiles in the four groups.
    QCOMPARE(container.findChildren<Horalux::ReportPageWidget*>().size(), 19);
    // The search goes through all descendants, so nested tiles count too. Eleven here and three on
    // the last page leave five for the two pages between.
    QCOMPARE(container.Page(0)->findChildren<Horalux::ReportPageWidget*>().size(), 11);
    QCOMPARE(container.Page(3)->findChildren<Horalux::ReportPageWidget*>().size(), 3);
}

void TestReportTiles::clickNeedsOnePlaceAndHover()
{
    Horalux::ReportPageContainer container;
    container.resize(1220, 1400);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QSignalSpy reports(&container, &Horalux::ReportPageContainer::SignalCreateReport);
    Horalux::ReportPageWidget* tile = container.Page(1)->TileOf(13);
    QVERIFY(tile);
    // mouseClick sends a press and a release at one point straight to the tile, without an enter
    // event. The position is right, so only the absent hover can hold the signal back.
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(reports.count(), 0);  // not hovered
    QEvent enter(QEvent::Enter);
    // The enter event is sent once and no leave event follows, so the tile counts as hovered for
    // the rest of the test.
    QCoreApplication::sendEvent(tile, &enter);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // Both points lie on the same tile, ten pixels apart: staying on the tile is not enough, the
    // release must match the press. The later click also shows that this broken attempt leaves
    // nothing behind that blocks the next one.
    QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QCOMPARE(reports.count(), 0);  // released elsewhere
    QTest::mouseClick(tile, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(reports.count(), 0);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(reports.count(), 1);
    // The signal's first argument is the number by which TileOf found the tile.
    QCOMPARE(reports.at(0).at(0).toInt(), 13);
}

// Qt Test runs this first and then calls deviceStateLines once per row. In the punches, code 1 is
// a sign-in, 2 a go-out, 3 a come-back and 4 a sign-out.
void TestReportTiles::deviceStateLines_data()
{
    QTest::addColumn<std::vector<PunchRecordRow>>("punches");
    QTest::addColumn<QStringList>("lines");
    // A go-out with no later come-back still gets its own line, with the return left open.
    QTest::newRow("go out twice, come back once")
        << std::vector<PunchRecordRow>{Punch(7, kDay, 10, 0, 2), Punch(7, kDay, 10, 20, 3),
                                       Punch(7, kDay, 15, 0, 2)}
        << QStringList{"01 10:00 10:20 - -", "01 15:00 - - -"};
    // The 09:00 return has no go-out before it, so it stands alone and must not be paired with the
    // 12:00 go-out that follows.
    QTest::newRow("come back before going out")
        << std::vector<PunchRecordRow>{Punch(7, kDay, 9, 0, 3), Punch(7, kDay, 12, 0, 2),
                                       Punch(7, kDay, 12, 30, 3)}
        << QStringList{"01 - 09:00 - -", "01 12:00 12:30 - -"};
    // 08:05 is listed before 08:00 on purpose: the earliest sign-in has to win by time, not by
    // place in the list.
    QTest::newRow("first sign-in, last sign-out")
        << std::vector<PunchRecordRow>{Punch(7, kDay, 8, 5, 1), Punch(7, kDay, 8, 0, 1),
                                       Punch(7, kDay, 17, 0, 4), Punch(7, kDay, 18, 0, 4)}
        << QStringList{"01 - - 08:00 18:00"};
    // Only twenty minutes lie between the two punches, but midnight does too, so each day gets its
    // own line with one side open.
    QTest::newRow("one group per local day")
        << std::vector<PunchRecordRow>{Punch(7, kDay, 23, 50, 1), Punch(7, kDay.addDays(1), 0, 10, 4)}
        << QStringList{"01 - - 23:50 -", "02 - - - 00:10"};
    QTest::newRow("clock punches only: no line")
        << std::vector<PunchRecordRow>{Punch(7, kDay, 9, 0, 0)} << QStringList{};
}

void TestReportTiles::deviceStateLines()
{
    QFETCH(std::vector<PunchRecordRow>, punches);
    QFETCH(QStringList, lines);
    AttendanceReport page;
    // The rows are built from punches ordered by person and time; the table does not always list
    // them so, which makes this step part of the expected result.
    AttendanceReport::SortPunchRowsByPersonAndTime(punches);
    std::vector<DeviceStateRow> rows;
    page.BuildDeviceStateRows(punches, rows);
    QCOMPARE(Lines(rows), lines);
    if (lines.isEmpty()) QVERIFY(page.BuildDeviceStateDetailList(rows).isEmpty());
}

void TestReportTiles::dayResultOrderIsTheComparators()
{
    // Each arrangement of the same rows: shuffled; person by person with their days backwards; and
    // each person's rows split into two blocks far apart. Every key is there twice, told apart by
    // checkIn, so that the order of equal rows (their list order) is checked too.
    std::vector<Horalux::AttendanceDayResult> results;
    // Twelve persons, three departments and five numbers give each person a department and number
    // pair of their own. Persons 1, 6 and 11 all have number "1" but sit in different departments.
    const QString departments[] = {"Co\\B", "Co\\A", "Co\\A\\X"};
    for (int person = 1; person <= 12; ++person)
        for (int day = 0; day < 3; ++day)
            for (uint32_t period : {5u, 3u})
                for (uint32_t slot : {1u, 0u})
                    for (int copy = 0; copy < 2; ++copy) {
                        Horalux::AttendanceDayResult r;
                        r.personId = person;
                        r.personNumber = QString::number(person % 5);  // numbers shared across departments
                        r.departmentPath = departments[person % 3];
                        // Days, periods and slots are all generated from high to low, so even the
                        // unshuffled list runs against ascending order within each person.
                        r.date = kDay.addDays(2 - day).toString("yyyy-MM-dd");
                        r.periodId = period;
                        r.slotIndex = slot;
                        r.checkIn = int64_t(results.size());
                        results.push_back(r);
                    }
    std::vector<Horalux::AttendanceDayResult> shuffled = results;
    // A fixed seed repeats the same arrangement on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    std::vector<Horalux::AttendanceDayResult> split;
    for (int half = 0; half < 2; ++half)
        for (size_t i = 0; i < results.size(); ++i)
            if (int(i / 12 % 2) == half) split.push_back(results[i]);  // 12 rows a block, 24 blocks a half
    // And each person's rows in order but split in two blocks, the later days' block first: each block
    // is in order, the person's rows are not.
    std::vector<Horalux::AttendanceDayResult> inOrder = results;
    std::stable_sort(inOrder.begin(), inOrder.end(), AttendanceReport::LessDayResultByDepartment);
    std::vector<Horalux::AttendanceDayResult> laterFirst;
    for (int half = 1; half >= 0; --half)
        for (size_t i = 0; i < inOrder.size(); ++i)
            if (int(i / 12 % 2) == half) laterFirst.push_back(inOrder[i]);
    for (const std::vector<Horalux::AttendanceDayResult>& arrangement :
         {shuffled, results, split, laterFirst}) {
        std::vector<Horalux::AttendanceDayResult> expected = arrangement;
        // The reference is sorted from the same arrangement, not from the original list: where
        // keys are equal, the right order is the one this arrangement had.
        std::stable_sort(expected.begin(), expected.end(), AttendanceReport::LessDayResultByDepartment);
        std::vector<Horalux::AttendanceDayResult> sorted = arrangement;
        AttendanceReport::SortDayResultsByDepartment(sorted);
        // QCOMPARE leaves the test on a mismatch, so the loop below cannot index past the shorter
        // list.
        QCOMPARE(sorted.size(), expected.size());
        for (size_t i = 0; i < sorted.size(); ++i) QCOMPARE(sorted[i].checkIn, expected[i].checkIn);
    }
}

void TestReportTiles::statisticsAndPunchOrdersAreTheComparators()
{
    // Statistics: numbers that share their first eight code units or more, one a prefix of another,
    // empty, non-Latin and repeated (told apart by person id, which must keep the list order), over
    // departments given shuffled; each list shuffled and sorted already.
    const QString departments[] = {"Co\\B", "Co\\A", "Co\\A\\X", ""};
    const QString numbers[] = {"EMP-00001", "EMP-00001", "EMP-000010", "EMP-0000",
                               "7",         "",          "Ünal",       "EMP-00002"};
    std::vector<Horalux::AttendanceStatistics> stats;
    for (const QString& department : departments)
        for (const QString& number : numbers) {
            Horalux::AttendanceStatistics s;
            s.departmentPath = department;
            s.personNumber = number;
            // The id is the row's place before the shuffle and so unique, which makes the two
            // "EMP-00001" rows of one department distinguishable.
            s.personId = uint32_t(stats.size());
            stats.push_back(s);
        }
    std::mt19937 random(11);
    std::shuffle(stats.begin(), stats.end(), random);
    std::vector<Horalux::AttendanceStatistics> inOrder = stats;
    std::stable_sort(inOrder.begin(), inOrder.end(), AttendanceReport::LessStatisticsByDepartment);
    for (const std::vector<Horalux::AttendanceStatistics>& arrangement : {stats, inOrder}) {
        std::vector<Horalux::AttendanceStatistics> expected = arrangement;
        std::stable_sort(expected.begin(), expected.end(), AttendanceReport::LessStatisticsByDepartment);
        std::vector<Horalux::AttendanceStatistics> sorted = arrangement;
        Horalux::ReportResultOrder::SortByDepartment(sorted);
        QCOMPARE(sorted.size(), expected.size());
        for (size_t i = 0; i < sorted.size(); ++i) QCOMPARE(sorted[i].personId, expected[i].personId);
    }

    // Punches by person, then time; equal ones (told apart by value1) keep the list order.
    std::vector<PunchRecordRow> punches;
    // Hour 8 comes twice and each punch is made twice, so each person has four equal punches at
    // 08:00 whose order must survive.
    for (int64_t person : {9, 7, 8})
        for (int hour : {17, 8, 12, 8})
            for (int copy = 0; copy < 2; ++copy) {
                PunchRecordRow punch = Punch(person, kDay, hour, 0, 1);
                punch.value1 = int64_t(punches.size());
                punches.push_back(punch);
            }
    std::shuffle(punches.begin(), punches.end(), random);
    // The expected order is spelled out here instead of being taken from the class, as the other
    // two orders are.
    const auto lessPunch = [](const PunchRecordRow& a, const PunchRecordRow& b) {
        return a.personId != b.personId ? a.personId < b.personId : a.time < b.time;
    };
    std::vector<PunchRecordRow> punchesInOrder = punches;
    std::stable_sort(punchesInOrder.begin(), punchesInOrder.end(), lessPunch);
    for (const std::vector<PunchRecordRow>& arrangement : {punches, punchesInOrder}) {
        std::vector<PunchRecordRow> expected = arrangement;
        std::stable_sort(expected.begin(), expected.end(), lessPunch);
        std::vector<PunchRecordRow> sorted = arrangement;
        AttendanceReport::SortPunchRowsByPersonAndTime(sorted);
        for (size_t i = 0; i < sorted.size(); ++i) QCOMPARE(sorted[i].value1, expected[i].value1);
    }
}

void TestReportTiles::fieldsWrittenAsTheSeparatorWrites()
{
    // The values cover a comma inside a field, a backslash inside, at the end and before a comma,
    // a line break, and empty and blank fields. The test fixes no literal text, only that joining
    // a whole list equals writing its fields one by one.
    const QStringList values{"7",         "",       " ",     "Smith, Ann",
                             "HQ\\Sales", "ends\\", "a\\,b", "0.00-0.00\n09:00-12:00"};
    QString expected;
    for (const QString& value : values) expected += AttendanceReport::AppendFieldSeparator(value);
    QCOMPARE(Horalux::ReportFields::Join(values), expected);
}

void TestReportTiles::checkDateTwoPairsToALine()
{
    const int64_t hour = 3600000;
    Horalux::ReportDayRow row;
    QCOMPARE(AttendanceReport::FormatCheckDate(row), QString());
    // Times are in milliseconds, and zero marks an absent punch, printed as "0.00". Two pairs
    // share a line, split by "|"; the third starts a new one.
    row.punchPairs = {{9 * hour, 12 * hour}, {13 * hour, 0}, {18 * hour, 20 * hour}};
    QCOMPARE(AttendanceReport::FormatCheckDate(row), QString("09:00-12:00|13:00-0.00\n18:00-20:00"));
}

// Supplies main with the application object that the widgets need.
QTEST_MAIN(TestReportTiles)
#include "tst_ReportTiles.moc"
