// Statistics and the processing entries that change them: tables of schedules, punches, entries and
// the totals of the statistics page.
#include <cstdlib>
#include <ctime>

#include "EngineFixture.h"

using namespace EngineTest;

namespace {
// A Monday, so offsets 0 to 4 are weekdays, and it lies weeks away from both Berlin clock changes
// of 2024.
const QDate kMonday(2024, 3, 4);

// Without a valid start, h.start and h.end keep what HolidayInfo gives them, and only the spec and
// mode place the days. With one, the end is the midnight after the last day: 30 January with 2
// days runs to the midnight that opens 1 February.
HolidayInfo Holiday(int mode, const std::string& spec, int days, const QDate& start = QDate())
{
    HolidayInfo h;
    h.name = spec;
    h.mode = mode;
    h.dateSpec = spec;
    h.dayCount = days;
    if (start.isValid()) {
        h.start = MidnightOf(start);
        h.end = MidnightOf(start.addDays(days));
    }
    return h;
}

// Gives each of the seven weekdays three adjoining sections of 120 minutes: 0 to 120 for level 0,
// 120 to 240 for level 1, 240 to 360 for level 2. The weighted minutes expected below depend on
// these borders.
OvertimeLevelMap DefaultWindows()
{
    OvertimeLevelMap m;
    for (int w = 0; w < 7; ++w)
        for (int l = 0; l < 3; ++l) m[{w, l}] = OvertimeSection{w, l, 120 * l, 120 * (l + 1)};
    return m;
}
}  // namespace

