// Daily Attendance, Monthly Summary and Attendance Card strings: symbols and legend as the host
// stores them, one day cell per day of the range, card lines of seven days that never mix persons,
// and dates and times written as the host configuration asks.
#include <QtTest>
#include <map>

#include "CorvModel/GetConfigPath.h"
#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceStatistics.h"
#include "FakeAccessControl.h"
#include "FakeVaneManager.h"
#include "Lumenkit/CIniFile.h"
#include "Registry/CResourceRegistry.h"
#include "ReportFieldCodec.h"
#include "Toleron/QSystem.h"
#include "UI/Report/AttendanceReport.h"

using Horalux::AttendanceDayResult;
using Horalux::AttendanceReport;
using Horalux::AttendanceStatistics;

namespace {

// An hour in milliseconds. The check-in and check-out of a day result count from midnight in this
// unit, so 9 * kHour prints as 09:00.
const int64_t kHour = 3600000;
// This day is a Thursday; the weekday names expected below depend on it.
const QDate kFirst(2026, 10, 1);

// Report symbols as the host keeps them; GetReportSymbol calls are counted.
class SymbolHost : public FakeAccessControl {
public:
    // An item missing here has no symbol.
    std::map<int, std::string> symbols;
    int asked = 0;
    // An unset item also returns 0, with an empty symbol, so the page can tell it only by the
    // empty text and not by the return code.
    int GetReportSymbol(int item, std::string& exportNumber, std::string& symbol) override
    {
        ++asked;
        exportNumber.clear();
        const auto found = symbols.find(item);
        symbol = found == symbols.end() ? std::string() : found->second;
        return 0;
    }
};

QDateTime Begin()
{
    return QDateTime(kFirst, QTime(0, 0));
}

// The end of a range of that many days from the first.
QDateTime End(int days)
{
    // The last day counts in full, hence one day less is added: End(3) is 3 October at 23:59:59.
    return QDateTime(kFirst.addDays(days - 1), QTime(23, 59, 59));
}

// An ordinary day from 09:00 to 18:00 with nothing late, early or absent set; a test changes only
// what it looks at. A period of 0 makes it a rest day.
AttendanceDayResult Day(int64_t person, const QString& name, int dayOffset, uint32_t period = 3)
{
    AttendanceDayResult r;
    r.departmentPath = "HQ\\Sales";
    r.personId = person;
    r.personNumber = QString::number(person);
    r.personName = name;
    r.date = kFirst.addDays(dayOffset).toString("yyyy-MM-dd");
    r.periodId = period;
    r.checkIn = 9 * kHour;
    r.checkOut = 18 * kHour;
    return r;
}

// Fills in only who the person is. A test that checks totals sets them itself.
AttendanceStatistics Person(int64_t person, const QString& name)
{
    AttendanceStatistics s;
    s.departmentPath = "HQ\\Sales";
    s.personId = uint32_t(person);
    s.personNumber = QString::number(person);
    s.personName = name;
    return s;
}

QStringList Fields(const QString& line)
{
    return ReportFieldCodec::Split(line);
}

// Reads the first line only; an empty list gives no fields instead of calling front() on nothing.
QStringList Fields(const QStringList& list)
{
    return list.isEmpty() ? QStringList() : Fields(list.front());
}

// A page on a fake host with the given symbols; its event names file lies in a temporary folder.
struct PageOnHost {
    // The members are destroyed from last to first, so the page goes before the registry, the
    // manager and the host it reaches through pointers. Keep the page last.
    QTemporaryDir config;
    SymbolHost host;
    FakeVaneManager vane;
    Horalux::CResourceRegistry registry;
    AttendanceReport page;

    explicit PageOnHost(std::map<int, std::string> symbols, int days = 3)
    {
        // The configuration root is shared by the whole process, so each fixture points it to its
        // own folder before the page is set up.
        CorvModel::GetConfigPath::instance()->SetRoot(config.path());
        host.symbols = std::move(symbols);
        // The registry gets only the manager, so the page reaches the symbols through it; the host
        // must be hooked in before Init.
        vane.access = &host;
        registry.AddResource(&vane);
        page.Init(&registry);
        page.SetReportRange(Begin(), End(days));
    }
};

}  // namespace

class TestReportDayCards : public QObject {
    Q_OBJECT
private slots:
    void lateSymbolInLegendAndItsDayCell();
    void symbolsOfADayInItemOrder();
    void dayColumnsFollowTheRange();
    void dailyAttendanceTotalsComeFromTheStatistics();
    void monthlySummaryLine();
    void cardLinesHoldSevenDays();
    void namesakesGetCardsOfTheirOwn();
    void datesAndTimesFollowTheHost_data();
    void datesAndTimesFollowTheHost();
};

