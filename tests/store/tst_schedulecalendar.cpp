// The merged month of a person: cycle arithmetic, rest and unscheduled days, precedence of
// temporary, person and department entries, markers, and changes of the definitions.
#include <QtTest>
#include <set>

#include "StoreFixture.h"
#include "store/ScheduleCalendar.h"

using HoraluxHost::ScheduleCalendar;

namespace {

// One hour in milliseconds, the unit of the slot times: 8 * kHour is 28800000, or 08:00.
constexpr int64_t kHour = 3600000;

// Builds a period with a single slot, its times counted from midnight. The night period is passed
// with an end (6) below its begin (22), and the values are taken over as given.
PeriodInfo Period(const std::string& name, int64_t begin, int64_t end)
{
    PeriodInfo period;
    period.name = name;
    SubPeriod slot;
    slot.workBegin = begin;
    slot.workEnd = end;
    // Fixed at 8 whatever the slot's length; the day from 8 to 17 spans nine hours.
    slot.hours = 8;
    period.subPeriods.push_back(slot);
    return period;
}

// The position in ids is the cycle index, and id 0 stands for a rest day. count is not matched
// against the length of the list, which lets a row of cycleIndex_data have them differ.
ClassInfo Shift(int32_t mode, int32_t count, std::vector<int64_t> ids)
{
    ClassInfo shift;
    shift.name = "shift";
    shift.cycleMode = mode;
    shift.cycleCount = count;
    shift.periodIds = std::move(ids);
    return shift;
}

// The code is chosen by the caller, so that schedules can name the person without reading it back.
// Department 0 means that the person has none.
CorvModel::_PERSON Person(uint32_t code, uint32_t department)
{
    CorvModel::_PERSON person;
    person.uPersonCode = code;
    person.strPersonID = QString::number(code);
    person.strName = QString("Person %1").arg(code);
    person.uDepartmentID = department;
    return person;
}

}  // namespace

// cycleIndex tests the arithmetic alone, without a store. The other tests go through the store's
// public calls, each with a fixture of its own, and check the month that comes out.
class TestScheduleCalendar : public QObject {
    Q_OBJECT
private slots:
    void cycleIndex_data();
    void cycleIndex();
    void mergedMonth();
    void ownDepartmentOnlyAndDepartmentZero();
    void definitionsChangesShowAtOnce();
    void manyPersonsAtOnceAsEachAlone();
    void monthlyShiftUsesThirtyOneSlots();
};

