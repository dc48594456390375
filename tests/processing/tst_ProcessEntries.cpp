// Entry building without a host: a fixed schedule per day, checked item by item.
#include <QtTest>
#include <map>

#include "Engine/AttendanceCalculator.h"
#include "FakeAccessControl.h"
#include "UI/Dialogs/ProcessApplyResult.h"
#include "UI/Dialogs/ProcessEntryBuilder.h"
#include "UI/Dialogs/ProcessEntryStore.h"

using namespace Horalux;

namespace {
constexpr int64_t kHour = 3600000;
constexpr int64_t kMinute = 60000;
// The unsigned form of -1: the tests cast it to int32_t before comparing it with an item's
// SlotIndex.
constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

// Milliseconds since midnight as plain arithmetic, without date or zone: At(8, 30) is 30600000.
int64_t At(int h, int m = 0)
{
    return h * kHour + m * kMinute;
}

// Times are offsets from midnight of the day the period belongs to. An end smaller than its begin
// means that the span runs into the next day.
SubPeriod Slot(int64_t begin, int64_t end, double hours, int64_t inBegin, int64_t inEnd, int64_t outBegin,
               int64_t outEnd)
{
    SubPeriod s;
    s.workBegin = begin;
    s.workEnd = end;
    s.hours = hours;
    s.signInBegin = inBegin;
    s.signInEnd = inEnd;
    s.signOutBegin = outBegin;
    s.signOutEnd = outEnd;
    return s;
}

// The sign-in windows are 06:00-09:00 and 12:30-13:30, the sign-out windows 11:30-12:30 and
// 17:00-20:30. The two slots count 3.5 and 4.5 hours.
PeriodInfo TwoSlots()  // 08:30-12:00 and 13:00-17:30
{
    PeriodInfo p;
    p.id = 5;
    p.subPeriods = {Slot(At(8, 30), At(12), 3.5, At(6), At(9), At(11, 30), At(12, 30)),
                    Slot(At(13), At(17, 30), 4.5, At(12, 30), At(13, 30), At(17), At(20, 30))};
    return p;
}

// The sign-out window, 05:00-08:00, lies wholly on the day after the one the period is listed
// under.
PeriodInfo Night()  // 22:00-06:00
{
    PeriodInfo p;
    p.id = 7;
    p.subPeriods = {Slot(At(22), At(6), 8.0, At(21), At(23), At(5), At(8))};
    return p;
}

// Unlike the night shift, here the window itself wraps: it opens at 23:30 and closes at 02:00.
PeriodInfo LateShift()  // 16:00-00:30, sign-out window across midnight
{
    PeriodInfo p;
    p.id = 9;
    p.subPeriods = {Slot(At(16), At(0, 30), 8.0, At(15), At(17), At(23, 30), At(2))};
    return p;
}

// A rest day is a scheduled period with id 0 and a slot of zero hours. It is not the same as a day
// without any period, and the correction rows rely on that difference.
PeriodInfo Rest()
{
    PeriodInfo p;
    p.id = 0;
    p.subPeriods = {Slot(0, At(23, 59), 0.0, 0, 0, 0, 0)};
    return p;
}

// A free period has no slots, just a length of work. Its times are in seconds, unlike the
// milliseconds of the slots.
PeriodInfo Free(bool limited)  // 8 hours of work, counted 8 hours
{
    PeriodInfo p;
    p.id = 11;
    p.type = FreeAtten;
    p.freeInfo.workSystemSeconds = 8 * 3600;
    p.freeInfo.workingHours = 8.0;
    p.freeInfo.checkInLimited = limited;
    p.freeInfo.finalPunchIn = 9 * 3600;
    return p;
}

// A schedule: periods by date; days not listed are unscheduled.
struct Schedule {
    std::map<QDate, std::vector<PeriodInfo>> days;
    QStringList notes;
    // Counts calls of the month callback, so a test can check how often the builder reads the
    // calendar.
    int monthReads = 0;