void TestReportDayCards::lateSymbolInLegendAndItsDayCell()
{
    PageOnHost f({{Horalux::ItemLateIn, "L"}});
    // The first day on time, the second late, the third a rest day that was late as well.
    std::vector<AttendanceDayResult> results{Day(7, "Ann", 0), Day(7, "Ann", 1), Day(7, "Ann", 2, 0)};
    results[1].checkIn = 9 * kHour + kHour / 2;
    results[1].lateMinutes = 30;
    // The rest day is late by the same 30 minutes, yet its cell is expected blank: a rest day
    // suppresses the symbol.
    results[2].lateMinutes = 30;
    QCOMPARE(Fields(f.page.BuildDailyAttendanceHeaderList(Begin(), End(3))).at(6), QString("Late-In=L;  "));
    // Eleven fixed fields come before the day cells. A day without a symbol is a single space, not
    // an empty field.
    const QStringList line = Fields(f.page.BuildDailyAttendanceDetailList({Person(7, "Ann")}, results));
    QCOMPARE(line.mid(11), (QStringList{" ", "L", " "}));
    // The bound covers the header and the detail list together, so building the second may not ask
    // the host for everything again.
    QVERIFY(f.host.asked <= Horalux::ReportSymbolCache::kItemCount);  // once per item, not per row

    // The card prints the same symbol in that day's block, under the same legend, last in its header.
    const QStringList card = Fields(f.page.BuildAttendanceCardHeaderList(Begin(), End(3)));
    QCOMPARE(card.size(), 7);
    QCOMPARE(card.last(), QString("Late-In=L;  "));
    const QStringList blocks = Fields(f.page.BuildAttendanceCardDetailList(results));
    // Four leading fields, then six per day: date, weekday, timetable, punches, hours and symbols.
    // Three days make 22 fields.
    QCOMPARE(blocks.size(), 4 + 3 * 6);
    QCOMPARE(blocks.mid(4, 2), (QStringList{"2026-10-01", "Thu"}));
    QCOMPARE(blocks.at(4 + 3), QString("09:00-18:00"));
    // The symbol is the sixth field of a block, so the three days have theirs at 9, 15 and 21.
    QCOMPARE((QStringList{blocks.at(4 + 5), blocks.at(10 + 5), blocks.at(16 + 5)}),
             (QStringList{" ", "L", " "}));

    // A renamed item shows under its own name; without symbols legend and cells stay blank.
    Lumenkit::CIniFile names(f.config.filePath("AttendanceEventName.ini"));
    // The key is the item's number. The same page must show the new name in its next header, so
    // names may not be kept from the first one.
    QVERIFY(names.WriteValue("ReportEventName", "4", QString::fromUtf8("Verspätung")));
    QCOMPARE(Fields(f.page.BuildDailyAttendanceHeaderList(Begin(), End(3))).at(6),
             QString::fromUtf8("Verspätung=L;  "));
    // The header is built again before the detail list, and both must show that the symbols are
    // gone.
    f.host.symbols.clear();
    QCOMPARE(Fields(f.page.BuildDailyAttendanceHeaderList(Begin(), End(3))).at(6), QString());
    QCOMPARE(Fields(f.page.BuildDailyAttendanceDetailList({Person(7, "Ann")}, results)).mid(11),
             (QStringList{" ", " ", " "}));
}

void TestReportDayCards::symbolsOfADayInItemOrder()
{
    PageOnHost f({{Horalux::ItemRequireWork, "R"},
                  {Horalux::ItemRoundWork, "W"},
                  {Horalux::ItemActualWork, "A"},
                  {Horalux::ItemLeaveTrip, "T"},
                  {Horalux::ItemLateIn, "L"},
                  {Horalux::ItemEarlyOut, "E"},
                  {Horalux::ItemAbsence, "X"}});
    // One day that meets the conditions of several items at once, so that its cell has to join
    // their symbols.
    AttendanceDayResult day = Day(7, "Ann", 0);
    day.lateMinutes = 10;
    day.earlyMinutes = 5;
    day.absenceHours = 1;
    // The leave entry copies person, date and period from the day, so that it belongs to exactly
    // this result.
    Horalux::ProcessItem leave;
    leave.PersonId = 7;
    leave.HandleTime = day.date;
    leave.Category = 1;
    leave.PeriodId = day.periodId;
    leave.Hours = 1;
    f.page.SetProcessItems({leave});
    // Round work needs the period's hours, which no cache gives here; the others follow item order
    // with actual work last.
    QCOMPARE(Fields(f.page.BuildDailyAttendanceDetailList({Person(7, "Ann")}, {day})).at(11),
             QString("RTLEXA"));
    // The legend lists each item that has a symbol, in item order, even Round Work, which no cell
    // shows here. Actual Work stands third in it although its symbol comes last in a cell.
    QCOMPARE(Fields(f.page.BuildDailyAttendanceHeaderList(Begin(), End(1))).at(6),
             QString("Require Work=R;  Round Work=W;  Actual Work=A;  LeaveTrip=T;  Late-In=L;  "
                     "Early-Out=E;  Absence=X;  "));
}