class TestEngineStatistics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The zone must be set before the first local time is worked out, since the tests turn
        // dates into instants through the local midnight; tzset makes the C library take up the
        // new value.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void lateBreakAndDeduction()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(kMonday, kMonday, {day});
        // 08:45 is 15 minutes after the start at 08:30, and the GoOut and ComeBack pair spans half
        // an hour. The day's 8 hours less 0.25 and 0.5 leave the 7.25 expected below.
        f.Punches(kMonday, {{0, "08:45"}, {0, "10:00", GoOut}, {0, "10:30", ComeBack}, {0, "17:30"}});
        f.Details(kMonday, kMonday, true);
        const AttendanceStatistics& s = f.statistics;
        QCOMPARE(s.standardHours, 8.0);
        QCOMPARE(s.actualHours, 7.25);
        QCOMPARE(s.lateCount, 1u);
        QCOMPARE(s.lateMinutes, 15u);
        QCOMPARE(s.breakCount, 1u);
        QCOMPARE(s.breakHours, 0.5);
    }

    // Per case: the period, a schedule of day types, punches, query, expected totals.
    void totals()
    {
        // The cases fill these fields by position, so the six closing numbers are actual hours,
        // absence hours, absence count, late count, overtime minutes and rest days. A number field
        // added in the middle would shift their meaning.
        struct Case {
            const char* name;
            std::function<PeriodInfo()> period;
            std::vector<uint32_t> dayTypes;  // per scheduled day from Monday; 2 schedules the rest period
            std::vector<Punch> punches;
            double actual, absence;
            uint32_t absenceCount, lateCount, overtimeMinutes, restDays;
        };
        const auto noMusts = [] {
            return Fixed("Loose",
                         {Slot("08:30", "17:30", "06:00", "09:00", "17:00", "20:30", 8, false, false)});
        };
        // On the wide slot 09:10 is 10 minutes late and 15:50 is 130 minutes early; the early
        // leave turns the day into an absence and the lateness is no longer counted. In the rest
        // day case the 8 absent hours come from the unpunched Tuesday, not from Monday's lone
        // punch. The last case passes its latest punch-in in seconds, 9 * 3600 for 09:00.
        const std::vector<Case> cases = {
            {"worked day", DayPeriod, {DayWork}, {{0, "08:30"}, {0, "17:30"}}, 8, 0, 0, 0, 0, 0},
            {"absent day", DayPeriod, {DayWork}, {}, 0, 8, 1, 0, 0, 0},
            {"a slot without musts counts as worked",
             noMusts,
             {DayWork},
             {{0, "08:30"}, {0, "17:30"}},
             8,
             0,
             0,
             0,
             0,
             0},
            {"lateness taken back by an early leave beyond its limit",
             [] { return Fixed("Wide", {Slot("09:00", "18:00", "06:00", "12:00", "14:00", "20:30", 8)}); },
             {DayWork},
             {{0, "09:10"}, {0, "15:50"}},
             0,
             8,
             1,
             0,
             0,
             0},
            {"rest day with one punch is no absence",
             DayPeriod,
             {DayRest, DayWork},
             {{0, "09:00"}},
             0,
             8,
             1,
             0,
             0,
             1},
            {"free day without must check out: one punch is a worked day",
             [] { return FreePeriod(8, false); },
             {DayWork},
             {{0, "08:30"}},
             8,
             0,
             0,
             0,
             0,
             0},
            {"free day with must check out: one punch is absence",
             [] { return FreePeriod(8, true); },
             {DayWork},
             {{0, "08:30"}},
             0,
             8,
             1,
             0,
             0,
             0},
            {"free day: late beyond the final punch-in",
             [] { return FreePeriod(8, false, true, 9 * 3600); },
             {DayWork},
             {{0, "10:00"}, {0, "19:00"}},
             0,
             8,
             1,
             0,
             0,
             0},
        };
        for (const Case& c : cases) {
            EngineFixture f;
            const int64_t id = f.Define(c.period());
            for (size_t i = 0; i < c.dayTypes.size(); ++i) {
                const QDate d = kMonday.addDays(int(i));
                // Each day gets its own one-day range because the day types may differ; a rest day
                // is stored with period id 0 in place of the defined one.
                f.Schedule(d, d, {c.dayTypes[i] == DayRest ? int64_t(0) : id}, c.dayTypes[i]);
            }
            f.Punches(kMonday, c.punches);
            f.Details(kMonday, kMonday.addDays(int(c.dayTypes.size()) - 1));
            const AttendanceStatistics& s = f.statistics;
            // Both sides are formatted alike and compared as one text, so a failure shows all six
            // totals at once, and rounding noise in the hours beyond the printed digits does not
            // matter.
            const QString got = QStringLiteral("actual %1 absence %2/%3 late %4 overtime %5 rest %6")
                                    .arg(s.actualHours)
                                    .arg(s.absenceCount)
                                    .arg(s.absenceHours)
                                    .arg(s.lateCount)
                                    .arg(s.overtimeMinutes)
                                    .arg(s.restDayCount);
            const QString want = QStringLiteral("actual %1 absence %2/%3 late %4 overtime %5 rest %6")
                                     .arg(c.actual)
                                     .arg(c.absenceCount)
                                     .arg(c.absence)
                                     .arg(c.lateCount)
                                     .arg(c.overtimeMinutes)
                                     .arg(c.restDays);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2, want %3").arg(c.name, got, want)));
        }
    }

    void restDayOvertimeTakesTheWeekendRatio()
    {
        // From 09:00 to 17:00 are 480 minutes. Under rule 2 the ratio of 2 makes them 960 at level
        // 1; under rule 0 nothing is counted and the level is -1. Both levels equal the rule less
        // one, which the comparison below uses.
        for (int rule : {2, 0}) {
            EngineFixture f;
            Toleron::AttendanceConfig config;
            config.WeekendRule = rule;
            config.Level2Ratio = 2;
            Toleron::QSystem::GetInstance()->SetATTConfig(config);
            f.engine->SetOvertimeLevels(DefaultWindows());
            f.Schedule(kMonday, kMonday, {0}, DayRest);
            f.Punches(kMonday, {{0, "09:00"}, {0, "17:00"}});
            const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday);
            QCOMPARE(rows.size(), size_t(1));
            QCOMPARE(rows[0].overtimeMinutes, int64_t(rule == 2 ? 960 : 0));
            QCOMPARE(rows[0].overtimeLevel, rule - 1);
            QCOMPARE(f.statistics.overtimeMinutes, uint32_t(rule == 2 ? 960 : 0));
            QCOMPARE(f.statistics.restDayCount, 1u);
        }
    }

    void workDayOvertimeIsWeightedByLevel()
    {
        EngineFixture f;
        f.engine->SetOvertimeLevels(DefaultWindows());
        PeriodInfo p = Fixed("Long", {Slot("08:30", "17:30", "06:00", "09:00", "17:00", "23:59", 8)});
        // With the overtime threshold at 0, all 300 minutes from 17:30 to 22:30 count.
        p.thresholds[OvertimeAfter] = 0;
        f.Schedule(kMonday, kMonday, {f.Define(p)});
        f.Punches(kMonday, {{0, "08:30"}, {0, "22:30"}});
        const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday);
        QCOMPARE(rows.size(), size_t(1));
        // The 300 minutes fill level 0 and level 1 and half of level 2. Weighted by 1, 2 and 3
        // they give 120 + 240 + 180 = 540, and the row reports the highest level reached.
        QCOMPARE(rows[0].overtimeMinutes, int64_t(120 * 1 + 120 * 2 + 60 * 3));
        QCOMPARE(rows[0].overtimeLevel, 2);
    }

    // The absence count is the number of weekdays in the range less the holidays that fall on
    // them. January 2024 has 23 weekdays, so two holidays leave 21; up to 28 February there are
    // 43, which leaves 41.
    void holidays_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<double>("holidayDays");
        QTest::addColumn<uint>("absenceCount");
        // An invalid date makes Holiday leave start and end unset, so the rows that use it rest on
        // the yearly text alone.
        const QDate none;
        QTest::newRow("fixed, in January")
            << 1 << "" << 2 << QDate(2024, 1, 30) << QDate(2024, 1, 1) << QDate(2024, 1, 31) << 2.0 << 21u;
        QTest::newRow("fixed, January and February")
            << 1 << "" << 2 << QDate(2024, 1, 30) << QDate(2024, 1, 1) << QDate(2024, 2, 28) << 2.0 << 41u;
        QTest::newRow("fixed, in February")
            << 1 << "" << 2 << QDate(2024, 1, 30) << QDate(2024, 2, 1) << QDate(2024, 2, 28) << 0.0 << 20u;
        // The three days are 31 December, 1 and 2 January, begun in the year before the queried
        // one. Two of them fall into the range and leave 3 of its 5 weekdays absent.
        QTest::newRow("yearly over New Year")
            << 3 << "12-31" << 3 << none << QDate(2024, 1, 1) << QDate(2024, 1, 5) << 2.0 << 3u;
        QTest::newRow("yearly 1-1 in a range over New Year")
            << 3 << "1-1" << 1 << none << QDate(2023, 12, 15) << QDate(2024, 1, 15) << 1.0 << 21u;
        // 2023 has no 29 February. The holiday is dropped and not moved to 1 March, although the
        // stored start names that day, so all three days stay absences.
        QTest::newRow("29 February in a common year")
            << 3 << "2-29" << 1 << QDate(2023, 3, 1) << QDate(2023, 3, 1) << QDate(2023, 3, 3) << 0.0 << 3u;
    }

    // Weekdays are scheduled with the Day period; a holiday day is no absence.
    void holidays()
    {
        QFETCH(int, mode);
        QFETCH(QString, spec);
        QFETCH(int, days);
        QFETCH(QDate, start);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        // Weekends stay unscheduled and thus add no absence; dayOfWeek counts Monday as 1, so 5 is
        // Friday.
        for (QDate d = from; d <= to; d = d.addDays(1))
            if (d.dayOfWeek() <= 5) f.Schedule(d, d, {day});
        f.access.holidays.push_back(Holiday(mode, spec.toStdString(), days, start));
        f.Details(from, to);
        QTEST(f.statistics.holidayDays, "holidayDays");
        // QTEST looks up the expected column by name and needs the exact column type, hence the
        // conversion to uint.
        QTEST(uint(f.statistics.absenceCount), "absenceCount");
    }

    void leaveOutsideTheRangeDoesNotCount()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(kMonday, kMonday.addDays(2), {day});
        f.Punches(kMonday, {{1, "08:30"}, {1, "17:30"}});
        StoreLeave(f, kMonday, day, 8);
        StoreLeave(f, kMonday.addDays(2), day, 8);
        f.Details(kMonday.addDays(1), kMonday.addDays(1));
        QCOMPARE(f.items.size(), size_t(2));    // loaded from the widened range ...
        QCOMPARE(f.statistics.leaveCount, 0u);  // ... but dated outside it
        QCOMPARE(f.statistics.actualHours, 8.0);
    }

    void leaveOnAnAbsentDayComesOffTheAbsence()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(kMonday, kMonday.addDays(1), {day});
        f.Punches(kMonday, {{0, "08:30"}, {0, "17:30"}});
        StoreLeave(f, kMonday.addDays(1), day, 8, "ill");
        const QStringList rows = EngineFixture::Render(f.Details(kMonday, kMonday.addDays(1)));
        QCOMPARE(rows, (QStringList{"03-04 Day#0 08:30-17:30 L0 E0 O0 A0", "03-05 Day#0 0-0 L0 E0 O0 A0"}));
        std::vector<AttendanceDayResult> all;
        f.engine->GetDayResults(all);
        QVERIFY(all.back().handled);
        QCOMPARE(all.back().handlingCategory, int(CategoryDayOff));
        QCOMPARE(f.statistics.actualHours, 8.0);
        // The 8 hours of leave cancel the 8 hours the empty Tuesday would cost, and the absence
        // count drops with them.
        QCOMPARE(f.statistics.absenceHours, 0.0);
        QCOMPARE(f.statistics.absenceCount, 0u);
        QCOMPARE(f.statistics.leaveCount, 1u);
        QCOMPARE(f.statistics.leaveHours, 8.0);
    }

    void leaveOnAWorkedDayComesOffTheActualHours()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(kMonday, kMonday.addDays(1), {day});
        f.Punches(kMonday, {{0, "08:30"}, {0, "17:30"}, {1, "08:30"}, {1, "17:30"}});
        StoreLeave(f, kMonday.addDays(1), day, 10);
        f.Details(kMonday, kMonday.addDays(1));
        QCOMPARE(f.statistics.actualHours, 8.0);  // 16 worked, at most the period's 8 taken off
        // The cap applies to the deduction only; the leave itself is reported with its full 10
        // hours.
        QCOMPARE(f.statistics.leaveHours, 10.0);
    }

    // With a sign-in window over midnight, lateness of exactly the limit is late in the day results
    // and an absence in the statistics.
    void lateLimitOverMidnight()
    {
        EngineFixture f;
        PeriodInfo p = Fixed("Dawn", {Slot("23:30", "07:30", "23:00", "01:00", "07:00", "09:00", 8)});
        p.thresholds[LateAsAbsence] = 60;
        f.Schedule(kMonday, kMonday, {f.Define(p)});
        // Offset 1 puts both punches on Tuesday. 00:30 is 60 minutes after 23:30, exactly the
        // limit set above.
        f.Punches(kMonday, {{1, "00:30"}, {1, "07:30"}});
        const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday);
        QCOMPARE(EngineFixture::Render(rows), QStringList{"03-04 Dawn#0 00:30-07:30 L60 E0 O0 A0"});
        QCOMPARE(f.statistics.lateCount, 0u);
        QCOMPARE(f.statistics.absenceCount, 1u);
    }

    void daysOffAndSecondDayAbsence()
    {
        EngineFixture f;
        f.Schedule(kMonday, kMonday, {}, DayTemporary);  // a temporary day without periods
        f.Schedule(kMonday.addDays(1), kMonday.addDays(1), {f.Define(NightPeriod(SecondDay))});
        f.Details(kMonday, kMonday.addDays(1));
        QCOMPARE(f.statistics.daysOffCount, 1u);
        QCOMPARE(f.statistics.daysOffHours, 8.0);
        QCOMPARE(f.statistics.absenceCount, 0u);  // the night of the 5th counts on the 6th
        // Each query brings its own totals: the night counted on the 6th gives 1 here, and the
        // next query gives 1 again and not 2.
        f.Details(kMonday.addDays(2), kMonday.addDays(2));
        QCOMPARE(f.statistics.absenceCount, 1u);
        QCOMPARE(f.statistics.absenceHours, 8.0);
        f.Schedule(QDate(2024, 2, 29), QDate(2024, 2, 29), {f.Define(NightPeriod(SecondDay))});
        f.Details(QDate(2024, 3, 1), QDate(2024, 3, 1));  // from the month before, once
        QCOMPARE(f.statistics.absenceCount, 1u);
    }

    void goOutCorrectionCompletesTheBreak()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(kMonday, kMonday, {day});
        f.Punches(kMonday, {{0, "08:30"}, {0, "10:00", GoOut}, {0, "17:30"}});
        ProcessItem item;
        item.HandleTime = QStringLiteral("2024-03-04");
        item.PersonId = EngineFixture::kPerson;
        item.Category = CategoryGoOut;
        // The entry supplies the return that was never punched: it begins at the GoOut punch and
        // ends half an hour later, so 8 hours less 0.5 give 7.5.
        item.BeginTime = At(kMonday, 10, 0);
        item.EndTime = At(kMonday, 10, 30);
        item.PeriodId = uint32_t(day);
        QVERIFY(f.engine->AddProcessItem(item));
        f.Details(kMonday, kMonday, true);
        QCOMPARE(f.statistics.breakCount, 1u);
        QCOMPARE(f.statistics.breakHours, 0.5);
        QCOMPARE(f.statistics.actualHours, 7.5);
    }

    // A sign-in correction of a slot that needs no check-in handles nothing.
    void correctionOfAnUnneededCheckIn()
    {
        EngineFixture f;
        const int64_t id = f.Define(
            Fixed("OutOnly", {Slot("08:30", "17:30", "06:00", "09:00", "17:00", "20:30", 8, false, true)}));
        f.Schedule(kMonday, kMonday, {id});
        f.Punches(kMonday, {{0, "08:45"}, {0, "17:30"}});
        ProcessItem item;
        item.HandleTime = QStringLiteral("2024-03-04 09:00:00");
        item.PersonId = EngineFixture::kPerson;
        item.BeginTime = item.EndTime = At(kMonday, 8, 20);
        item.PeriodId = uint32_t(id);
        QVERIFY(f.engine->AddProcessItem(item));
        const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday);
        QCOMPARE(rows.size(), size_t(1));
        QVERIFY(!rows[0].handled);
    }

    void storingEntries()
    {
        EngineFixture f;
        ProcessItem item;
        item.HandleTime = QStringLiteral("2024-03-01 08:00:00");
        item.PersonId = EngineFixture::kPerson;
        // Only hours are given, no begin or end: the stored span starts at the handling time and
        // lasts 2.5 hours, which is 9,000,000 ms. The leave record keeps the hours as they are.
        item.Hours = 2.5;
        item.Category = CategoryTravel;
        QVERIFY(f.engine->AddProcessItem(item));
        QCOMPARE(f.access.processRecords.size(), size_t(1));
        QCOMPARE(f.access.processRecords[0].begin, At(QDate(2024, 3, 1), 8, 0));
        QCOMPARE(f.access.processRecords[0].end - f.access.processRecords[0].begin, int64_t(9000000));
        QCOMPARE(f.access.leaveRecords.size(), size_t(1));
        QCOMPARE(f.access.leaveRecords[0].amount, 2.5);

        item.HandleTime = QStringLiteral("2024-03-02");  // a date alone is its midnight
        QVERIFY(f.engine->AddProcessItem(item));
        QCOMPARE(f.access.processRecords[1].handlingTime, MidnightOf(QDate(2024, 3, 2)));

        // A refused processing record must stop the leave record as well: the count stays at the 2
        // from the entries above, so the two tables remain in step.
        f.access.refuseProcess = true;
        QVERIFY(!f.engine->AddProcessItem(item));
        QCOMPARE(f.access.leaveRecords.size(), size_t(2));
    }

    void twoCorrectionsMarkBoth()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(kMonday, kMonday, {day});
        // Uncorrected, the day would be 15 minutes late and 20 minutes early. The two correction
        // punches replace these times with 08:20 and 17:30.
        f.Punches(
            kMonday,
            {{0, "08:45"}, {0, "17:10"}, {0, "08:20", SignInCorrection}, {0, "17:30", SignOutCorrection}});
        // SubType 0 is the sign-in and 1 the sign-out. make_tuple turns the letters into const
        // char*, which gives both tuples the one type that the braced list needs.
        for (auto [sub, time, remark] :
             {std::make_tuple(0u, At(kMonday, 8, 20), "A"), std::make_tuple(1u, At(kMonday, 17, 30), "B")}) {
            ProcessItem item;
            item.HandleTime = QStringLiteral("2024-03-04 09:00:00");
            item.PersonId = EngineFixture::kPerson;
            item.SubType = sub;
            item.BeginTime = time;
            item.EndTime = time;
            item.PeriodId = uint32_t(day);
            item.Remark = QString::fromLatin1(remark);
            QVERIFY(f.engine->AddProcessItem(item));
        }
        const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday);
        QCOMPARE(EngineFixture::Render(rows), QStringList{"03-04 Day#0 08:20-17:30 L0 E0 O0 A0"});
        QVERIFY(rows[0].handled);
        // 2 stands for both corrections on one row, whose remarks are then joined with a
        // semicolon.
        QCOMPARE(rows[0].handlingSubType, 2);
        QCOMPARE(rows[0].remark, QStringLiteral("A;B"));
    }
};

QTEST_GUILESS_MAIN(TestEngineStatistics)
#include "tst_enginestatistics.moc"