// Qt Test calls this before cycleIndex and then runs that once per row. The values of a row must
// follow the order of the columns, and the column names must match those in QFETCH.
void TestScheduleCalendar::cycleIndex_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("index");
    // 1 March 2026 is a Sunday.
    const QDate sun(2026, 3, 1);
    const QDate wed(2026, 3, 4);
    // Daily cycles count the days since begin, modulo the length of the list. 4 March is 3 days
    // on, 3 % 3 = 0; 5 March is 4 days on, 4 % 3 = 1.
    QTest::newRow("daily first day") << int(Daily) << 3 << 3 << sun << sun << 0;
    QTest::newRow("daily wraps") << int(Daily) << 3 << 3 << sun << QDate(2026, 3, 4) << 0;
    QTest::newRow("daily after wrap") << int(Daily) << 3 << 3 << sun << QDate(2026, 3, 5) << 1;
    // The list has five positions although count says 2. The length of the list decides: 4 % 5 =
    // 4, where count would give 4 % 2 = 0.
    QTest::newRow("daily longer list") << int(Daily) << 2 << 5 << sun << QDate(2026, 3, 5) << 4;
    // 5 January is seven days after 29 December, so a list of seven is back at its start.
    QTest::newRow("daily across a year")
        << int(Daily) << 7 << 7 << QDate(2025, 12, 29) << QDate(2026, 1, 5) << 0;
    // Weekly cycles count from the Sunday of the week in which the entry begins. For Wednesday 4
    // March that is 1 March, so 8 March is 7 days on, and 7 % 7 = 0.
    QTest::newRow("weekly sunday of begin week") << int(Weekly) << 1 << 7 << wed << QDate(2026, 3, 8) << 0;
    QTest::newRow("weekly saturday") << int(Weekly) << 1 << 7 << wed << QDate(2026, 3, 7) << 6;
    // The begin day does not start at 0 but at its own weekday: Wednesday is position 3.
    QTest::newRow("weekly begin day") << int(Weekly) << 2 << 14 << wed << wed << 3;
    // With two weeks listed, positions 7 to 13 belong to the second one. 15 March is 14 days after
    // the first Sunday and wraps to 0.
    QTest::newRow("weekly second week sunday") << int(Weekly) << 2 << 14 << wed << QDate(2026, 3, 8) << 7;
    QTest::newRow("weekly second week saturday") << int(Weekly) << 2 << 14 << wed << QDate(2026, 3, 14) << 13;
    QTest::newRow("weekly back to first") << int(Weekly) << 2 << 14 << wed << QDate(2026, 3, 15) << 0;
    QTest::newRow("weekly begins sunday") << int(Weekly) << 2 << 14 << sun << QDate(2026, 3, 7) << 6;
    // Monthly cycles give each month 31 positions, whatever its length. The index is 31 times the
    // month within the cycle, plus the day of the month less one; the day on which the entry
    // begins plays no part.
    QTest::newRow("monthly same month")
        << int(Monthly) << 1 << 31 << QDate(2026, 1, 15) << QDate(2026, 1, 31) << 30;
    QTest::newRow("monthly next month")
        << int(Monthly) << 1 << 31 << QDate(2026, 1, 15) << QDate(2026, 2, 1) << 0;
    // February is the second month, so its 28th is 31 + 27 = 58. Positions 59 to 61 have no day in
    // it, and 31 March is still 62 + 30 = 92.
    QTest::newRow("monthly second") << int(Monthly) << 3 << 93 << QDate(2026, 1, 15) << QDate(2026, 2, 28)
                                    << 58;
    QTest::newRow("monthly third") << int(Monthly) << 3 << 93 << QDate(2026, 1, 15) << QDate(2026, 3, 31)
                                   << 92;
    // April is three months after January, 3 % 3 = 0, so its 2nd has index 1.
    QTest::newRow("monthly wraps") << int(Monthly) << 3 << 93 << QDate(2026, 1, 15) << QDate(2026, 4, 2) << 1;
    // The month difference must count the year as well: December to January is one month, 31 + 2 =
    // 33.
    QTest::newRow("monthly across a year")
        << int(Monthly) << 2 << 62 << QDate(2025, 12, 1) << QDate(2026, 1, 3) << 33;
    // Days before the begin have no position, and -1 keeps them apart from the valid index 0.
    QTest::newRow("before begin") << int(Daily) << 3 << 3 << sun << QDate(2026, 2, 28) << -1;
    // An empty list must not lead to a division by zero. The answer is 0, though the list has no
    // such position.
    QTest::newRow("count zero") << int(Daily) << 0 << 0 << sun << QDate(2026, 3, 9) << 0;
}

void TestScheduleCalendar::cycleIndex()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, listed);
    QFETCH(QDate, begin);
    QFETCH(QDate, day);
    QFETCH(int, index);
    // The ids are all 1 because CycleIndex is tested for the position only; just the length of the
    // list matters.
    const ClassInfo shift = Shift(mode, count, std::vector<int64_t>(size_t(listed), 1));
    QCOMPARE(ScheduleCalendar::CycleIndex(shift, begin, day), index);
}