    // Both callbacks hold this pointer, so the schedule must outlive the builder and stay where it
    // is. The days are read when the callback runs, not when the builder is made.
    ProcessEntryBuilder Builder()
    {
        auto months = [this](int64_t, int year, int month, std::vector<CalendarDayRecord>& out) {
            ++monthReads;
            for (const auto& d : days) {
                // Hands out just the month that was asked for. A day not listed has no record at
                // all, which is how an unscheduled day looks to the builder.
                if (d.first.year() != year || d.first.month() != month) continue;
                CalendarDayRecord r;
                r.day = QDateTime(d.first, QTime(0, 0)).toMSecsSinceEpoch();
                r.periods = d.second;
                out.push_back(r);
            }
        };
        return ProcessEntryBuilder(
            months, [this](const QString& t) { notes << t; }, nullptr);
    }
};

// A correction is a single moment, so begin and end are equal. Mode 0 goes with the correction
// part of the input; the leave part stays at its defaults.
ProcessInput Correction(uint32_t subType, const QDateTime& when)
{
    ProcessInput in;
    in.mode = 0;
    in.persons = {42};
    in.correction.category = CategoryChangeCheck;
    in.correction.subType = subType;
    in.correction.begin = in.correction.end = when.toMSecsSinceEpoch();
    in.correction.handlingTime = when.toMSecsSinceEpoch();
    in.correction.handler = "admin";
    return in;
}

// Mode 1 goes with the leave part, which spans two instants that may lie days apart.
ProcessInput Leave(const QDateTime& begin, const QDateTime& end)
{
    ProcessInput in;
    in.mode = 1;
    in.persons = {42};
    in.leave.category = CategoryDayOff;
    in.leave.subType = 1;
    in.leave.begin = begin.toMSecsSinceEpoch();
    in.leave.end = end.toMSecsSinceEpoch();
    in.leave.handler = "admin";
    return in;
}

// Puts an item into one line of text: period, begin, end, slot and hours, as in "5 03-02
// 14:00-03-02 17:30 s1 3.5h". Times are shown in local time, so the result depends on the zone set
// in initTestCase.
QString Span(const ProcessItem& item)
{
    const auto t = [](int64_t ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString("MM-dd hh:mm"); };
    return QStringLiteral("%1 %2-%3 s%4 %5h")
        .arg(item.PeriodId)
        .arg(t(item.BeginTime), t(item.EndTime))
        .arg(int(item.SlotIndex))
        .arg(item.Hours);
}

const QDate kMonday(2026, 3, 2);

// A host that refuses every processing record and counts the punches it is given.
class RefusingHost : public FakeAccessControl {
public:
    RefusingHost() { refuseProcess = true; }
    int punchCalls = 0;
    // Reports success, so a punch sent after a refused record would raise no error; the counter is
    // what reveals it.
    int32_t AddPunchRecord(std::vector<PunchRecord>&) override
    {
        ++punchCalls;
        return 0;
    }
};
}  // namespace

