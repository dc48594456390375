// Day results by table: period, schedule, punches, and the rows the details page shows.
// Runs in Europe/Berlin, so that the nights over both clock changes are real.
#include <cstdlib>
#include <ctime>

#include "EngineFixture.h"

using namespace EngineTest;

namespace {

// The query range is separate from the scheduled days, so a case can ask for the day after the
// schedule ends and see where a night is counted. Expected texts must match EngineFixture::Render
// exactly, including the order of the rows.
struct DayCase {
    const char* name;
    QDate first;                      // day offset 0
    std::vector<PeriodInfo> periods;  // all scheduled on each of the first `scheduledDays` days
    int scheduledDays;
    std::vector<Punch> punches;
    int queryFrom;  // day offsets of the query range
    int queryTo;
    QStringList expected;
};

// Far from both clock changes of 2024. A QDate has no time zone, so it can be built before
// initTestCase sets one.
const QDate kMonday(2024, 3, 4);

PeriodInfo LatePeriod()  // 16:00 to 00:30 with a sign-out window over midnight
{
    // The work end is 00:30 on the next day. A check-out at 23:50 is therefore 40 minutes early
    // and one at 23:30 is 60, though both clock times look later than the end.
    return Fixed("Late", {Slot("16:00", "00:30", "15:00", "17:00", "23:30", "02:00", 8)});
}
PeriodInfo EarlyMorningPeriod()  // must check in only, sign-in window over midnight
{
    // A check-in at 00:10 belongs to the shift begun at 23:30 the evening before and is 40 minutes
    // late. With no check-out required, the missing one causes no absence.
    return Fixed("Dawn", {Slot("23:30", "07:30", "23:00", "01:00", "07:00", "09:00", 8, true, false)});
}
// In DayPeriod the sign-in window closes 30 minutes after the work begin, so lateness can never
// reach the limit of 120. These wide windows let a punch be accepted and still be judged beyond
// the limit.
PeriodInfo WidePeriod()  // 09:00 to 18:00, sign-in window up to noon, sign-out from 14:00
{
    return Fixed("Wide", {Slot("09:00", "18:00", "06:00", "12:00", "14:00", "20:30", 8)});
}
// Makes a period of its own with a single four-hour slot. Two of them on one day give rows with
// different names and slot 0 each, whereas TwoPeriod gives one name with slots 0 and 1.
PeriodInfo Half(const char* name, const char* wb, const char* we, const char* ib, const char* ie,
                const char* ob, const char* oe)
{
    return Fixed(name, {Slot(wb, we, ib, ie, ob, oe, 4)});
}

// The table as a whole fixes the engine's rules. Absence is the full hours of the slot, 8 or 4,
// never a part, and a row with absence has no late or early minutes. The cases share no state, so
// new ones can go anywhere.
std::vector<DayCase> Cases()
{
    // Permitted minutes are a threshold, not a deduction: 08:40 against 08:30 is late by all 10
    // minutes. Overtime does deduct: 19:30 is 120 minutes after 17:30, less 60 leaves 60. Seconds
    // round up before the comparison, so 08:35:01 becomes 08:36 and L6. At a limit the inner side
    // wins: in WidePeriod, 11:00 is 120 minutes late and stays lateness, while 11:01 is 121 and
    // becomes 8 hours of absence. Leaving at 15:00 is 180 minutes early, which also turns into
    // absence and clears the 10 minutes of lateness from 09:10.
    const std::vector<PeriodInfo> day{DayPeriod()};
    // Here 12:10 must close the first slot and 12:50 open the second, although both lie in the
    // first slot's sign-out window. With 13:02 as the check-in the row still shows L0, because 2
    // minutes are within the permitted 5. The punch at 15:00 is in no window and must not change
    // either row.
    const std::vector<PeriodInfo> two{TwoPeriod()};
    // With SecondDay the night of 4 March is a row of 5 March, so a query for the 4th alone
    // expects no rows and one for the 5th finds it, also across a month's end. The clock-change
    // cases catch arithmetic by elapsed time: on 27 October, 21:50 comes 22 hours 50 minutes after
    // midnight, and on 31 March, 05:55 comes only 4 hours 55 minutes after it, yet both must be
    // judged by the wall clock.
    const std::vector<PeriodInfo> night{NightPeriod()};
    // The free cases at the end compare the time from first to last punch with the hours due:
    // 08:05 to 17:40 is 9 hours 35 minutes and enough for 8, while 08:05 to 12:00 is 3 hours 55
    // minutes and gives the full absence. A single punch is a check-in before 13:00 and a
    // check-out from 13:00 on. The final punch-in of 9 * 3600 seconds is 09:00, so the 10:00 punch
    // is not shown as a check-in.
    return {
        {"late and early",
         kMonday,
         day,
         1,
         {{0, "08:40"}, {0, "17:20"}},
         0,
         0,
         {"03-04 Day#0 08:40-17:20 L10 E10 O0 A0"}},
        {"only a check-in", kMonday, day, 1, {{0, "07:55"}}, 0, 0, {"03-04 Day#0 07:55-0 L0 E0 O0 A8"}},
        {"inside the window wins over beyond it",
         kMonday,
         day,
         1,
         {{0, "07:55"}, {0, "17:45"}, {0, "21:00"}},
         0,
         0,
         {"03-04 Day#0 07:55-17:45 L0 E0 O0 A0"}},
        {"beyond the window is absence",
         kMonday,
         day,
         1,
         {{0, "07:55"}, {0, "21:00"}},
         0,
         0,
         {"03-04 Day#0 07:55-0 L0 E0 O0 A8"}},
        {"a punch at the sign-in begin stays the check-in",
         kMonday,
         day,
         1,
         {{0, "06:00:00"}, {0, "08:50"}, {0, "17:30"}},
         0,
         0,
         {"03-04 Day#0 06:00-17:30 L0 E0 O0 A0"}},
        {"a sign-out correction wins over a punch beyond the window",
         kMonday,
         day,
         1,
         {{0, "07:55"}, {0, "21:00"}, {0, "17:30", SignOutCorrection}},
         0,
         0,
         {"03-04 Day#0 07:55-17:30 L0 E0 O0 A0"}},
        {"a sign-in correction sets the check-in",
         kMonday,
         day,
         1,
         {{0, "08:45"}, {0, "17:30"}, {0, "08:20", SignInCorrection}},
         0,
         0,
         {"03-04 Day#0 08:20-17:30 L0 E0 O0 A0"}},
        {"overtime beyond its threshold",
         kMonday,
         day,
         1,
         {{0, "08:30"}, {0, "19:30"}},
         0,
         0,
         {"03-04 Day#0 08:30-19:30 L0 E0 O60 A0"}},
        {"a check-in after the sign-in window is no check-in",
         kMonday,
         day,
         1,
         {{0, "11:01"}, {0, "17:30"}},
         0,
         0,
         {"03-04 Day#0 0-17:30 L0 E0 O0 A8"}},
        {"lateness up to its limit",
         kMonday,
         {WidePeriod()},
         1,
         {{0, "11:00"}, {0, "18:00"}},
         0,
         0,
         {"03-04 Wide#0 11:00-18:00 L120 E0 O0 A0"}},
        {"lateness beyond its limit is absence",
         kMonday,
         {WidePeriod()},
         1,
         {{0, "11:01"}, {0, "18:00"}},
         0,
         0,
         {"03-04 Wide#0 11:01-18:00 L0 E0 O0 A8"}},
        {"early leave beyond its limit is absence and clears the lateness",
         kMonday,
         {WidePeriod()},
         1,
         {{0, "09:10"}, {0, "15:00"}},
         0,
         0,
         {"03-04 Wide#0 09:10-15:00 L0 E0 O0 A8"}},
        {"seconds go up to the next minute",
         kMonday,
         day,
         1,
         {{0, "08:35:01"}, {0, "17:30"}},
         0,
         0,
         {"03-04 Day#0 08:36-17:30 L6 E0 O0 A0"}},
        {"no punches: an absent row per slot",
         kMonday,
         two,
         1,
         {},
         0,
         0,
         {"03-04 Two#0 0-0 L0 E0 O0 A4", "03-04 Two#1 0-0 L0 E0 O0 A4"}},
        {"two slots split at noon",
         kMonday,
         two,
         1,
         {{0, "07:50"}, {0, "12:10"}, {0, "12:50"}, {0, "17:05"}},
         0,
         0,
         {"03-04 Two#0 07:50-12:10 L0 E0 O0 A0", "03-04 Two#1 12:50-17:05 L0 E0 O0 A0"}},
        {"the afternoon check-in is the first after the split",
         kMonday,
         two,
         1,
         {{0, "07:50"}, {0, "12:10"}, {0, "13:02"}, {0, "15:00"}, {0, "17:05"}},
         0,
         0,
         {"03-04 Two#0 07:50-12:10 L0 E0 O0 A0", "03-04 Two#1 13:02-17:05 L0 E0 O0 A0"}},
        {"two periods without punches in their windows are two absences",
         kMonday,
         {Half("Morning", "08:00", "12:00", "06:00", "09:00", "11:30", "13:30"),
          Half("Afternoon", "13:00", "17:00", "12:30", "13:30", "16:30", "19:00")},
         1,
         {{0, "05:30"}},
         0,
         0,
         {"03-04 Morning#0 0-0 L0 E0 O0 A4", "03-04 Afternoon#0 0-0 L0 E0 O0 A4"}},
        {"a night counts on the day it begins",
         kMonday,
         night,
         1,
         {{0, "21:50"}, {1, "05:55"}},
         0,
         0,
         {"03-04 Night#0 21:50-05:55 L0 E0 O0 A0"}},
        {"a check-out after the work end belongs to the night, not to the next one",
         kMonday,
         night,
         2,
         {{0, "21:50"}, {1, "06:05"}},
         0,
         1,
         {"03-04 Night#0 21:50-06:05 L0 E0 O0 A0", "03-05 Night#0 0-0 L0 E0 O0 A8"}},
        {"night overtime",
         kMonday,
         night,
         1,
         {{0, "21:50"}, {1, "07:30"}},
         0,
         0,
         {"03-04 Night#0 21:50-07:30 L0 E0 O30 A0"}},
        {"a second-day night begun before the range counts on its first day",
         kMonday,
         {NightPeriod(SecondDay)},
         2,
         {{0, "21:50"}, {1, "05:55"}},
         1,
         1,
         {"03-05 Night#0 21:50-05:55 L0 E0 O0 A0"}},
        {"a second-day night of the range's last day counts in the next range",
         kMonday,
         {NightPeriod(SecondDay)},
         1,
         {{0, "21:50"}, {1, "05:55"}},
         0,
         0,
         {}},
        {"a night on the 25-hour day",
         QDate(2024, 10, 27),
         night,
         1,
         {{0, "21:50"}, {1, "05:55"}},
         0,
         0,
         {"10-27 Night#0 21:50-05:55 L0 E0 O0 A0"}},
        {"a night into the 23-hour day",
         QDate(2024, 3, 30),
         night,
         2,
         {{0, "21:50"}, {1, "05:55"}, {1, "21:58"}, {2, "06:00"}},
         0,
         1,
         {"03-30 Night#0 21:50-05:55 L0 E0 O0 A0", "03-31 Night#0 21:58-06:00 L0 E0 O0 A0"}},
        {"a check-out before midnight in a crossing sign-out window",
         kMonday,
         {LatePeriod()},
         1,
         {{0, "15:55"}, {0, "23:50"}},
         0,
         0,
         {"03-04 Late#0 15:55-23:50 L0 E40 O0 A0"}},
        {"early leave at the sign-out begin compares with the next day's work end",
         kMonday,
         {LatePeriod()},
         1,
         {{0, "15:55"}, {0, "23:30"}},
         0,
         0,
         {"03-04 Late#0 15:55-23:30 L0 E60 O0 A0"}},
        {"a sign-out correction after midnight in a crossing window",
         kMonday,
         {LatePeriod()},
         1,
         {{0, "15:55"}, {1, "00:30", SignOutCorrection}},
         0,
         0,
         {"03-04 Late#0 15:55-00:30 L0 E0 O0 A0"}},
        {"must check in only, sign-in window over midnight",
         kMonday,
         {EarlyMorningPeriod()},
         1,
         {{0, "23:20"}},
         0,
         0,
         {"03-04 Dawn#0 23:20-0 L0 E0 O0 A0"}},
        {"lateness after midnight in a crossing sign-in window",
         kMonday,
         {EarlyMorningPeriod()},
         1,
         {{1, "00:10"}},
         0,
         0,
         {"03-04 Dawn#0 00:10-0 L40 E0 O0 A0"}},
        {"a second-day absence counts on the next day",
         kMonday,
         {NightPeriod(SecondDay)},
         1,
         {},
         1,
         1,
         {"03-05 Night#0 0-0 L0 E0 O0 A8"}},
        {"a second-day absence from the month before counts on the 1st",
         QDate(2024, 2, 29),
         {NightPeriod(SecondDay)},
         1,
         {},
         1,
         1,
         {"03-01 Night#0 0-0 L0 E0 O0 A8"}},
        {"a second-day night from the month before counts on the 1st",
         QDate(2024, 2, 29),
         {NightPeriod(SecondDay)},
         1,
         {{0, "21:50"}, {1, "05:55"}},
         1,
         1,
         {"03-01 Night#0 21:50-05:55 L0 E0 O0 A0"}},
        {"free period: a single punch before 13:00 is the check-in",
         kMonday,
         {FreePeriod(8, true)},
         1,
         {{0, "12:59"}},
         0,
         0,
         {"03-04 Free#0 12:59-0 L0 E0 O0 A8"}},
        {"free period: a single punch from 13:00 is the check-out",
         kMonday,
         {FreePeriod(8, true)},
         1,
         {{0, "13:00"}},
         0,
         0,
         {"03-04 Free#0 0-13:00 L0 E0 O0 A8"}},
        {"free period: first and last punch",
         kMonday,
         {FreePeriod(8, true)},
         1,
         {{0, "08:05"}, {0, "12:00"}, {0, "13:00"}, {0, "17:40"}},
         0,
         0,
         {"03-04 Free#0 08:05-17:40 L0 E0 O0 A0"}},
        {"free period: a short day with must check out",
         kMonday,
         {FreePeriod(8, true)},
         1,
         {{0, "08:05"}, {0, "12:00"}},
         0,
         0,
         {"03-04 Free#0 08:05-12:00 L0 E0 O0 A8"}},
        {"free period: a check-in after the final punch-in is the absence",
         kMonday,
         {FreePeriod(8, false, true, 9 * 3600)},
         1,
         {{0, "10:00"}, {0, "19:00"}},
         0,
         0,
         {"03-04 Free#0 0-19:00 L0 E0 O0 A8"}},
    };
}

}  // namespace