void TestScheduleCalendar::mergedMonth()
{
    StoreFixture f;
    const int64_t day = f.access->AddPeriodInfo(Period("Day", 8 * kHour, 17 * kHour));
    const int64_t night = f.access->AddPeriodInfo(Period("Night", 22 * kHour, 6 * kHour));
    // Positions run from Sunday to Saturday, so this is a working week from Monday to Friday with
    // both ends free.
    const int64_t week = f.access->AddClassInfo(Shift(Weekly, 1, {0, day, day, day, day, day, 0}));
    const int64_t threeDays = f.access->AddClassInfo(Shift(Daily, 3, {day, day, 0}));
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    QVector<CorvModel::_PERSON> persons{Person(11, sales)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);

    DepartmentScheduleRecord departmentEntry;
    departmentEntry.departmentId = sales;
    departmentEntry.shiftId = week;
    departmentEntry.begin = At(QDate(2026, 3, 1), 9, 30);  // a time of day: local dates count
    departmentEntry.end = At(QDate(2026, 3, 20), 9, 30);
    departmentEntry.overtimeFlag = kOvertimeValidRule;
    f.access->AddDepartmentSchedule(departmentEntry);
    PersonScheduleRecord personEntry;
    personEntry.personId = 11;
    personEntry.shiftId = threeDays;
    // The cycle starts anew at this entry: 10 March is position 0, the 11th position 1 and the
    // 12th position 2, which is the rest day.
    personEntry.begin = Midnight(QDate(2026, 3, 10));
    // The end is midnight at the start of 12 March, yet the 12th is still covered. It is a
    // Thursday, so the department's week would make it a working day.
    personEntry.end = Midnight(QDate(2026, 3, 12));
    f.access->AddPersonSchedule(personEntry);
    TemporaryScheduleRecord temporary;
    temporary.personId = 11;
    temporary.day = Midnight(QDate(2026, 3, 11));
    // Two periods on one day, the second with id 0. Both must come back, in this order.
    temporary.periodIds = {night, 0};
    f.access->AddTemporarySchedule(temporary);
    LeaveFormRecord leave;
    leave.personId = 11;
    // 13 March is a Friday after the person's entry has ended, so the department's week applies
    // again and the leave lies on a working day.
    leave.category = ProcessDayOff;
    leave.begin = At(QDate(2026, 3, 13), 8, 0);
    leave.end = At(QDate(2026, 3, 13), 17, 0);
    f.access->AddLeaveRecord(leave);

    // The list starts with one element, so a full March makes it 1 + 31 = 32. That element is
    // erased below so that days[k] is day k + 1.
    std::vector<CalendarDayRecord> days(1);  // appended after what is there
    f.access->QueryCalendarDay(11, 2026, 3, days);
    QCOMPARE(days.size(), size_t(32));
    days.erase(days.begin());
    for (int k = 0; k < 31; ++k) QCOMPARE(days[k].day, Midnight(QDate(2026, 3, 1 + k)));

    struct Expected {
        int dayOfMonth;
        uint32_t type;
        uint32_t marker;
        std::vector<int64_t> periods;
    };
    // The marker comes from the entry that decides the day: the department's flag, the person's 0,
    // or the fixed marker of a temporary day. Days without any entry have marker 0 and no periods.
    const std::vector<Expected> table = {
        {1, DayRest, kOvertimeValidRule, {0}},    // Sunday of the department's week
        {2, DayWork, kOvertimeValidRule, {day}},  // Monday
        {7, DayRest, kOvertimeValidRule, {0}},    // Saturday
        {10, DayWork, 0, {day}},                  // the person's entry wins, its flag is 0
        {11, DayTemporary, ScheduleCalendar::kTemporaryDayMarker, {night, 0}},
        {12, DayRest, 0, {0}},                     // third day of the person's cycle
        {13, DayWork, kOvertimeValidRule, {day}},  // leave changes nothing
        {20, DayWork, kOvertimeValidRule, {day}},  // the entry's last day counts
        {21, DayUnscheduled, 0, {}},
        {31, DayUnscheduled, 0, {}},
    };
    for (const Expected& e : table) {
        const CalendarDayRecord& record = days[size_t(e.dayOfMonth - 1)];
        // Names the day in a failure message, since the same checks run for all rows of the table.
        const QByteArray where = QByteArray("day ") + QByteArray::number(e.dayOfMonth);
        QVERIFY2(record.dayType == e.type, where.constData());
        QVERIFY2(record.marker == e.marker, where.constData());
        std::vector<int64_t> ids;
        for (const PeriodInfo& p : record.periods) ids.push_back(p.id);
        QVERIFY2(ids == e.periods, where.constData());
    }
    // A rest day is not empty: it carries a built-in period with id 0 and one slot. Its end of
    // 86340000 is 23:59, as 23 * 3600000 + 59 * 60000.
    const PeriodInfo& rest = days[0].periods[0];
    QCOMPARE(rest.name, std::string("Reset Period"));
    QCOMPARE(rest.colorId, 100);
    QCOMPARE(rest.subPeriods.size(), size_t(1));
    QCOMPARE(rest.subPeriods[0].workEnd, int64_t(86340000));
    QVERIFY(rest.subPeriods[0].mustCheckIn && rest.subPeriods[0].mustCheckOut);
    QCOMPARE(days[1].periods[0].name, std::string("Day"));
    QCOMPARE(days[1].periods[0].subPeriods[0].workEnd, 17 * kHour);  // complete copies

    days.clear();
    // No entry covers February, but the month is still listed in full.
    f.access->QueryCalendarDay(11, 2026, 2, days);
    QCOMPARE(days.size(), size_t(28));
    days.clear();
    // An impossible month adds nothing, so the cleared list stays empty.
    f.access->QueryCalendarDay(11, 2026, 13, days);
    QVERIFY(days.empty());
}

