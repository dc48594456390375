// The engine's building blocks: the local clock against QDateTime over both clock changes, punch
// helpers, the first-in/last-out page, the result order, punch listing, month days and texts, and
// a job whose host reads fail.
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "Engine/DayEvaluator.h"
#include "Engine/DayResultStore.h"
#include "Engine/LocalDayClock.h"
#include "Engine/PairRowStore.h"
#include "EngineFixture.h"

using namespace EngineTest;

namespace {
const QDate kMonday(2024, 3, 4);

// Every field of a day result, texts marked null or not, as one comparable list.
QStringList Fields(const AttendanceDayResult& r)
{
    // QString treats a null and an empty text as equal, so comparing the rows directly would miss
    // a store that turns one into the other; the texts are therefore marked. A field added to
    // AttendanceDayResult must be listed here too, or its loss would go unnoticed.
    QStringList out;
    for (const QString* text :
         {&r.departmentPath, &r.personNumber, &r.personName, &r.date, &r.periodName, &r.remark})
        out << (text->isNull() ? QStringLiteral("<null>") : QStringLiteral("\"%1\"").arg(*text));
    QStringList breaks;
    for (int64_t t : r.breakPunches) breaks << QString::number(t);
    out << breaks.join(QLatin1Char(','));
    for (int64_t v :
         {r.personId, r.goOut, r.comeBack, int64_t(r.periodId), int64_t(r.slotIndex), int64_t(r.checkIn),
          int64_t(r.checkOut), int64_t(r.lateMinutes), int64_t(r.earlyMinutes), int64_t(r.overtimeMinutes),
          int64_t(r.handlingSubType), int64_t(r.handlingCategory), int64_t(r.overtimeLevel)})
        out << QString::number(v);
    // 17 digits give back a double exactly. The sign is written apart because -0.0 and 0.0 compare
    // equal as numbers.
    out << QStringLiteral("%1 %2")
               .arg(r.absenceHours, 0, 'g', 17)
               .arg(std::signbit(r.absenceHours) ? '-' : '+');
    out << QStringLiteral("%1%2%3%4%5")
               .arg(int(r.crossMidnight))
               .arg(int(r.breakCounted))
               .arg(int(r.breakException))
               .arg(int(r.handled))
               .arg(int(r.pending));
    return out;
}

// Settings that cannot be read.
class FailingSettings : public Toleron::ISystemSettingsBackend {
public:
    // Reports failure and leaves the map untouched; failedReadGivesNoResults installs this backend
    // to make the settings read fail.
    bool LoadSettings(const QString&, QVariantMap&) override { return false; }
    bool SaveSettings(const QString&, const QVariantMap&) override { return false; }
};

// Gives milliseconds since midnight. An unreadable text would be an invalid QTime and count as 0,
// so the texts must keep to hh:mm:ss, seconds included.
QVector<int64_t> Times(std::initializer_list<const char*> texts)
{
    QVector<int64_t> out;
    for (const char* t : texts)
        out << int64_t(QTime::fromString(QLatin1String(t), "hh:mm:ss").msecsSinceStartOfDay());
    return out;
}
}  // namespace