// Each test fills its own schedule, so they can run in any order. What they share is the time zone
// of the process.
class TestProcessEntries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs before the data functions build their date-times. The fixed zone makes local times
        // the same on every machine and makes 29 March 2026 a day with a clock change. tzset has
        // the C library read the new value.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void corrections_data()
    {
        QTest::addColumn<QString>(
            "days");  // "today,previous" periods: T two slots, N night, L late, R rest, - none
        QTest::addColumn<QDate>("date");
        QTest::addColumn<uint32_t>("subType");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("period");  // -1: no item, "no work schedule"
        QTest::addColumn<uint32_t>("slot");

        QTest::newRow("sign in inside the window") << "T,-" << kMonday << 0u << QTime(8, 45) << 5 << 0u;
        // 13:10 lies in the second sign-in window, 12:30-13:30, so the slot is 1.
        QTest::newRow("afternoon sign in") << "T,-" << kMonday << 0u << QTime(13, 10) << 5 << 1u;
        // 10:00 is after the first sign-in window closes at 09:00 and before the second opens at
        // 12:30. The item still gets period 5.
        QTest::newRow("outside every window: stored without slot")
            << "T,-" << kMonday << 0u << QTime(10, 0) << 5 << kNoSlot;
        // The day itself has no period, but 06:30 falls in the 05:00-08:00 sign-out window of the
        // night before, so the item gets the previous day's period.
        QTest::newRow("holiday after a night shift") << "-,N" << kMonday << 1u << QTime(6, 30) << 7 << 0u;
        // The punch is the same as in the row above, but the rest day counts as a period of this
        // day. The builder then does not fall back to the night before and reports no work
        // schedule.
        QTest::newRow("rest day after a one-slot night shift")
            << "R,N" << kMonday << 1u << QTime(6, 30) << -1 << 0u;
        // The fallback needs a shift that reaches into this day; the slots of the day before both
        // end on their own date.
        QTest::newRow("unscheduled after a day shift") << "-,T" << kMonday << 1u << QTime(6, 30) << -1 << 0u;
        // The matching shift is on 31 March, so reading April alone would not find it.
        QTest::newRow("first of the month finds the month before")
            << "-,N" << QDate(2026, 4, 1) << 1u << QTime(6, 30) << 7 << 0u;
        // 23:45 is inside 23:30-02:00. A plain begin <= time <= end test would fail, as the
        // window's end is the smaller number.
        QTest::newRow("sign-out window across midnight")
            << "L,-" << kMonday << 1u << QTime(23, 45) << 9 << 0u;
    }
    void corrections()
    {
        QFETCH(QString, days);
        QFETCH(QDate, date);
        QFETCH(uint32_t, subType);
        QFETCH(QTime, time);
        QFETCH(int, period);
        QFETCH(uint32_t, slot);
        const std::map<QChar, PeriodInfo> kinds = {
            {'T', TwoSlots()}, {'N', Night()}, {'L', LateShift()}, {'R', Rest()}};
        Schedule schedule;
        const QStringList parts = days.split(',');
        // A dash leaves the day out of the schedule. at() is used because the map is const, and it
        // throws on a letter that the map does not have.
        if (parts[0] != "-") schedule.days[date] = {kinds.at(parts[0][0])};
        if (parts[1] != "-") schedule.days[date.addDays(-1)] = {kinds.at(parts[1][0])};
        std::vector<ProcessItem> items;
        schedule.Builder().Build(Correction(subType, QDateTime(date, time)), items);
        if (period < 0) {
            QVERIFY(items.empty());
            // The single note names the date of the correction, even though the previous day may
            // have been looked at too.
            QCOMPARE(schedule.notes, QStringList{date.toString("yyyy-MM-dd") + " Person: no work schedule"});
            return;
        }
        QCOMPARE(int(items.size()), 1);
        QCOMPARE(int(items[0].PeriodId), period);
        // For kNoSlot the cast gives -1, the value an item without a slot carries.
        QCOMPARE(items[0].SlotIndex, int32_t(slot));
        QCOMPARE(items[0].BeginTime, items[0].EndTime);
        QCOMPARE(items[0].HandleTime, QDateTime(date, time).toString("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(schedule.notes.isEmpty());
    }

    void leave_data()
    {
        QTest::addColumn<QString>(
            "kind");  // T two slots, N night, F free (unlimited), G free (limited 09:00)
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("items");
        const QDate d1 = kMonday, d2 = kMonday.addDays(1), d3 = kMonday.addDays(2);

        // On the first day slot 0 is over by 14:00 and slot 1 is cut to 14:00-17:30. The second
        // day gives both slots whole. On the last day slot 0 is cut at 10:00, 1.5 hours, and slot
        // 1 is never reached.
        QTest::newRow("three days over two slots")
            << "T" << QDateTime(d1, QTime(14, 0)) << QDateTime(d3, QTime(10, 0))
            << QStringList{"5 03-02 14:00-03-02 17:30 s1 3.5h", "5 03-03 08:30-03-03 12:00 s0 3.5h",
                           "5 03-03 13:00-03-03 17:30 s1 4.5h", "5 03-04 08:30-03-04 10:00 s0 1.5h"};
        QTest::newRow("inside one slot") << "T" << QDateTime(d1, QTime(10, 0)) << QDateTime(d1, QTime(11, 0))
                                         << QStringList{"5 03-02 10:00-03-02 11:00 s0 1h"};
        // 12:30 is in the break between 12:00 and 13:00, so the item begins at 13:00 and the break
        // is not counted.
        QTest::newRow("begin in the gap starts at the next slot")
            << "T" << QDateTime(d1, QTime(12, 30)) << QDateTime(d1, QTime(17, 30))
            << QStringList{"5 03-02 13:00-03-02 17:30 s1 4.5h"};
        QTest::newRow("after the last slot: nothing")
            << "T" << QDateTime(d1, QTime(18, 0)) << QDateTime(d1, QTime(19, 0)) << QStringList{};
        QTest::newRow("within the gap: nothing")
            << "T" << QDateTime(d1, QTime(12, 10)) << QDateTime(d1, QTime(12, 50)) << QStringList{};
        // The second day ends at 07:00, before its first slot at 08:30, so just the half hour of
        // the first day remains.
        QTest::newRow("before the first slot on the last day")
            << "T" << QDateTime(d1, QTime(17, 0)) << QDateTime(d2, QTime(7, 0))
            << QStringList{"5 03-02 17:00-03-02 17:30 s1 0.5h"};
        // The whole night belongs to the day it starts on. The second day's own slot begins at
        // 22:00, after the leave has ended.
        QTest::newRow("night slot ends on the next day")
            << "N" << QDateTime(d1, QTime(20, 0)) << QDateTime(d2, QTime(7, 0))
            << QStringList{"7 03-02 22:00-03-03 06:00 s0 8h"};
        // Without slots, an item runs for the 8 hours of work from its start: 10:00-18:00 on the
        // first day, then from 08:30 on later days. The last day is cut at 12:00, which leaves 3.5
        // hours.
        QTest::newRow("free period, three days")
            << "F" << QDateTime(d1, QTime(10, 0)) << QDateTime(d3, QTime(12, 0))
            << QStringList{"11 03-02 10:00-03-02 18:00 s0 8h", "11 03-03 08:30-03-03 16:30 s0 8h",
                           "11 03-04 08:30-03-04 12:00 s0 3.5h"};
        // The second day ends at 08:00, before a free day would start, so it adds no item of
        // negative length.
        QTest::newRow("free period, last day ends before the start")
            << "G" << QDateTime(d1, QTime(10, 0)) << QDateTime(d2, QTime(8, 0))
            << QStringList{"11 03-02 10:00-03-02 18:00 s0 8h"};
        // The clock skips an hour in the night, so 08:30 is only 7.5 elapsed hours after midnight.
        // Adding 8.5 hours to midnight would give 09:30; the time of day has to be combined with
        // the date instead.
        QTest::newRow("clock change day keeps the times of day")
            << "T" << QDateTime(QDate(2026, 3, 29), QTime(8, 30))
            << QDateTime(QDate(2026, 3, 29), QTime(12, 0))
            << QStringList{"5 03-29 08:30-03-29 12:00 s0 3.5h"};
    }
    void leave()
    {
        QFETCH(QString, kind);
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, items);
        const std::map<QChar, PeriodInfo> kinds = {
            {'T', TwoSlots()}, {'N', Night()}, {'F', Free(false)}, {'G', Free(true)}};
        Schedule schedule;
        // Scheduled one day beyond the leave on both sides, so an item taken wrongly from a
        // neighbouring day would show up in the result.
        for (QDate d = begin.date().addDays(-1); d <= end.date().addDays(1); d = d.addDays(1))
            schedule.days[d] = {kinds.at(kind[0])};
        std::vector<ProcessItem> built;
        schedule.Builder().Build(Leave(begin, end), built);
        QStringList spans;
        for (const ProcessItem& item : built) {
            spans << Span(item);
            QCOMPARE(item.Category, uint32_t(CategoryDayOff));
            QCOMPARE(item.Handler, QStringLiteral("admin"));
        }
        // Comparing the whole lists also catches missing, extra and misordered items.
        QCOMPARE(spans, items);
        // Holds for the rows without items too: a leave outside the working hours of a scheduled
        // day is no reason for a note.
        QVERIFY(schedule.notes.isEmpty());
    }

    // Monday gives its two slots. The rest day and the day without a record each give a note and
    // no item.
    void leaveSkipsUnscheduledDays()
    {
        Schedule schedule;
        schedule.days[kMonday] = {TwoSlots()};
        schedule.days[kMonday.addDays(1)] = {Rest()};
        std::vector<ProcessItem> built;
        ProcessEntryBuilder builder = schedule.Builder();
        builder.Build(Leave(QDateTime(kMonday, QTime(8, 30)), QDateTime(kMonday.addDays(2), QTime(12, 0))),
                      built);
        QCOMPARE(int(built.size()), 2);
        QCOMPARE(schedule.notes,
                 (QStringList{"2026-03-03 Person: no work schedule", "2026-03-04 Person: no work schedule"}));
        // The three days lie in March, so the builder must reuse what it has read and not ask for
        // the month once per day.
        QCOMPARE(schedule.monthReads, 1);  // one month read for the whole job
    }

    // The processing record has to be accepted before punches are written; otherwise a refusal
    // would leave punches with no entry behind them. Both ways of storing are checked against the
    // same host.
    void refusedEntryLeavesNoPunch()
    {
        RefusingHost host;
        AttendanceCalculator* engine = AttendanceCalculator::GetInstance();
        engine->Init(&host, nullptr, static_cast<CorvLogic::IDeviceManager*>(nullptr));
        ProcessEntryStore store(&host, engine);
        ProcessItem item;
        item.PersonId = 42;
        item.HandleTime = "2026-03-02 09:00:00";
        item.BeginTime = item.EndTime = QDateTime(kMonday, QTime(9, 0)).toMSecsSinceEpoch();
        QVERIFY(!store.StoreEntry(item));
        item.Category = CategoryDayOff;
        QVERIFY(!store.StoreLeaveEntry(item));
        QCOMPARE(host.punchCalls, 0);
        // The calculator is a single shared instance that outlives this test, so it must let go of
        // the local host before that is destroyed.
        engine->Init(nullptr, nullptr, static_cast<CorvLogic::IDeviceManager*>(nullptr));
    }

    // One refusal decides the message even if the other entries were stored: 3 built and 1 failed
    // gives the failure text. Nothing built gives an empty message.
    void applyMessage_data()
    {
        QTest::addColumn<int>("built");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing built: only the no-schedule notes") << 0 << 0 << QString();
        QTest::newRow("all stored") << 3 << 0 << "Apply Success!";
        QTest::newRow("one refused") << 3 << 1 << "Operation failed!";
    }
    void applyMessage()
    {
        QFETCH(int, built);
        QFETCH(int, failed);
        QFETCH(QString, message);
        // The extra parentheses are needed, because the preprocessor would otherwise split the
        // macro's arguments at the comma inside the braces.
        QCOMPARE((ProcessApplyResult{built, failed}.Message()), message);
    }

    // A correction gives one punch, with code 11 or 12 by its subtype. Categories 1 to 3 give a
    // begin and end pair starting at 11 + 2 * category, so travel, category 2, gives 15 and 16.
    // Subtype 3 has no influence on those codes.
    void punches_data()
    {
        QTest::addColumn<uint32_t>("category");
        QTest::addColumn<uint32_t>("subType");
        QTest::addColumn<QList<uint32_t>>("events");
        QTest::newRow("sign in") << 0u << 0u << QList<uint32_t>{11};
        QTest::newRow("sign out") << 0u << 1u << QList<uint32_t>{12};
        QTest::newRow("day off") << 1u << 3u << QList<uint32_t>{13, 14};
        QTest::newRow("travel") << 2u << 3u << QList<uint32_t>{15, 16};
        QTest::newRow("paid leave") << 3u << 3u << QList<uint32_t>{17, 18};
        QTest::newRow("go-out correction: real punches, none added") << 4u << 0u << QList<uint32_t>{};
    }
    void punches()
    {
        QFETCH(uint32_t, category);
        QFETCH(uint32_t, subType);
        QFETCH(QList<uint32_t>, events);
        ProcessItem item;
        item.PersonId = 42;
        item.PersonCode = "0042";
        item.Category = category;
        item.SubType = subType;
        // Begin and end differ on purpose of the check below: a real correction has them equal,
        // which would hide which of the two a punch takes.
        item.BeginTime = 1000;
        item.EndTime = 2000;
        item.Remark = "r";
        item.Handler = "admin";
        // A static call, so no schedule or builder is needed: the item alone determines the
        // punches.
        const std::vector<PunchRecord> punches = ProcessEntryBuilder::PunchesOf(item);
        QCOMPARE(int(punches.size()), events.size());
        for (size_t i = 0; i < punches.size(); ++i) {
            const PunchRecord& p = punches[i];
            QCOMPARE(p.eventCode, events[int(i)]);
            QCOMPARE(p.personId, int64_t(42));
            // The person code is text, "0042", and arrives as the number 42 without its leading
            // zeros.
            QCOMPARE(p.personNumber, int64_t(42));
            QCOMPARE(p.methodCode, 100u);
            QCOMPARE(p.deviceId, int64_t(-1));
            QCOMPARE(p.remark, std::string("r"));
            const bool leaveBegin = punches.size() == 2 && i == 0;
            // The first punch of a pair and a lone sign-in take the begin time, 1000; the second
            // of a pair and a lone sign-out take the end time, 2000.
            QCOMPARE(p.time, (leaveBegin || (category == 0 && subType == 0)) ? int64_t(1000) : int64_t(2000));
            // In a pair the handler is written to the end punch and left empty on the begin punch;
            // a single correction punch carries it.
            QCOMPARE(p.handler, leaveBegin ? std::string() : std::string("admin"));
        }
    }
};

// Starts a core application without a GUI, so these tests need no display. The moc file is
// included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestProcessEntries)
#include "tst_ProcessEntries.moc"