void TestScheduleCalendar::ownDepartmentOnlyAndDepartmentZero()
{
    StoreFixture f;
    const int64_t day = f.access->AddPeriodInfo(Period("Day", 8 * kHour, 17 * kHour));
    const int64_t daily = f.access->AddClassInfo(Shift(Daily, 1, {day}));
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    const uint32_t team = f.users->AddDepartment(sales, "Team");
    // Person 20 belongs to the team below sales, person 21 to no department.
    QVector<CorvModel::_PERSON> persons{Person(20, team), Person(21, 0)};
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    // Entries exist for sales and for department 1, but none for the team. Any lookup that climbed
    // from the team to its parents would therefore find one and give person 20 working days.
    for (const uint64_t department : {uint64_t(sales), uint64_t(1)}) {
        DepartmentScheduleRecord entry;
        entry.departmentId = department;
        entry.shiftId = daily;
        entry.begin = Midnight(QDate(2026, 3, 1));
        entry.end = Midnight(QDate(2026, 3, 31));
        f.access->AddDepartmentSchedule(entry);
    }
    std::vector<CalendarDayRecord> days;
    f.access->QueryCalendarDay(20, 2026, 3, days);  // the parent's entry is not inherited
    QCOMPARE(days.size(), size_t(31));
    QVERIFY(std::all_of(days.begin(), days.end(), [](const CalendarDayRecord& d) {
        return d.dayType == DayUnscheduled && d.periods.empty();
    }));
    days.clear();
    f.access->QueryCalendarDay(21, 2026, 3, days);  // without a department: the company's entries
    // The shift has a single position, so each covered day is a working day; 5 March stands for
    // the rest.
    QCOMPARE(days[4].dayType, uint32_t(DayWork));
    days.clear();
    f.access->QueryCalendarDay(999, 2026, 3, days);  // an unknown person: the company's entries too
    QCOMPARE(days.size(), size_t(31));
}

void TestScheduleCalendar::definitionsChangesShowAtOnce()
{
    StoreFixture f;
    const int64_t day = f.access->AddPeriodInfo(Period("Day", 8 * kHour, 17 * kHour));
    const int64_t daily = f.access->AddClassInfo(Shift(Daily, 1, {day}));
    PersonScheduleRecord entry;
    entry.personId = 30;
    entry.shiftId = daily;
    entry.begin = Midnight(QDate(2026, 3, 1));
    entry.end = Midnight(QDate(2026, 3, 31));
    entry.overtimeFlag = kOvertimeValidRule;
    f.access->AddPersonSchedule(entry);
    std::vector<CalendarDayRecord> days;
    f.access->QueryCalendarDay(30, 2026, 3, days);
    // This first query reads the period and the shift, so the later ones would show an old state
    // if the store went on using remembered definitions.
    QCOMPARE(days[0].periods[0].name, std::string("Day"));

    std::vector<PeriodInfo> periods;
    f.access->QueryPeriodInfo(periods);
    // Index 0 is the right one because this test has stored only one period.
    periods[0].name = "Early";
    QCOMPARE(f.access->ModifyPeriodInfo(periods[0]), 0);
    days.clear();
    f.access->QueryCalendarDay(30, 2026, 3, days);
    QCOMPARE(days[0].periods[0].name, std::string("Early"));

    // The shift still lists the deleted id. The day remains scheduled, now with the built-in rest
    // period, and so keeps the marker of its entry.
    QCOMPARE(f.access->DeletePeriodInfo(day), 0);  // a deleted period: a rest day
    days.clear();
    f.access->QueryCalendarDay(30, 2026, 3, days);
    QCOMPARE(days[0].dayType, uint32_t(DayRest));
    QCOMPARE(days[0].periods[0].id, int64_t(0));
    QCOMPARE(days[0].marker, kOvertimeValidRule);

    // The person's entry remains, but without its shift it decides nothing: the marker falls to 0
    // as well, unlike after the deleted period.
    QCOMPARE(f.access->DeleteClassInfo(daily), 0);  // an unknown shift: unscheduled
    days.clear();
    f.access->QueryCalendarDay(30, 2026, 3, days);
    QCOMPARE(days[0].dayType, uint32_t(DayUnscheduled));
    QCOMPARE(days[0].marker, 0u);
    QVERIFY(days[0].periods.empty());
}