class TestEngineSteps : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Berlin moves its clocks on 31 March and 27 October 2024, the two days the clock test
        // walks over, so the zone has to be set before any local time is read.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    // Every 7 minutes over both clock changes of 2024, the clock answers as QDateTime does.
    void clockMatchesLocalTime()
    {
        for (const QDate& day : {QDate(2024, 3, 31), QDate(2024, 10, 27)}) {
            // The span covers three calendar days and lasts 71 hours in March and 73 in October,
            // so a clock that adds 24 hours for each day would be off by one hour after the
            // change.
            const int64_t from = MidnightOf(day.addDays(-1));
            const int64_t to = MidnightOf(day.addDays(2));
            LocalDayClock clock;
            clock.Prepare(from, to);
            // The extra 1234 ms make the samples fall on changing seconds and milliseconds, not
            // just on full minutes.
            for (int64_t t = from; t < to; t += 7 * 60000 + 1234) {
                const QDateTime local = QDateTime::fromMSecsSinceEpoch(t);
                QCOMPARE(LocalDayClock::DateOf(clock.DayNumber(t)), local.date());
                // MsOfDay answers in whole seconds, so the milliseconds of the Qt time are cut off
                // first: 45,296,789 becomes 45,296,000.
                QCOMPARE(clock.MsOfDay(t), int64_t(local.time().msecsSinceStartOfDay() / 1000 * 1000));
            }
            for (int i = -1; i <= 2; ++i) {
                const int32_t n = LocalDayClock::DayOfDate(day.addDays(i));
                QCOMPARE(clock.Midnight(n), MidnightOf(day.addDays(i)));
                // Noon is where a plain addition fails: on 31 March midnight plus 12 hours is
                // 13:00 local time, on 27 October it is 11:00.
                QCOMPARE(clock.AtTimeOfDay(n, Ms(12, 0)), At(day.addDays(i), 12, 0));
                // Qt numbers Monday 1, the clock numbers it 0.
                QCOMPARE(LocalDayClock::WeekdayMondayFirst(n), day.addDays(i).dayOfWeek() - 1);
            }
        }
    }

    // The engine's own reading of a date text gives what the date parser gives, invalid dates too.
    void dateTextsAsTheParserReadsThem()
    {
        for (const QString text : {"2024-03-04", "2024-02-29", "2023-02-29", "2024-13-01", "2024-00-10",
                                   "0000-01-01", "9999-12-31", "2024-3-04", "2024-03-4 ", "2024/03/04",
                                   "2024-03-0a", "", "2024-03-04 08:00:00", "+024-03-04"}) {
            // The expected value is taken from Qt and not written down, so the test holds the two
            // readers equal whatever each text means. Rejected texts such as 2023-02-29 give an
            // invalid date on both sides, and two invalid dates compare equal.
            QCOMPARE(LocalDayClock::DateOfText(text), QDate::fromString(text, QStringLiteral("yyyy-MM-dd")));
        }
    }

    void dropRepeatedPunches()
    {
        DayEvaluator evaluator;
        evaluator.SetLimitedMinutes(5);
        QVector<int64_t> kept;
        // The distance is measured from the last kept punch, and the limit itself still counts as
        // a repeat. 08:03:00 and 08:05:00 lie within 5 minutes of 08:00:00 and go; 08:05:01 is one
        // second beyond and stays, although a dropped punch lies just before it.
        evaluator.DropRepeatedPunches(Times({"08:00:00", "08:03:00", "08:05:00", "08:05:01", "08:20:00"}),
                                      kept);
        QCOMPARE(kept, Times({"08:00:00", "08:05:01", "08:20:00"}));
    }

    void pairGoOuts()
    {
        PunchPairRow row;
        row.checkIn = Ms(8, 0);
        QList<int64_t> goOuts{Ms(15, 0), Ms(10, 0), Ms(11, 0)};
        QList<int64_t> comeBacks{Ms(11, 30), Ms(12, 0), Ms(16, 0)};
        std::vector<PunchPairRow> rows;
        DayEvaluator::PairPunches(row, goOuts, comeBacks, rows);
        QStringList pairs;
        for (const PunchPairRow& r : rows)
            pairs << QStringLiteral("%1/%2").arg(r.goOut / 60000).arg(r.comeBack / 60000);
        // In minutes of the day, with 0 for a missing side. 10:00 has no return because the next
        // punch is another go-out at 11:00; that one pairs with 11:30, the return at 12:00 has no
        // go-out left, and 15:00 pairs with 16:00.
        QCOMPARE(pairs, (QStringList{"600/0", "660/690", "0/720", "900/960"}));
        // The row handed in had a check-in at 08:00; the pair row must not carry it.
        QCOMPARE(rows[0].checkIn, int64_t(0));
    }

    void formatDuration_data()
    {
        QTest::addColumn<qlonglong>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0LL << "00:00";
        QTest::newRow("hour and minute") << 3660000LL << "01:01";
        // Hours are neither wrapped at a day nor cut to two digits: 363,600,000 ms are 101 hours.
        QTest::newRow("over 99 hours") << 363600000LL << "101:00";
        QTest::newRow("seconds dropped") << 59999LL << "00:00";
    }
    void formatDuration()
    {
        QFETCH(qlonglong, ms);
        QTEST(AttendanceCalculator::FormatDuration(ms), "text");
    }

    void firstLastPage_data()
    {
        QTest::addColumn<int>("kind");  // 0 Day, 1 Two, 2 Night, 3 Free
        QTest::addColumn<QStringList>("punches");
        QTest::addColumn<QStringList>("rows");
        // Each punch is a day offset, a space and a time. 08:00 comes 5 minutes after 07:55 and is
        // dropped. From 07:55 to 17:45 are 9 h 50 min, shown as 9.83; only the closed pair 07:55
        // to 12:00 counts as real time, 4 h 5 min or 4.08.
        QTest::newRow("repeated punch dropped")
            << 0 << QStringList{"0 07:55", "0 08:00", "0 12:00", "0 17:45"}
            << QStringList{"03-04 07:55-12:00/17:45 9.83 4.08"};
        QTest::newRow("no punch in the windows") << 0 << QStringList{"0 05:30"} << QStringList{};
        QTest::newRow("an empty morning slot skips only itself")
            << 1 << QStringList{"0 13:40", "0 17:05"} << QStringList{"03-04 13:40-17:05 3.42 3.42"};
        // Offset 1 places the check-out on the next morning, yet the row keeps the date of the
        // 4th; 21:50 to 05:55 are 8 h 5 min, or 8.08.
        QTest::newRow("night pair over midnight")
            << 2 << QStringList{"0 21:50", "1 05:55"} << QStringList{"03-04 21:50-05:55 8.08 8.08"};
        // The total runs from 08:05 to 17:40, 9 h 35 min, while the real hours leave out the hour
        // between the pairs: 3 h 55 min plus 4 h 40 min are 8 h 35 min, or 8.58.
        QTest::newRow("free day pairs") << 3 << QStringList{"0 08:05", "0 12:00", "0 13:00", "0 17:40"}
                                        << QStringList{"03-04 08:05-12:00/13:00-17:40 9.58 8.58"};
    }
    void firstLastPage()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, punches);
        EngineFixture f;
        // The order must match the kind column, which is used as the index.
        const PeriodInfo periods[] = {DayPeriod(), TwoPeriod(), NightPeriod(), FreePeriod(8, true)};
        f.Schedule(kMonday, kMonday, {f.Define(periods[kind])});
        for (const QString& p : punches) {
            // The array must outlive the call below, since only a pointer into it is handed over.
            const QByteArray time = p.mid(2).toLatin1();
            f.PunchAt(kMonday, {p.left(1).toInt(), time.constData()});
        }
        // The steps depend on one another: Calculate prepares the punch rows,
        // BuildFirstLastResults turns them into results, and only then can these be fetched.
        f.engine->Calculate(EngineFixture::Query(kMonday, kMonday), PageFirstLast);
        f.engine->BuildFirstLastResults(nullptr);
        std::vector<FirstLastResult> results;
        f.engine->GetFirstLastResults(results);
        QStringList rows;
        for (const FirstLastResult& r : results)
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(r.date.mid(5), r.inOutText)
                        .arg(r.totalHours, 0, 'f', 2)
                        .arg(r.realHours, 0, 'f', 2);
        QTEST(rows, "rows");
    }

    // Two periods on one day: the first takes its check-in and check-out only from punches before
    // the second's first sign-in window begins (18:00), the second only from its own window on.
    void firstLastPeriodsShareTheDay()
    {
        EngineFixture f;
        const PeriodInfo evening =
            Fixed("Evening", {Slot("19:00", "22:00", "18:00", "19:30", "21:30", "23:00", 3)});
        f.Schedule(kMonday, kMonday, {f.Define(DayPeriod()), f.Define(evening)});
        for (const char* time : {"07:55", "17:45", "18:30", "22:05"}) f.PunchAt(kMonday, {0, time});
        f.engine->Calculate(EngineFixture::Query(kMonday, kMonday), PageFirstLast);
        std::vector<FirstLastPunchRow> rows;
        f.engine->Stage1()->GetFirstLastRows(rows);
        QStringList spans;
        for (const FirstLastPunchRow& row : rows)
            spans << QStringLiteral("%1 %2-%3")
                         .arg(row.periodName, AttendanceCalculator::FormatDuration(row.firstIn),
                              AttendanceCalculator::FormatDuration(row.lastOut));
        QCOMPARE(spans, (QStringList{"Day 07:55-17:45", "Evening 18:30-22:05"}));
    }

    // Persons whose numbers are no numbers sort by id, so their rows never interleave.
    void resultOrder()
    {
        EngineFixture f;
        f.users.persons.clear();
        f.users.Add(7, "B2", "Bea");
        f.users.Add(3, "A1", "Al");
        f.users.Add(5, "10", "Cy");
        f.users.Add(4, "9", "Di");
        const int64_t day = f.Define(DayPeriod());
        for (uint32_t person : {3u, 4u, 5u, 7u})
            f.Schedule(kMonday, kMonday.addDays(1), {day}, DayWork, person);
        f.Details(kMonday, kMonday.addDays(1));
        std::vector<AttendanceDayResult> rows;
        f.engine->GetDayResults(rows);
        QStringList order;
        for (const AttendanceDayResult& r : rows)
            order << QStringLiteral("%1 %2").arg(r.personNumber, r.date.mid(8));
        // A1 and B2 come first, by ids 3 and 7; then the numeric numbers by value, 9 before 10,
        // where a text order would put 10 first. Sorting by id alone would place persons 4 and 5
        // between A1 and B2.
        QCOMPARE(order, (QStringList{"A1 04", "A1 05", "B2 04", "B2 05", "9 04", "9 05", "10 04", "10 05"}));
        // Checks the order against the comparator itself: no row may be less than the one before
        // it, while equal neighbours are allowed.
        for (size_t i = 1; i < rows.size(); ++i)
            QVERIFY(!AttendanceCalculator::LessDayResult(rows[i], rows[i - 1]));
    }

    // The engine's compact store gives back every field of every row as it was given: rare fields,
    // levels beyond a byte, minutes beyond a short word, a negative zero absence, null beside empty
    // texts, one person id with two numbers, and rows beyond one block.
    void dayResultStoreKeepsRows()
    {
        AttendanceDayResult plain;
        plain.personId = 7;
        plain.personNumber = "0007";
        plain.personName = "Ann";
        plain.departmentPath = "Co\\Ops";
        plain.date = "2024-03-04";
        plain.periodName = "Day";
        plain.periodId = 12;
        plain.slotIndex = 1;
        plain.checkIn = 8 * 3600000;
        plain.checkOut = 17 * 3600000;
        plain.lateMinutes = 3;
        plain.earlyMinutes = 4;
        plain.overtimeMinutes = 90;
        plain.overtimeLevel = 2;
        plain.crossMidnight = true;
        AttendanceDayResult rare = plain;
        rare.remark = "";  // empty, not null
        rare.breakPunches = {43200000, 45000000};
        rare.breakCounted = rare.breakException = rare.handled = true;
        rare.goOut = 1709546400000;
        rare.comeBack = 1709550000000;
        rare.handlingSubType = 2;
        rare.handlingCategory = 4;
        rare.absenceHours = 2.5;
        rare.overtimeLevel = 300;
        AttendanceDayResult odd = plain;
        odd.personNumber = "7";  // the same person id with another number
        odd.personName = QString();
        odd.periodName = "";
        odd.date = QString();
        odd.absenceHours = -0.0;
        odd.overtimeLevel = -1;
        odd.slotIndex = 70000;
        odd.pending = true;
        AttendanceDayResult wide = plain;  // minutes beyond a short word, and only those
        // A signed 16-bit word holds -32768 to 32767: the early and overtime minutes lie one step
        // outside, one at each end.
        wide.lateMinutes = 40000;
        wide.earlyMinutes = -32769;
        wide.overtimeMinutes = 32768;
        const AttendanceDayResult* kinds[] = {&plain, &rare, &odd, &wide};
        std::vector<AttendanceDayResult> given;
        for (int i = 0; i < 9000; ++i) {
            // The four kinds take turns, so ordinary and unusual rows are neighbours throughout
            // the store. Adding i makes each check-out of a kind different, so a row read back
            // from a wrong position shows.
            AttendanceDayResult r = *kinds[i % 4];
            r.checkOut += i;
            given.push_back(r);
        }
        DayResultStore store;
        for (const AttendanceDayResult& r : given) store.Add(r);
        QCOMPARE(store.Size(), given.size());
        for (size_t i = 0; i < given.size(); ++i) {
            AttendanceDayResult back;
            store.Fill(i, back);
            QCOMPARE(Fields(back), Fields(given[i]));
        }
        // plain, rare and wide share one person; odd has the same id but another number and counts
        // as a second one.
        QCOMPARE(store.Persons().size(), size_t(2));
        store.Clear();
        QCOMPARE(store.Size(), size_t(0));
        // A store whose first row holds no date and no period name.
        AttendanceDayResult bare = odd;
        // In the first store these null texts came after rows with real ones; here they come
        // first. The row is taken from odd, whose date is already null.
        bare.periodName = QString();
        DayResultStore fresh;
        fresh.Add(bare);
        AttendanceDayResult back;
        fresh.Fill(0, back);
        QCOMPARE(Fields(back), Fields(bare));
    }

    // The stage-1 row store gives back every field of every row as it was given: persons without
    // texts and one person id with two records, one slot named null, empty and by a name, break
    // punches and go-out instants on some rows, every flag, and rows beyond one block; reused
    // rows are filled whole (a row without breaks after one with them has none).
    void pairRowStoreKeepsRows()
    {
        PersonTexts* texts = new PersonTexts;
        texts->number = "0007";
        texts->name = "Ann";
        const PersonTextsRef ann(texts);
        PersonTexts* other = new PersonTexts;
        other->number = "7";
        const PersonTextsRef seven(other);
        PunchPairRow plain;
        plain.personId = 7;
        plain.slotIndex = 1;
        plain.person = ann;
        plain.periodName = "Day";
        plain.day = 1709506800000;
        plain.checkIn = 8 * 3600000;
        plain.checkOut = 17 * 3600000;
        plain.periodId = 12;
        PunchPairRow rare = plain;
        rare.breakPunches = {43200000, 45000000};
        rare.goOut = 1709546400000;
        rare.comeBack = 1709550000000;
        rare.crossMidnight = rare.breakCounted = true;
        PunchPairRow odd = plain;
        odd.person = seven;  // the same person id with another record
        odd.periodName = "";
        odd.freeAttendance = true;
        odd.slotIndex = 0;
        odd.goOut = -5;  // an instant before the epoch, alone
        PunchPairRow bare = plain;
        bare.personId = 9;
        bare.person = PersonTextsRef();
        bare.periodName = QString();
        bare.day = -86400000;
        // bare follows rare in the cycle, so the reused row below goes from breaks, go-out times
        // and set flags to a row that has none of them.
        const PunchPairRow* kinds[] = {&plain, &rare, &bare, &odd};
        std::vector<PunchPairRow> given;
        for (int i = 0; i < 9000; ++i) {
            PunchPairRow r = *kinds[i % 4];
            r.checkOut += i;
            given.push_back(r);
        }
        PairRowStore store;
        for (const PunchPairRow& r : given) store.Add(r);
        QCOMPARE(store.Size(), given.size());
        // The person is compared by the address of the record and not by its texts: the store must
        // return the very record it was given. Break punches go last, so a different number of
        // them changes the length of the list.
        const auto fields = [](const PunchPairRow& r) {
            QStringList out{
                QString::number(r.personId),
                QString::number(r.slotIndex),
                QString::number(qintptr(r.person.data())),
                r.periodName.isNull() ? QStringLiteral("<null>") : QStringLiteral("\"%1\"").arg(r.periodName),
                QString::number(r.day),
                QString::number(r.goOut),
                QString::number(r.comeBack),
                QString::number(r.checkIn),
                QString::number(r.checkOut),
                QString::number(r.periodId),
                QStringLiteral("%1%2%3")
                    .arg(int(r.crossMidnight))
                    .arg(int(r.freeAttendance))
                    .arg(int(r.breakCounted))};
            for (int64_t t : r.breakPunches) out << QString::number(t);
            return out;
        };
        PunchPairRow back;  // one row filled again and again, as the builds read them
        for (size_t i = 0; i < given.size(); ++i) {
            store.Fill(i, back);
            QCOMPARE(fields(back), fields(given[i]));
            QCOMPARE(store.PersonIdOf(i), given[i].personId);
            QCOMPARE(store.DayOf(i), given[i].day);
            QCOMPARE(store.FreeAttendanceOf(i), given[i].freeAttendance);
            QCOMPARE(store.PeriodIdOf(i), given[i].periodId);
            QCOMPARE(store.SlotIndexOf(i), given[i].slotIndex);
        }
        store.Clear();
        QCOMPARE(store.Size(), size_t(0));
    }

    void slotTimes()
    {
        EngineFixture f;
        PeriodInfo free = FreePeriod(8, true);
        const int64_t freeId = f.Define(free);
        const int64_t twoId = f.Define(TwoPeriod());
        f.engine->Calculate(EngineFixture::Query(kMonday, kMonday), PageDetails);
        int64_t begin = 0, end = 0;
        QVERIFY(f.engine->Stage1()->GetSlotWindow(int32_t(freeId), 0, begin, end, kMonday));
        // The free period of 8 hours has its window start at 08:30 here and end 8 hours later, at
        // 16:30.
        QCOMPARE(begin, At(kMonday, 8, 30));
        QCOMPARE(end, At(kMonday, 16, 30));
        const uint32_t period = uint32_t(twoId);
        // Slot 1 is the afternoon from 13:00. Slot 5 does not exist in a period of two slots and
        // is answered with the first slot, at 08:00, and not refused.
        for (auto [slot, hour] : {std::make_pair(1u, 13), std::make_pair(5u, 8)}) {
            QVERIFY(f.engine->GetSlotTimes(&period, &slot, begin, end));
            QCOMPARE(QDateTime::fromMSecsSinceEpoch(begin).time().hour(), hour);
        }
        QCOMPARE(f.engine->GetSlotHours(period, 1), 4.0);
        QCOMPARE(f.engine->GetSlotHours(uint32_t(freeId), 0), 8.0);
        // Calendar months are counted and the day is ignored: from 15 November to 1 February are
        // only about two and a half months, yet the answer is 3.
        QCOMPARE(
            CalcAttendanceDate::MonthsBetween(At(QDate(2023, 11, 15), 0, 0), At(QDate(2024, 2, 1), 23, 59)),
            3);
    }

    // A host read of any family that fails part-way fails the job: no day results and no
    // statistics (the punches before the failure would show the other days as absences), and the
    // host's reason in the engine's text.
    void failedReadGivesNoResults_data()
    {
        QTest::addColumn<QString>("family");
        // The row without a family is the control: the same data must give results when nothing
        // fails.
        QTest::newRow("none") << QString();
        for (const char* family :
             {"punches", "calendar", "holidays", "processing", "leave", "persons", "settings"})
            QTest::newRow(family) << QString(family);
    }
    void failedReadGivesNoResults()
    {
        QFETCH(QString, family);
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(kMonday, kMonday.addDays(4), {day});
        for (int d = 0; d < 5; ++d) f.Punches(kMonday, {{d, "08:20"}, {d, "17:40"}});
        StoreLeave(f, kMonday.addDays(1), day, 1.0);
        // The access object fails a read by the name of its family; persons and settings have
        // their own switches on the next lines.
        f.access.failingRead = family.toStdString();
        f.users.failReads = family == "persons";
        FailingSettings settings;
        if (family == "settings") Toleron::QSystem::GetInstance()->SetBackend(&settings);
        const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday.addDays(4));
        // The backend is taken out before the first check. A failed QVERIFY returns at once, and
        // the shared system object would otherwise keep a pointer to the local settings after they
        // are gone.
        Toleron::QSystem::GetInstance()->SetBackend(nullptr);
        std::vector<AttendanceStatistics> statistics;
        f.engine->GetStatistics(statistics);
        if (family.isEmpty()) {
            QVERIFY(!f.engine->ReadFailed());
            QVERIFY(!rows.empty() && !statistics.empty());
            return;
        }
        QVERIFY(f.engine->ReadFailed());
        QVERIFY(rows.empty());
        QVERIFY(statistics.empty());
        QCOMPARE(f.engine->ReadFailureText(), QString("The store could not be read: disk I/O error"));
    }

    // Who a query calculates: a name text matches without regard to case; a department query
    // with a person outside it yields nothing.
    void querySelection()
    {
        EngineFixture f;
        f.users.persons.clear();
        f.users.Add(1, "1", "Anna");
        f.users.Add(2, "2", "DAN");
        f.users.Add(3, "3", "Bob", 2);
        const int64_t day = f.Define(DayPeriod());
        for (uint32_t person : {1u, 2u, 3u}) {
            f.Schedule(kMonday, kMonday, {day}, DayWork, person);
            f.PunchAt(kMonday, {0, "08:30"}, person);
        }
        AttendanceQueryParam byName = EngineFixture::Query(kMonday, kMonday);
        // The search text is lower case: it matches Anna and DAN but not Bob, and Bob's punch must
        // not be loaded either.
        byName.strSearchText = byName.strPersonName = QStringLiteral("an");
        f.engine->Calculate(byName, PageDetails);
        std::vector<uint32_t> ids;
        f.engine->Stage1()->GetPersonIds(ids);
        QCOMPARE(ids, (std::vector<uint32_t>{1, 2}));
        QCOMPARE(f.engine->Stage1()->PunchCount(), size_t(2));

        AttendanceQueryParam outside = EngineFixture::Query(kMonday, kMonday);
        // Department 1 and person 3 contradict each other, as Bob is in department 2. The answer
        // is nobody, not Bob and not the whole department.
        outside.uDepID = 1;
        outside.uPersonID = 3;
        outside.strSearchText = QStringLiteral("3");
        f.engine->Calculate(outside, PageDetails);
        QCOMPARE(f.engine->Stage1()->PunchCount(), size_t(0));
        // The list still holds 1 and 2 from the query before, so this also shows that the call
        // replaces its contents.
        f.engine->Stage1()->GetPersonIds(ids);
        QVERIFY(ids.empty());
    }

    // The punch index finds a person's punches by a table when the ids are small and by a hash when
    // one is huge: both give each person their own punches.
    void punchIndexByIdOrByHash()
    {
        QStringList shown[2];
        for (int layout = 0; layout < 2; ++layout) {
            EngineFixture f;
            f.users.persons.clear();
            // 4,000,000,000 still fits in 32 unsigned bits but not in signed ones, and a table
            // with one place for each id up to it would be enormous.
            const uint32_t second = layout == 0 ? 6u : 4000000000u;
            f.users.Add(5, "5", "Al");
            // The person number stays 6 in both layouts while the id changes, so the two lists can
            // be compared as text.
            f.users.Add(second, "6", "Bo");
            const int64_t day = f.Define(DayPeriod());
            for (uint32_t person : {5u, second})
                f.Schedule(kMonday, kMonday.addDays(1), {day}, DayWork, person);
            // Each person has one full day and one day with a single punch, on opposite days, so
            // punches given to the wrong person change the rows.
            for (const Punch& p : {Punch{0, "08:31"}, Punch{0, "17:02"}, Punch{1, "08:44"}})
                f.PunchAt(kMonday, p, 5);
            for (const Punch& p : {Punch{0, "08:52"}, Punch{1, "08:15"}, Punch{1, "17:30"}})
                f.PunchAt(kMonday, p, second);
            f.Details(kMonday, kMonday.addDays(1));
            std::vector<AttendanceDayResult> rows;
            f.engine->GetDayResults(rows);
            for (const AttendanceDayResult& r : rows)
                shown[layout] << QStringLiteral("%1 %2 %3-%4")
                                     .arg(r.personNumber, r.date)
                                     .arg(r.checkIn)
                                     .arg(r.checkOut);
        }
        QCOMPARE(shown[0].size(), 4);
        QCOMPARE(shown[1], shown[0]);
        QCOMPARE(QSet<QString>(shown[0].begin(), shown[0].end()).size(), 4);
    }

    void breakPunches()
    {
        EngineFixture f;
        PeriodInfo p = DayPeriod();
        p.subPeriods[0].breakEnabled = true;
        p.subPeriods[0].breakMinutes = 30;
        p.subPeriods[0].breakBegin = Ms(12, 0);
        p.subPeriods[0].breakEnd = Ms(13, 0);
        f.Schedule(kMonday, kMonday.addDays(1), {f.Define(p)});
        f.Punches(kMonday, {{0, "08:30"},
                            {0, "12:00"},
                            {0, "12:10"},
                            {0, "12:20"},
                            {0, "12:30"},
                            {0, "17:30"},
                            {1, "08:30"},
                            {1, "12:00"},
                            {1, "12:20"},
                            {1, "17:30"}});
        const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday.addDays(1));
        QCOMPARE(rows.size(), size_t(2));
        QVERIFY(rows[0].breakException);  // four punches, though 20 minutes in all
        QCOMPARE(rows[0].breakPunches.size(), 4);
        // Two punches 20 minutes apart stay within the 30 allowed minutes and are no exception;
        // the break punches are kept as milliseconds since midnight.
        QVERIFY(!rows[1].breakException);
        QCOMPARE(rows[1].breakPunches, (QVector<int64_t>{Ms(12, 0), Ms(12, 20)}));
    }

    void punchListing()
    {
        EngineFixture f;
        f.Punches(kMonday, {{0, "08:00"}});
        // Device id 0 is listed as Import. This must come before the next PunchAt, because back()
        // has to be the punch at 08:00 and not the one added after it.
        f.access.punches.back().deviceId = 0;
        f.PunchAt(kMonday, {0, "09:00"}, 99);  // a person the query does not select
        std::vector<PunchRecordRow> rows;
        f.engine->ListPunchRecords(EngineFixture::Query(kMonday, kMonday), rows);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].deviceName, QStringLiteral("Import"));
        QCOMPARE(rows[0].personName, QStringLiteral("Ann"));
        QCOMPARE(rows[0].departmentPath, QStringLiteral("Company"));
        // The count takes just a time range and no person, so the punch of person 99 is counted
        // here though the list leaves it out.
        QCOMPARE(f.engine->CountPunchRecords(At(kMonday, 0, 0), At(kMonday, 23, 0)), 2);
    }

    void monthDaysApplyHolidays()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        f.Schedule(QDate(2024, 1, 1), QDate(2024, 1, 1), {day});
        f.Schedule(QDate(2024, 1, 2), QDate(2024, 1, 2), {day}, DayTemporary);
        HolidayInfo h;
        h.mode = YearCycle;
        // Three days from 31 December reach to 2 January. The 1st turns into a holiday and loses
        // its periods; the 2nd is covered too, but its temporary schedule wins and keeps the
        // period; the 3rd has neither holiday nor schedule.
        h.dateSpec = "12-31";
        h.dayCount = 3;
        f.access.holidays.push_back(h);
        std::vector<CalendarDayRecord> days;
        f.engine->GetPersonMonthDays(EngineFixture::kPerson, 2024, 1, days);
        QCOMPARE(days.size(), size_t(31));
        QCOMPARE(days[0].dayType, uint32_t(DayHoliday));  // placed in the year before
        QVERIFY(days[0].periods.empty());
        QCOMPARE(days[1].dayType, uint32_t(DayTemporary));
        QCOMPARE(days[1].periods.size(), size_t(1));
        QCOMPARE(days[2].dayType, uint32_t(DayUnscheduled));
    }

    void periodText()
    {
        EngineFixture f;
        PeriodInfo three = TwoPeriod();
        three.subPeriods.push_back(Slot("18:00", "20:00", "17:30", "18:30", "19:30", "21:00", 2));
        const int64_t id = f.Define(three);
        QString text;
        // Without the flag two slots share a line, parted by a bar, and the third starts a new
        // line; with it each slot has its own line.
        QCOMPARE(f.engine->GetPeriodText(text, uint32_t(id), false),
                 QStringLiteral("08:00-12:00|13:00-17:00\n18:00-20:00"));
        QCOMPARE(f.engine->GetPeriodText(text, uint32_t(id), true),
                 QStringLiteral("08:00-12:00\n13:00-17:00\n18:00-20:00"));
        PeriodInfo free = FreePeriod(7.83, true);
        QCOMPARE(f.engine->GetPeriodText(text, uint32_t(f.Define(free)), false),
                 QStringLiteral("7.83 hours"));
    }

    // A host's months are asked once per person and month in one job.
    void monthsAskedOncePerJob()
    {
        EngineFixture f;
        const int64_t day = f.Define(DayPeriod());
        // The range starts on the first of a month, so the day before it lies in another month and
        // costs a second question; the ten days in March together cost one.
        const QDate first(2024, 3, 1);
        f.Schedule(first, first.addDays(9), {day});
        f.Punches(first, {{0, "08:30"}, {0, "17:30"}});
        f.Details(first, first.addDays(9));
        QCOMPARE(f.access.calendarQueries, 2);  // March, and February for the day before the 1st
    }
};

QTEST_GUILESS_MAIN(TestEngineSteps)
#include "tst_enginesteps.moc"