void TestReportDayCards::dayColumnsFollowTheRange()
{
    // The default range can span 32 days (the last day of February to 31 March).
    PageOnHost f({}, 32);
    // The header has 17 fields before the first day and a detail line only 11, so the same day has
    // a different index in each.
    const QStringList header = Fields(f.page.BuildDailyAttendanceHeaderList(Begin(), End(32)));
    QCOMPARE(header.size(), 17 + 32);
    QCOMPARE(header.at(16), QString("Actual Hours"));
    QCOMPARE(header.at(17), QString("1  Thu"));
    QCOMPARE(header.at(17 + 31), QString("1  Sun"));  // 1 November
    // A person without any day result gets a blank cell for every day.
    const QStringList line = Fields(
        f.page.BuildDailyAttendanceDetailList({Person(8, "Bob"), Person(7, "Ann")}, {Day(7, "Ann", 0)}));
    QCOMPARE(line.size(), 11 + 32);
    // Neither person can show a symbol, as the host has none; what counts is that all 32 cells are
    // there.
    QCOMPARE(line.mid(11), QVector<QString>(32, " ").toList());
}

void TestReportDayCards::dailyAttendanceTotalsComeFromTheStatistics()
{
    PageOnHost f({});
    AttendanceStatistics ann = Person(7, "Ann");
    // Only the last part of the department path is printed.
    ann.departmentPath = "Co\\HQ\\Sales";
    ann.standardHours = 8;    // regular hours
    ann.actualHours = 7.5;    // the report's round hours
    ann.presenceHours = 8.5;  // the report's actual hours
    ann.overtimeMinutes = 30;
    ann.lateMinutes = 30;
    ann.earlyMinutes = 15;
    ann.absenceHours = 0.25;
    ann.leaveHours = 2;
    ann.restDayHours = 24;  // not printed: must not land in another column
    // Minutes are printed as hours: 30 give 0.50 and 15 give 0.25. After the hours worked come
    // overtime, late, early, absence and leave, and presenceHours closes the fixed columns.
    QCOMPARE(
        Fields(f.page.BuildDailyAttendanceDetailList({ann}, {})).mid(0, 11),
        (QStringList{"Sales", "Ann", "7", "8.00", "7.50", "0.50", "0.50", "0.25", "0.25", "2.00", "8.50"}));
}

void TestReportDayCards::monthlySummaryLine()
{
    PageOnHost f({});
    AttendanceDayResult in = Day(7, "Ann", 0);
    in.checkIn = 9 * kHour + kHour / 2;
    // A time of 0 means no punch: it prints as 0.00 after the dash and brings the words No Record
    // into a later column.
    in.checkOut = 0;  // missing check-out
    in.lateMinutes = 30;
    AttendanceDayResult rest = Day(7, "Ann", 1, 0);
    const QStringList detail = f.page.BuildMonthlySummaryDetailList({in, rest});
    QCOMPARE(detail.size(), 2);
    const QStringList first = Fields(detail.at(0));
    // 17 captions, the word Total, 17 values and two closing fields make 37. Column n, counted
    // from 0, therefore has its value at 18 + n: the punches, column 6, at 24.
    QCOMPARE(first.size(), 37);
    QCOMPARE(first.mid(0, 3), (QStringList{"Employee ID", "Full Name", "Department"}));
    QCOMPARE(first.at(17), QString("Total"));
    QCOMPARE(first.mid(18, 5), (QStringList{"7", "Ann", "Sales", "2026-10-01", "Thu"}));
    QCOMPARE(first.at(24), QString("09:30-0.00"));
    QCOMPARE(first.at(25), QString("0.00"));
    QCOMPARE(first.at(26), QString("0.50"));
    QCOMPARE(first.at(31), QString("No Record"));
    QCOMPARE(first.mid(35), (QStringList{"--", "--"}));
    const QStringList second = Fields(detail.at(1));
    // A rest day counts as 24 hours of rest, while the presence from 09:00 to 18:00 still gives
    // 9.00 actual hours.
    QCOMPARE(second.at(25), QString("24.00"));
    QCOMPARE(second.at(34), QString("9.00"));
    const QStringList header = Fields(f.page.BuildMonthlySummaryHeaderList(Begin(), End(31)));
    QCOMPARE(header.size(), 6);
    QCOMPARE(header.at(1), QString("Monthly Summary Report"));
    QCOMPARE(header.at(2), QString("From 2026-10-01 to 2026-10-31"));
}