void TestScheduleCalendar::monthlyShiftUsesThirtyOneSlots()
{
    StoreFixture f;
    const int64_t day = f.access->AddPeriodInfo(Period("Day", 8 * kHour, 17 * kHour));
    const int64_t night = f.access->AddPeriodInfo(Period("Night", 22 * kHour, 6 * kHour));
    // A list of 28 positions given, the rest up to 31 filled with rest days, and the 31st a night.
    std::vector<int64_t> positions(28, day);
    positions[0] = 0;  // the 1st is free
    // The first 28 positions keep their values and three zeros follow, for the 29th to the 31st;
    // the next line replaces the last of them.
    positions.resize(31, 0);
    positions[30] = night;
    const int64_t monthly = f.access->AddClassInfo(Shift(Monthly, 1, positions));
    PersonScheduleRecord entry;
    entry.personId = 40;
    entry.shiftId = monthly;
    // The begin in mid-month must not shift the list: 15 January uses position 14, just as the
    // 15th of any later month does.
    entry.begin = Midnight(QDate(2026, 1, 15));
    entry.end = Midnight(QDate(2026, 12, 31));
    f.access->AddPersonSchedule(entry);
    std::vector<CalendarDayRecord> days;
    f.access->QueryCalendarDay(40, 2026, 3, days);
    QCOMPARE(days[0].dayType, uint32_t(DayRest));
    QCOMPARE(days[1].periods[0].id, day);
    // 30 March falls on position 29, one of those filled up with 0.
    QCOMPARE(days[29].dayType, uint32_t(DayRest));
    QCOMPARE(days[30].periods[0].id, night);
    days.clear();
    f.access->QueryCalendarDay(40, 2026, 1, days);
    // 14 January, the day before the entry begins; the next check takes the 15th, its first day.
    QCOMPARE(days[13].dayType, uint32_t(DayUnscheduled));  // before the entry's begin
    QCOMPARE(days[14].dayType, uint32_t(DayWork));
}

