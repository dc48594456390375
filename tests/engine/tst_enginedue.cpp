// No absence before it is due: the same schedules and punches judged at different moments of the
// calculation's clock. A punch a slot has not had yet counts nothing while the slot's sign-out
// window is open; punches already there count as usual. Runs in Europe/Berlin, so that the nights
// over both clock changes are real.
#include <cstdlib>
#include <ctime>

#include "EngineFixture.h"

using namespace EngineTest;

namespace {

const QDate kMonday(2024, 3, 4);

struct Moment {
    int dayOffset;  // from the case's first day
    const char* time;
};

struct DueCase {
    const char* name;
    QDate first;  // day offset 0
    PeriodInfo period;
    int scheduledDays;  // from the first day
    std::vector<Punch> punches;
    int queryFrom;  // day offsets of the query range
    int queryTo;
    Moment now;
    QStringList expected;   // the day results
    uint32_t absenceCount;  // the statistics
    double absenceHours;
};

PeriodInfo Morning()
{
    return Fixed("Morning", {Slot("08:00", "12:00", "06:00", "09:00", "11:30", "13:30", 4)});
}
PeriodInfo Afternoon()
{
    return Fixed("Afternoon", {Slot("13:00", "17:00", "12:30", "13:30", "16:30", "19:00", 4)});
}
PeriodInfo FreeUntil(int finalPunchOutSeconds)
{
    PeriodInfo p = FreePeriod(8, true);
    p.freeInfo.finalPunchOut = finalPunchOutSeconds;
    return p;
}

std::vector<DueCase> Cases()
{
    const PeriodInfo night = NightPeriod();  // 22:00-06:00, sign-out window 05:00-08:00
    return {
        {"11:00, an afternoon not yet begun", kMonday, Afternoon(), 1, {}, 0, 0, {0, "11:00"}, {}, 0, 0},
        {"an afternoon without punches once its window closed",
         kMonday,
         Afternoon(),
         1,
         {},
         0,
         0,
         {0, "19:01"},
         {"03-04 Afternoon#0 0-0 L0 E0 O0 A4"},
         1,
         4},
        {"11:00, a late check-in counts, the check-out is not yet missing",
         kMonday,
         Morning(),
         1,
         {{0, "08:20"}},
         0,
         0,
         {0, "11:00"},
         {"03-04 Morning#0 08:20-0 L20 E0 O0 A0"},
         0,
         0},
        {"the same once the window closed",
         kMonday,
         Morning(),
         1,
         {{0, "08:20"}},
         0,
         0,
         {0, "13:31"},
         {"03-04 Morning#0 08:20-0 L0 E0 O0 A4"},
         1,
         4},
        {"a sign-in beyond the lateness limit is absence at once",
         kMonday,
         Fixed("Wide", {Slot("09:00", "18:00", "06:00", "12:00", "14:00", "20:30", 8)}),
         1,
         {{0, "11:01"}},
         0,
         0,
         {0, "11:30"},
         {"03-04 Wide#0 11:01-0 L0 E0 O0 A8"},
         1,
         8},
        {"a night checked in, at 23:00",
         kMonday,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {0, "23:00"},
         {"03-04 Night#0 21:50-0 L0 E0 O0 A0"},
         0,
         0},
        {"a night checked in, at 05:00 the next day",
         kMonday,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "05:00"},
         {"03-04 Night#0 21:50-0 L0 E0 O0 A0"},
         0,
         0},
        {"a night checked in, at 10:00 the next day",
         kMonday,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "10:00"},
         {"03-04 Night#0 21:50-0 L0 E0 O0 A8"},
         1,
         8},
        {"a night without punches, at 05:00 the next day",
         kMonday,
         night,
         1,
         {},
         0,
         0,
         {1, "05:00"},
         {},
         0,
         0},
        {"a night without punches, at 10:00 the next day",
         kMonday,
         night,
         1,
         {},
         0,
         0,
         {1, "10:00"},
         {"03-04 Night#0 0-0 L0 E0 O0 A8"},
         1,
         8},
        {"a second-day night waits for its own morning",
         kMonday,
         NightPeriod(SecondDay),
         1,
         {},
         1,
         1,
         {1, "07:00"},
         {},
         0,
         0},
        {"on the 25-hour day the window closes at 08:00 of the wall clock",
         QDate(2024, 10, 26),
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "07:30"},
         {"10-26 Night#0 21:50-0 L0 E0 O0 A0"},
         0,
         0},
        {"on the 23-hour day too",
         QDate(2024, 3, 30),
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "08:30"},
         {"03-30 Night#0 21:50-0 L0 E0 O0 A8"},
         1,
         8},
        {"free period: a check-in only, during the day",
         kMonday,
         FreePeriod(8, true),
         1,
         {{0, "08:05"}},
         0,
         0,
         {0, "12:00"},
         {"03-04 Free#0 08:05-0 L0 E0 O0 A0"},
         0,
         0},
        {"free period: a check-in only, after its final punch-out",
         kMonday,
         FreeUntil(18 * 3600),
         1,
         {{0, "08:05"}},
         0,
         0,
         {0, "18:30"},
         {"03-04 Free#0 08:05-0 L0 E0 O0 A8"},
         1,
         8},
        {"free period without a final punch-out: no punches until the day's end",
         kMonday,
         FreeUntil(0),
         1,
         {},
         0,
         0,
         {0, "23:30"},
         {},
         0,
         0},
        {"free period without punches, the next day",
         kMonday,
         FreeUntil(0),
         1,
         {},
         0,
         0,
         {1, "00:30"},
         {"03-04 Free#0 0-0 L0 E0 O0 A8"},
         1,
         8},
        {"a range into next week: only the days that are due",
         kMonday,
         DayPeriod(),
         7,
         {{0, "08:30"}, {0, "17:30"}, {2, "08:40"}},
         0,
         6,
         {2, "10:00"},
         {"03-04 Day#0 08:30-17:30 L0 E0 O0 A0", "03-05 Day#0 0-0 L0 E0 O0 A8",
          "03-06 Day#0 08:40-0 L10 E0 O0 A0"},
         1,
         8},
    };
}

}  // namespace