void TestReportDayCards::cardLinesHoldSevenDays()
{
    PageOnHost f({}, 31);
    std::vector<AttendanceDayResult> results;
    for (int d = 0; d < 31; ++d) results.push_back(Day(7, "Ann", d));
    // The page's own order puts a person's days next to each other by date; the check of the last
    // line's first date relies on it.
    std::sort(results.begin(), results.end(), AttendanceReport::LessDayResultByDepartment);
    const QStringList lines = f.page.BuildAttendanceCardDetailList(results);
    QCOMPARE(lines.size(), 5);
    QList<int> blocks;
    for (const QString& line : lines) {
        const QStringList fields = Fields(line);
        QCOMPARE(fields.mid(0, 4), (QStringList{"Full Name", "Employee ID", "Ann", "7"}));
        // A line holds whole blocks only: a remainder would mean a field was lost or added.
        QCOMPARE((fields.size() - 4) % 6, 0);
        blocks << (fields.size() - 4) / 6;
    }
    // 31 days are four full lines of seven and one of three, which starts after 28 days, on the
    // 29th.
    QCOMPARE(blocks, (QList<int>{7, 7, 7, 7, 3}));
    QCOMPARE(Fields(lines.last()).at(4), QString("2026-10-29"));
    QVERIFY(f.page.BuildAttendanceCardDetailList({}).isEmpty());
}

void TestReportDayCards::namesakesGetCardsOfTheirOwn()
{
    PageOnHost f({});
    // Two persons named Ann, each with two days, next to each other in the sorted order.
    std::vector<AttendanceDayResult> results{Day(7, "Ann", 0), Day(7, "Ann", 1), Day(8, "Ann", 0),
                                             Day(8, "Ann", 1)};
    // Name and department are the same, so only the person's number separates them. Joined by
    // name, the four days would fit on one line of 28 fields instead of two lines of 16.
    const QStringList lines = f.page.BuildAttendanceCardDetailList(results);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(Fields(lines.at(0)).mid(2, 3), (QStringList{"Ann", "7", "2026-10-01"}));
    QCOMPARE(Fields(lines.at(1)).mid(2, 3), (QStringList{"Ann", "8", "2026-10-01"}));
    QCOMPARE(Fields(lines.at(1)).size(), 4 + 2 * 6);
}

void TestReportDayCards::datesAndTimesFollowTheHost_data()
{
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("clock");
    // An empty date format stands for the default, year first. The 24-hour clock pads the hour to
    // two digits.
    QTest::newRow("24 h, after midnight") << false << "" << QTime(0, 15) << "2026-10-01"
                                          << "00:15";
    QTest::newRow("24 h, evening") << false << "dd/MM/yyyy" << QTime(21, 7) << "01/10/2026"
                                   << "21:07";
    // Hour 0 is written as 12 with AM, not as 0.
    QTest::newRow("12 h, after midnight") << true << "" << QTime(0, 15) << "2026-10-01"
                                          << "12:15 AM";
    // Unlike the 24-hour clock, this one drops the leading zero of the hour but keeps that of the
    // minutes.
    QTest::newRow("12 h, morning") << true << "" << QTime(9, 5) << "2026-10-01"
                                   << "9:05 AM";
    QTest::newRow("12 h, noon") << true << "" << QTime(12, 0) << "2026-10-01"
                                << "12:00 PM";
    QTest::newRow("12 h, evening") << true << "MM.dd.yyyy" << QTime(21, 7) << "10.01.2026"
                                   << "9:07 PM";
}

void TestReportDayCards::datesAndTimesFollowTheHost()
{
    QFETCH(bool, twelveHour);
    QFETCH(QString, dateFormat);
    QFETCH(QTime, time);
    QFETCH(QString, date);
    QFETCH(QString, clock);
    // Clock and date format live in one object for the whole process, so the defaults are put back
    // after the checks; dates in other tests expect them.
    Toleron::QSystem* system = Toleron::QSystem::GetInstance();
    system->Set12HourClock(twelveHour);
    system->SetDateFormat(dateFormat);  // empty: the default
    const QDateTime at(kFirst, time);
    QCOMPARE(AttendanceReport::FormatReportDate(at), date);
    QCOMPARE(AttendanceReport::FormatReportTime(at), clock);
    // Date and time are joined by two spaces.
    QCOMPARE(AttendanceReport::FormatReportDateTime(at), date + "  " + clock);
    system->Set12HourClock(false);
    system->SetDateFormat(QString());
}

QTEST_MAIN(TestReportDayCards)
#include "tst_ReportDayCards.moc"