// The month of many persons in one pass gives each person what the single query gives: own and
// department entries (the last stored winning), temporary days of the month only, persons
// without a department or unknown to the store; in the order asked.
void TestScheduleCalendar::manyPersonsAtOnceAsEachAlone()
{
    StoreFixture f;
    const int64_t day = f.access->AddPeriodInfo(Period("Day", 8 * kHour, 17 * kHour));
    const int64_t night = f.access->AddPeriodInfo(Period("Night", 22 * kHour, 6 * kHour));
    const int64_t daily = f.access->AddClassInfo(Shift(Daily, 2, {day, 0}));
    const int64_t weekly = f.access->AddClassInfo(Shift(Weekly, 1, {0, night, night, day, day, day, 0}));
    const uint32_t sales = f.users->AddDepartment(1, "Sales");
    const uint32_t team = f.users->AddDepartment(sales, "Team");
    constexpr uint32_t kPersons = 90;  // enough for the one-pass read
    QVector<CorvModel::_PERSON> persons;
    // The remainder by 3 deals out the persons evenly: 30 without a department, 30 in sales and 30
    // in the team.
    for (uint32_t code = 1; code <= kPersons; ++code)
        persons.push_back(Person(code, code % 3 == 0 ? 0 : code % 3 == 1 ? sales : team));
    QCOMPARE(f.users->AddPersonInfoToDB(persons, false), 0);
    const QDate first(2026, 3, 1);
    // Both entries run from 4 March to 10 April, so 1 to 3 March stay unscheduled unless a person
    // has something of their own. The team gets no entry, which leaves its other members
    // unscheduled all month.
    for (const uint64_t department : {uint64_t(sales), uint64_t(1)}) {
        DepartmentScheduleRecord entry;
        entry.departmentId = department;
        entry.shiftId = department == 1 ? weekly : daily;
        entry.begin = Midnight(first.addDays(3));
        entry.end = Midnight(first.addDays(40));
        entry.overtimeFlag = department == 1 ? kOvertimeValidRule : 0;
        f.access->AddDepartmentSchedule(entry);
    }
    // Picks the 13 codes 5, 12, 19 and so on up to 89. Steps of 7 pass through all remainders by
    // 3, so persons of each department group get entries of their own.
    for (uint32_t code = 5; code <= kPersons; code += 7) {
        PersonScheduleRecord entry;
        entry.personId = code;
        entry.shiftId = weekly;
        // Begins on 19 February, so the entry reaches into March from the month before, and ends
        // on 21 March.
        entry.begin = Midnight(first.addDays(-10));
        entry.end = Midnight(first.addDays(20));
        f.access->AddPersonSchedule(entry);
        entry.shiftId = daily;  // overlaps the first: this one wins where both cover
        // Covers 11 to 13 March, wholly inside the first entry, which must show again from the
        // 14th.
        entry.begin = Midnight(first.addDays(10));
        entry.end = Midnight(first.addDays(12));
        f.access->AddPersonSchedule(entry);
        TemporaryScheduleRecord temporary;
        temporary.personId = code;
        // The remainder by 28 is 0 to 27, which keeps the day within March: code 12 gets 13 March,
        // code 89 gets 6 March.
        temporary.day = Midnight(first.addDays(int(code % 28)));
        temporary.periodIds = {night, day};
        f.access->AddTemporarySchedule(temporary);
        temporary.day = Midnight(first.addDays(-1));  // February: not this month's
        temporary.periodIds = {};
        f.access->AddTemporarySchedule(temporary);
    }
    std::vector<int64_t> asked;
    // Descending, so an answer sorted by person would not pass. The signed type lets the loop end
    // at 0.
    for (int64_t code = kPersons; code >= 1; --code) asked.push_back(code);
    asked.push_back(999);
    std::vector<int64_t> visited;
    std::set<uint32_t> types;
    f.access->QueryCalendarDays(asked, 2026, 3,
                                [&](int64_t person, const std::vector<CalendarDayRecord>& days) {
                                    visited.push_back(person);
                                    // A new list for each person, since the single query appends.
                                    // It runs inside the callback, so reading must also work while
                                    // QueryCalendarDays is under way.
                                    std::vector<CalendarDayRecord> alone;
                                    f.access->QueryCalendarDay(person, 2026, 3, alone);
                                    // On a failure QCOMPARE leaves only this callback, not the
                                    // test function; the failure is recorded all the same and the
                                    // remaining persons follow.
                                    QCOMPARE(days.size(), alone.size());
                                    for (size_t i = 0; i < days.size(); ++i) {
                                        QCOMPARE(days[i].day, alone[i].day);
                                        QCOMPARE(days[i].dayType, alone[i].dayType);
                                        // Collects the kinds of day met, so that the last check
                                        // can prove the comparison covered all four and not just
                                        // unscheduled days.
                                        types.insert(days[i].dayType);
                                        QCOMPARE(days[i].marker, alone[i].marker);
                                        QCOMPARE(days[i].periods.size(), alone[i].periods.size());
                                        for (size_t k = 0; k < days[i].periods.size(); ++k)
                                            QCOMPARE(days[i].periods[k].id, alone[i].periods[k].id);
                                    }
                                });
    // One call per person asked, in the order asked, and the unknown 999 gets a month too.
    QCOMPARE(visited, asked);
    QCOMPARE(types, (std::set<uint32_t>{DayUnscheduled, DayWork, DayRest, DayTemporary}));
}
// Supplies a main with a QCoreApplication only, so the test runs without a display.
QTEST_GUILESS_MAIN(TestScheduleCalendar)
#include "tst_schedulecalendar.moc"