class TestEngineDays : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots. tzset makes the C library read the changed
    // variable; it has to happen before the first local time is converted, or the nights would be
    // judged in the machine's own zone.
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void dayResults()
    {
        for (const DayCase& c : Cases()) {
            // A new fixture for each case, so that no punch or schedule of the case before is
            // left. Period definitions do remain in the shared cache, under ids that are not used
            // again.
            EngineFixture f;
            std::vector<int64_t> ids;
            for (const PeriodInfo& p : c.periods) ids.push_back(f.Define(p));
            // Schedule includes its last day, hence the minus one: with scheduledDays 1, first and
            // last are the same date.
            f.Schedule(c.first, c.first.addDays(c.scheduledDays - 1), ids);
            f.Punches(c.first, c.punches);
            const QStringList rows =
                EngineFixture::Render(f.Details(c.first.addDays(c.queryFrom), c.first.addDays(c.queryTo)));
            // Printed before the check because QVERIFY2 reports only the case name and then leaves
            // the function, so the cases after a failed one do not run.
            if (rows != c.expected)
                qWarning().noquote() << c.name << "\n got:" << rows.join(" | ")
                                     << "\nwant:" << c.expected.join(" | ");
            QVERIFY2(rows == c.expected, c.name);
        }
    }

    // A period edited from free to fixed is judged as fixed at the next calculation.
    void periodTypeChangeTakesEffect()
    {
        EngineFixture f;
        // Four hours are due and 08:40 to 17:20 is 8 hours 40 minutes, so the free period finds
        // nothing wrong. The same punches are 10 minutes late and 10 early for the fixed one, so
        // the two results cannot be confused.
        PeriodInfo p = FreePeriod(4, true);
        const int64_t id = f.Define(p);
        f.Schedule(kMonday, kMonday, {id});
        f.Punches(kMonday, {{0, "08:40"}, {0, "17:20"}});
        QCOMPARE(EngineFixture::Render(f.Details(kMonday, kMonday)),
                 QStringList{"03-04 Free#0 08:40-17:20 L0 E0 O0 A0"});
        PeriodInfo fixed = DayPeriod();
        // The same id makes this an edit of the stored period rather than a new one. Keeping the
        // name leaves the late and early minutes as the only difference between the two expected
        // rows.
        fixed.id = id;
        fixed.name = "Free";
        QCOMPARE(f.definitions->ModifyPeriod(fixed), 0);
        f.access.schedule.clear();
        f.Schedule(kMonday, kMonday, {id});
        // The punches were not touched, so a changed row can only come from the edited period. An
        // engine that kept the old type would show L0 E0 again.
        QCOMPARE(EngineFixture::Render(f.Details(kMonday, kMonday)),
                 QStringList{"03-04 Free#0 08:40-17:20 L10 E10 O0 A0"});
    }

    // Go-out punches of a two-slot night belong to one slot only.
    void nightGoOutCountsOnce()
    {
        EngineFixture f;
        // The slots meet at 23:00 and their windows overlap around it. The go-out from 23:30 to
        // 23:45 lies in the work time of the second slot only, after midnight has not yet come,
        // which is where a night could be matched twice.
        const int64_t id =
            f.Define(Fixed("TwoNight", {Slot("18:00", "23:00", "17:00", "19:00", "22:30", "23:10", 5),
                                        Slot("23:00", "06:00", "22:50", "23:10", "05:00", "08:00", 7)}));
        f.Schedule(kMonday, kMonday, {id});
        f.Punches(kMonday, {{0, "17:55"}, {0, "23:30", GoOut}, {0, "23:45", ComeBack}, {1, "06:00"}});
        std::vector<AttendanceDayResult> all;
        // The returned rows are of no use here, since Details leaves out the go-out rows; the call
        // is needed to run the engine and to fill statistics. The full list is read from the
        // engine afterwards.
        f.Details(kMonday, kMonday);
        f.engine->GetDayResults(all);
        int goOutRows = 0;
        for (const AttendanceDayResult& r : all) goOutRows += r.IsGoOutRow() ? 1 : 0;
        QCOMPARE(goOutRows, 1);
        QCOMPARE(f.statistics.breakCount, 1u);
        // Fifteen minutes are 0.25 hours. Counted for both slots, the break would give two rows, a
        // count of 2 and 0.5 hours.
        QCOMPARE(f.statistics.breakHours, 0.25);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEngineDays)
#include "tst_enginedays.moc"