class TestEngineDue : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void judgedAtTheClocksMoment()
    {
        for (const DueCase& c : Cases()) {
            EngineFixture f;
            f.clock.Set(At(c.first.addDays(c.now.dayOffset), QTime::fromString(c.now.time, "hh:mm").hour(),
                           QTime::fromString(c.now.time, "hh:mm").minute()));
            const int64_t id = f.Define(c.period);
            f.Schedule(c.first, c.first.addDays(c.scheduledDays - 1), {id});
            f.Punches(c.first, c.punches);
            const QStringList rows =
                EngineFixture::Render(f.Details(c.first.addDays(c.queryFrom), c.first.addDays(c.queryTo)));
            if (rows != c.expected)
                qWarning().noquote() << c.name << "\n got:" << rows.join(" | ")
                                     << "\nwant:" << c.expected.join(" | ");
            QVERIFY2(rows == c.expected, c.name);
            QVERIFY2(f.statistics.absenceCount == c.absenceCount, c.name);
            QVERIFY2(f.statistics.absenceHours == c.absenceHours, c.name);
        }
    }

    // Leave on a slot not yet due shows on its row and comes off neither absence nor the hours
    // worked on other days; once due, it comes off the slot's absence.
    void leaveOnASlotNotYetDue()
    {
        for (const char* time : {"10:00", "21:00"}) {
            EngineFixture f;
            const int64_t id = f.Define(DayPeriod());
            f.Schedule(kMonday, kMonday.addDays(1), {id});
            f.Punches(kMonday, {{0, "08:30"}, {0, "17:30"}});
            StoreLeave(f, kMonday.addDays(1), id, 8);
            const QTime at = QTime::fromString(time, "hh:mm");
            f.clock.Set(At(kMonday.addDays(1), at.hour(), at.minute()));
            const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday.addDays(1));
            QCOMPARE(EngineFixture::Render(rows),
                     (QStringList{"03-04 Day#0 08:30-17:30 L0 E0 O0 A0", "03-05 Day#0 0-0 L0 E0 O0 A0"}));
            QVERIFY(rows[1].handled);
            QCOMPARE(f.statistics.actualHours, 8.0);
            QCOMPARE(f.statistics.absenceHours, 0.0);
            QCOMPARE(f.statistics.absenceCount, 0u);
            QCOMPARE(f.statistics.leaveHours, 8.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestEngineDue)
#include "tst_enginedue.moc"
