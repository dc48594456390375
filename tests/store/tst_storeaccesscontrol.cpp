// Records through the store's access-control logic: round trips, ids, append semantics, the keys
// of punches, processing and leave records, leave types, schedules and overtime sections.
#include <sqlite3.h>

#include <QtTest>
#include <limits>

#include "StoreFixture.h"

namespace {

// Milliseconds in one hour, 60 * 60 * 1000. Slices, punches and schedules below all measure time
// in milliseconds; only the free attendance block uses seconds.
constexpr int64_t kHour = 3600000;
// Upper bound for queries meant to leave nothing out. Paired with 0 as the lower bound, it also
// checks that the largest 64-bit value passes through the range test without wrapping.
constexpr int64_t kEverything = std::numeric_limits<int64_t>::max();

// Builds one fixed slice from its work hours, with every other time derived from them. Slot(8 *
// kHour, 12 * kHour, ...) gives 4.0 hours, sign-in from 7:00 to 9:00, sign-out from 11:00 to 13:00
// and a break from 10:00 to 10:20.
SubPeriod Slot(int64_t begin, int64_t end, const std::string& name)
{
    SubPeriod slot;
    // The cast comes before the division, so a slice that is not a whole number of hours keeps its
    // fraction. The break is not taken off.
    slot.hours = double(end - begin) / kHour;
    slot.workBegin = begin;
    slot.workEnd = end;
    slot.signInBegin = begin - kHour;
    slot.signInEnd = begin + kHour;
    slot.signOutBegin = end - kHour;
    slot.signOutEnd = end + kHour;
    // The two check flags get opposite values, so a store that swapped their columns would fail
    // the comparison.
    slot.mustCheckIn = true;
    slot.mustCheckOut = false;
    slot.breakEnabled = true;
    slot.breakMinutes = 20;
    slot.breakBegin = begin + 2 * kHour;
    slot.breakEnd = begin + 2 * kHour + 20 * 60000;
    slot.name = name;
    return slot;
}

// A period with both blocks filled in: two fixed slices and the free attendance settings. Nearly
// every field has a value of its own, so a lost or misplaced column shows up in ComparePeriods.
PeriodInfo SplitPeriod()
{
    PeriodInfo period;
    period.name = "Split";
    // The thresholds run 5, 6, 7 and so on, so a shifted or reversed order cannot pass as equal.
    for (int k = 0; k < CheckParamCount; ++k) period.thresholds[k] = 5 + k;
    period.overDay = SecondDay;
    period.type = FreeAtten;  // the fixed slices must survive although the free block counts
    period.colorId = 7;
    // The second name starts with a non-ASCII letter to check that text comes back byte for byte.
    period.subPeriods = {Slot(8 * kHour, 12 * kHour, "Morning"), Slot(13 * kHour, 17 * kHour, "Ünterwegs")};
    // Values in this block are in seconds, unlike the slices: 10 * 3600 is 36000, ten o'clock,
    // where a slice would hold 36000000.
    period.freeInfo.workSystemSeconds = 8 * 3600;
    period.freeInfo.checkInLimited = true;
    period.freeInfo.finalPunchIn = 10 * 3600;
    period.freeInfo.reserved = 42;
    period.freeInfo.workingHours = 7.5;
    period.freeInfo.overtime = true;
    period.freeInfo.overtimeAfter = 9.25;
    period.freeInfo.finalPunchOut = 22 * 3600;
    period.freeInfo.mustCheckOut = true;
    return period;
}

// Compares every stored field except the id, which the store assigns on adding and the caller
// checks on its own. That lets a freshly built period be compared with the one read back.
void ComparePeriods(const PeriodInfo& a, const PeriodInfo& b)
{
    QCOMPARE(a.name, b.name);
    for (int k = 0; k < CheckParamCount; ++k) QCOMPARE(a.thresholds[k], b.thresholds[k]);
    QCOMPARE(a.overDay, b.overDay);
    QCOMPARE(a.type, b.type);
    QCOMPARE(a.colorId, b.colorId);
    // QCOMPARE returns from this function on a mismatch, so the loop below never indexes past the
    // end of the shorter list.
    QCOMPARE(a.subPeriods.size(), b.subPeriods.size());
    for (size_t k = 0; k < a.subPeriods.size(); ++k) {
        const SubPeriod& x = a.subPeriods[k];
        const SubPeriod& y = b.subPeriods[k];
        QCOMPARE(x.hours, y.hours);
        QCOMPARE(x.workBegin, y.workBegin);
        QCOMPARE(x.workEnd, y.workEnd);
        QCOMPARE(x.signInBegin, y.signInBegin);
        QCOMPARE(x.signInEnd, y.signInEnd);
        QCOMPARE(x.signOutBegin, y.signOutBegin);
        QCOMPARE(x.signOutEnd, y.signOutEnd);
        QCOMPARE(x.mustCheckIn, y.mustCheckIn);
        QCOMPARE(x.mustCheckOut, y.mustCheckOut);
        QCOMPARE(x.breakEnabled, y.breakEnabled);
        QCOMPARE(x.breakMinutes, y.breakMinutes);
        QCOMPARE(x.breakBegin, y.breakBegin);
        QCOMPARE(x.breakEnd, y.breakEnd);
        QCOMPARE(x.name, y.name);
    }
    const FreeAttendanceInfo& f = a.freeInfo;
    const FreeAttendanceInfo& g = b.freeInfo;
    QCOMPARE(f.workSystemSeconds, g.workSystemSeconds);
    QCOMPARE(f.checkInLimited, g.checkInLimited);
    QCOMPARE(f.finalPunchIn, g.finalPunchIn);
    QCOMPARE(f.reserved, g.reserved);
    QCOMPARE(f.workingHours, g.workingHours);
    QCOMPARE(f.overtime, g.overtime);
    QCOMPARE(f.overtimeAfter, g.overtimeAfter);
    QCOMPARE(f.finalPunchOut, g.finalPunchOut);
    QCOMPARE(f.mustCheckOut, g.mustCheckOut);
}

// Builds a punch whose identity is set by person, time and event, while the remaining fields are
// fixed samples. The negative deviceId and value2 check that signs survive, and person 1 gets the
// number 1001, which punchRangesAndOrder expects back.
PunchRecord Punch(int64_t person, int64_t time, uint32_t event = 0, const std::string& remark = "")
{
    PunchRecord punch;
    punch.personId = person;
    punch.personNumber = 1000 + person;
    punch.time = time;
    punch.eventCode = event;
    punch.methodCode = 100;
    punch.remark = remark;
    punch.deviceId = -1;
    punch.value1 = 5;
    punch.value2 = -6;
    punch.pictureFile = "pic.jpg";
    punch.text = "t";
    punch.handler = "Ann";
    return punch;
}

// Builds a two-hour processing record. The handling time lies one second before begin, so a query
// going by the wrong one of the two can be told apart.
ProcessRecord Process(int64_t person, int64_t begin, uint32_t category, const std::string& remark)
{
    ProcessRecord record;
    record.personId = person;
    record.handlingTime = begin - 1000;
    record.category = category;
    record.subType = 0;
    record.begin = begin;
    record.end = begin + 2 * kHour;
    record.periodId = 3;
    record.slotIndex = -1;
    record.remark = remark;
    record.handler = "Ann";
    return record;
}

// Builds a leave record whose end follows from the amount in hours: 1.5 gives begin + 5400000. The
// amount is also what the key test reads back to see which write won.
LeaveFormRecord Leave(int64_t person, int64_t begin, double amount)
{
    LeaveFormRecord record;
    record.personId = person;
    record.category = ProcessDayOff;
    record.subType = 2;
    record.handlingTime = begin - 1000;
    record.begin = begin;
    record.end = begin + int64_t(amount * kHour);
    record.amount = amount;
    record.periodId = 3;
    record.slotIndex = 1;
    record.remark = "flu";
    record.handler = "Ann";
    return record;
}

}  // namespace

// Each slot creates its own StoreFixture and expects ids to start afresh, so the tests share no
// records and can run alone or in any order.
class TestStoreAccessControl : public QObject {
    Q_OBJECT
private slots:
    void periodsRoundTripBothBlocks();
    void idsStartAtOneAndAreNeverReused();
    void idsBeyondThirtyOneBitsAreRefused();
    void queriesAppend();
    void shiftsKeepRestDaysAndUse();
    void holidaysKeepEveryField();
    void punchRangesAndOrder();
    void punchEventsAsTheRecordsInBlocks();
    void punchDuplicatesAreDroppedSingly();
    void deletePunchRemovesOnlySyntheticEvents();
    void processAndLeaveKeys();
    void processQueryIsHalfOpenByBegin();
    void leaveTypes();
    void departmentAndPersonSchedules();
    void temporarySchedulesOnePerDay();
    void overtimeSections();
    void attendancePoints();
    void reportSymbols();
};

// Stores a period, reads it back, then modifies it and reads it again, so both the insert and the
// update path are held to the same field-by-field comparison.
void TestStoreAccessControl::periodsRoundTripBothBlocks()
{
    StoreFixture f;
    const PeriodInfo split = SplitPeriod();
    const int64_t id = f.access->AddPeriodInfo(split);
    QCOMPARE(id, int64_t(1));
    std::vector<PeriodInfo> periods;
    f.access->QueryPeriodInfo(periods);
    QCOMPARE(periods.size(), size_t(1));
    // Checked separately because ComparePeriods leaves the id out; split itself was never given
    // one.
    QCOMPARE(periods[0].id, id);
    ComparePeriods(periods[0], split);

    // Switched to fixed with one slice less and a nameless record: both still round trip.
    PeriodInfo changed = periods[0];
    changed.name.clear();
    changed.type = FixAtten;
    // Removes "Morning" and keeps the second slice. If the update left old slices behind, the size
    // check in ComparePeriods would find two instead of one.
    changed.subPeriods.erase(changed.subPeriods.begin());
    QCOMPARE(f.access->ModifyPeriodInfo(changed), 0);
    // Queries add to the vector they are given, so without this periods[0] would still be the
    // first reading.
    periods.clear();
    f.access->QueryPeriodInfo(periods);
    ComparePeriods(periods[0], changed);

    // Modifying never creates a period: an id that is not stored gives -1.
    PeriodInfo unknown = changed;
    unknown.id = 99;
    QCOMPARE(f.access->ModifyPeriodInfo(unknown), -1);
}

// Deleting the highest id must not free it. Period 2 is removed and the next add gets 3, where a
// plain "highest id plus one" would give 2 again. Shifts and holidays start at 1 too, so each kind
// has its own counter.
void TestStoreAccessControl::idsStartAtOneAndAreNeverReused()
{
    StoreFixture f;
    PeriodInfo nameless;
    QCOMPARE(f.access->AddPeriodInfo(nameless), int64_t(1));
    QCOMPARE(f.access->AddPeriodInfo(nameless), int64_t(2));  // equal (empty) names are accepted
    QCOMPARE(f.access->DeletePeriodInfo(2), 0);
    QCOMPARE(f.access->DeletePeriodInfo(2), 0);  // absent: harmless
    QCOMPARE(f.access->AddPeriodInfo(nameless), int64_t(3));
    ClassInfo shift;
    QCOMPARE(f.access->AddClassInfo(shift), int64_t(1));
    HolidayInfo holiday;
    QCOMPARE(f.access->AddHolidayInfo(holiday), int64_t(1));
    QCOMPARE(f.access->DeleteHolidayInfo(1), 0);
    QCOMPARE(f.access->AddHolidayInfo(holiday), int64_t(2));
}

// Pushes the id counter to the top of the signed 31-bit range and checks that the next add fails
// as a whole, leaving the period stored earlier as the only one.
void TestStoreAccessControl::idsBeyondThirtyOneBitsAreRefused()
{
    StoreFixture f;
    PeriodInfo period;
    // The add has to come first: SQLite keeps a row in sqlite_sequence only for a table that has
    // had an insert, and the UPDATE below would otherwise match nothing.
    QCOMPARE(f.access->AddPeriodInfo(period), int64_t(1));
    // A second connection to the same database file, since the counter is changed behind the
    // store's back.
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(f.Path().toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "UPDATE sqlite_sequence SET seq = 2147483647 WHERE name = 'period'", nullptr,
                          nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    // The next id would be 2147483647 + 1 = 2147483648, which no longer fits in 31 bits.
    QCOMPARE(f.access->AddPeriodInfo(period), int64_t(-1));
    std::vector<PeriodInfo> periods;
    f.access->QueryPeriodInfo(periods);
    QCOMPARE(periods.size(), size_t(1));  // nothing half-stored
}

// Queries must leave what the vector already holds in place and put their results after it.
// Callers that want only fresh results have to clear it first.
void TestStoreAccessControl::queriesAppend()
{
    StoreFixture f;
    f.access->AddPeriodInfo(SplitPeriod());
    PeriodInfo second = SplitPeriod();
    second.name = "Night";
    f.access->AddPeriodInfo(second);
    std::vector<PeriodInfo> periods(1);  // the cache keeps its rest period in front
    periods[0].name = "Reset Period";
    f.access->QueryPeriodInfo(periods);
    QCOMPARE(periods.size(), size_t(3));
    QCOMPARE(periods[0].name, std::string("Reset Period"));
    QCOMPARE(periods[1].id, int64_t(1));
    QCOMPARE(periods[2].name, std::string("Night"));

    // The same vector serves as input and output: the one punch passed in stays and its stored
    // copy is appended, which makes two.
    std::vector<PunchRecord> punches{Punch(9, 1)};
    f.access->AddPunchRecord(punches);
    f.access->QueryPunchRecord(0, 10, punches);
    QCOMPARE(punches.size(), size_t(2));
}

// Covers a shift's list of periods and the "is it used" questions that follow from it. A period
// counts as used through a shift or a temporary schedule, and a shift through a person's or a
// department's schedule.
void TestStoreAccessControl::shiftsKeepRestDaysAndUse()
{
    StoreFixture f;
    const int64_t day = f.access->AddPeriodInfo(SplitPeriod());
    // Same content as the first period but a different id, so use is shown to go by id and not by
    // name or settings.
    const int64_t spare = f.access->AddPeriodInfo(SplitPeriod());
    ClassInfo week;
    week.name = "Week";
    week.cycleMode = Weekly;
    week.cycleCount = 1;
    // A 0 marks a rest day. Zeros, repeats and order must all survive, as the position in the list
    // is the day within the cycle.
    week.periodIds = {0, day, day, 0, day, day, 0};
    const int64_t id = f.access->AddClassInfo(week);
    std::vector<ClassInfo> shifts;
    f.access->QueryClassInfo(shifts);
    QCOMPARE(shifts.size(), size_t(1));
    QCOMPARE(shifts[0].cycleMode, int32_t(Weekly));
    QCOMPARE(shifts[0].periodIds, week.periodIds);

    QVERIFY(f.access->IsPeriodInfoUsed(day));
    QVERIFY(!f.access->IsPeriodInfoUsed(spare));
    TemporaryScheduleRecord temporary;
    temporary.personId = 4;
    temporary.day = Midnight(QDate(2026, 3, 2));
    // The spare period is in no shift, so this entry alone turns the answer for it to true.
    temporary.periodIds = {spare};
    QCOMPARE(f.access->AddTemporarySchedule(temporary), 0);
    QVERIFY(f.access->IsPeriodInfoUsed(spare));

    QVERIFY(!f.access->IsClassInfoUsed(id));
    PersonScheduleRecord entry;
    entry.personId = 4;
    entry.shiftId = id;
    QCOMPARE(f.access->AddPersonSchedule(entry), 0);
    QVERIFY(f.access->IsClassInfoUsed(id));
    // Use is worked out from the entries that exist now: once the only one is gone, the shift is
    // free again.
    QCOMPARE(f.access->DeletePersonSchedule(4), 0);
    QVERIFY(!f.access->IsClassInfoUsed(id));
    DepartmentScheduleRecord departmentEntry;
    departmentEntry.departmentId = 3;
    departmentEntry.shiftId = id;
    QCOMPARE(f.access->AddDepartmentSchedule(departmentEntry), 0);
    QVERIFY(f.access->IsClassInfoUsed(id));

    // Seven entries shrink to one. Comparing with a one-element list proves that the old days were
    // removed and not merely overwritten from the front.
    shifts[0].periodIds = {day};
    shifts[0].cycleMode = Daily;
    QCOMPARE(f.access->ModifyClassInfo(shifts[0]), 0);
    shifts.clear();
    f.access->QueryClassInfo(shifts);
    QCOMPARE(shifts[0].periodIds, std::vector<int64_t>{day});
}

void TestStoreAccessControl::holidaysKeepEveryField()
{
    StoreFixture f;
    HolidayInfo holiday;
    // The apostrophe would end the literal early in SQL built by pasting text together, so it
    // checks that the name is bound or escaped.
    holiday.name = "Mother's Day";
    holiday.start = Midnight(QDate(2026, 5, 10));
    holiday.end = Midnight(QDate(2026, 5, 11));
    holiday.mode = DateCycle;
    holiday.dateSpec = "5-2-1";
    holiday.dayCount = 1;
    holiday.id = f.access->AddHolidayInfo(holiday);
    // Day count and end are changed together, from one day to two, so the values read back must
    // come from the modification and not from the add.
    holiday.dayCount = 2;
    holiday.end = Midnight(QDate(2026, 5, 12));
    QCOMPARE(f.access->ModifyHolidayInfo(holiday), 0);
    std::vector<HolidayInfo> holidays;
    f.access->QueryHolidayInfo(holidays);
    QCOMPARE(holidays.size(), size_t(1));
    const HolidayInfo& h = holidays[0];
    QCOMPARE(h.id, holiday.id);
    QCOMPARE(h.name, holiday.name);
    QCOMPARE(h.start, holiday.start);
    QCOMPARE(h.end, holiday.end);
    QCOMPARE(h.mode, holiday.mode);
    QCOMPARE(h.dateSpec, holiday.dateSpec);
    QCOMPARE(h.dayCount, 2);
}

// Punches are stored out of time order and must come back sorted by time, with both ends of the
// range included. The list, the two counts and the visitor are all checked against the same five
// records.
void TestStoreAccessControl::punchRangesAndOrder()
{
    StoreFixture f;
    std::vector<PunchRecord> punches{Punch(1, 300, 0, "a remark longer than a short text"), Punch(2, 100),
                                     Punch(1, 200), Punch(1, 400, SignOutCorrection), Punch(1, 99)};
    QCOMPARE(f.access->AddPunchRecord(punches), 5);
    std::vector<PunchRecord> found;
    // Times 100, 200 and 300 are in, while 99 and 400 fall just outside. Both persons are
    // included.
    f.access->QueryPunchRecord(100, 300, found);
    QCOMPARE(found.size(), size_t(3));
    QCOMPARE(found[0].time, int64_t(100));
    QCOMPARE(found[1].time, int64_t(200));
    QCOMPARE(found[2].time, int64_t(300));
    found.clear();
    f.access->QueryPersonPunchRecord(1, 200, 400, found);
    QCOMPARE(found.size(), size_t(3));
    QCOMPARE(found[2].eventCode, uint32_t(SignOutCorrection));
    // The earliest punch of person 1 in the range, the one at 200. It carries the sample values
    // set by Punch.
    const PunchRecord& p = found[0];
    QCOMPARE(p.personNumber, int64_t(1001));
    QCOMPARE(p.methodCode, uint32_t(100));
    QCOMPARE(p.deviceId, int64_t(-1));
    QCOMPARE(p.value1, int64_t(5));
    QCOMPARE(p.value2, int64_t(-6));
    QCOMPARE(p.pictureFile, std::string("pic.jpg"));
    QCOMPARE(p.text, std::string("t"));
    QCOMPARE(p.handler, std::string("Ann"));
    QCOMPARE(f.access->GetPunchRecordCountByTime(100, 300), 3);
    QCOMPARE(f.access->GetPunchRecordCount(), 5);
    // Visited one by one: the same records in the same order, every field as the list gives it.
    std::vector<PunchRecord> listed, visited;
    f.access->QueryPunchRecord(99, 400, listed);
    f.access->VisitPunchRecords(99, 400, [&](const PunchRecord& r) { visited.push_back(r); });
    QCOMPARE(visited.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        QCOMPARE(visited[i].personId, listed[i].personId);
        QCOMPARE(visited[i].time, listed[i].time);
        QCOMPARE(visited[i].eventCode, listed[i].eventCode);
        QCOMPARE(visited[i].remark, listed[i].remark);
        QCOMPARE(visited[i].pictureFile, listed[i].pictureFile);
    }
}

// The three columns a calculation reads: the punches of the range in the list's order (equal times
// in stored order), block by block, from the store's own read and from the interface's form.
void TestStoreAccessControl::punchEventsAsTheRecordsInBlocks()
{
    StoreFixture f;
    // Two full blocks and a remainder of 5, so the read has to cross block borders and also
    // deliver a last, partly filled block.
    constexpr int kPunches = int(HoraluxHost::StoreAccessControl::kPunchEventBlock) * 2 + 5;
    std::vector<PunchRecord> punches;
    for (int i = 0; i < kPunches; ++i)  // persons 3, 2, 1 at each instant, stored in that order
        punches.push_back(Punch(3 - i % 3, 1000 + i / 3, i % 2 ? uint32_t(SignOutCorrection) : 0u));
    punches.push_back(Punch(9, 10));  // outside the range
    QCOMPARE(f.access->AddPunchRecord(punches), kPunches + 1);
    std::vector<PunchRecord> listed;
    // There are three punches to an instant, so the last time is about 1000 + kPunches / 3, and
    // this upper bound takes in all of them. Only the punch of person 9 at time 10 stays out.
    f.access->QueryPunchRecord(1000, 1000 + kPunches, listed);
    QCOMPARE(int(listed.size()), kPunches);
    CorvLogic::IAccessControl& logic = *f.access;
    // Both passes have to give the same events; only the way they are fetched differs.
    for (const bool ownRead : {true, false}) {
        std::vector<PunchEvent> visited;
        std::vector<size_t> blocks;
        const auto keep = [&](const PunchEvent* events, size_t count) {
            // Noting each block's size as well as its events lets the test check how the read was
            // split, which the joined list no longer shows.
            blocks.push_back(count);
            visited.insert(visited.end(), events, events + count);
        };
        QVERIFY(ownRead ? logic.VisitPunchEvents(1000, 1000 + kPunches, keep)
                        : logic.IAccessControl::VisitPunchEvents(1000, 1000 + kPunches, keep));
        QCOMPARE(visited.size(), listed.size());
        for (size_t i = 0; i < listed.size(); ++i) {
            QCOMPARE(visited[i].personId, listed[i].personId);
            QCOMPARE(visited[i].time, listed[i].time);
            QCOMPARE(visited[i].eventCode, listed[i].eventCode);
        }
        // Block sizes are checked only for the store's own read: two full blocks, then 5. The
        // interface's form has to match in content and order alone.
        if (ownRead)
            QCOMPARE(blocks, (std::vector<size_t>{HoraluxHost::StoreAccessControl::kPunchEventBlock,
                                                  HoraluxHost::StoreAccessControl::kPunchEventBlock, 5}));
    }
}

// A punch is identified by person, time and event. The return value counts the punches actually
// stored, and one duplicate must not cost the rest of the batch.
void TestStoreAccessControl::punchDuplicatesAreDroppedSingly()
{
    StoreFixture f;
    std::vector<PunchRecord> first{Punch(1, 100), Punch(1, 100, SignInCorrection)};
    QCOMPARE(f.access->AddPunchRecord(first), 2);  // same instant, other event: two punches
    // A repeated punch (even with another remark), a duplicate inside the batch and two new ones.
    std::vector<PunchRecord> second{Punch(1, 100, 0, "again"), Punch(2, 100), Punch(2, 100), Punch(1, 101)};
    // Of the four, the repeat of person 1 at 100 and one of the two for person 2 are dropped,
    // which leaves 2 new punches and 4 in total.
    QCOMPARE(f.access->AddPunchRecord(second), 2);
    QCOMPARE(f.access->GetPunchRecordCount(), 4);
    std::vector<PunchRecord> empty;
    QCOMPARE(f.access->AddPunchRecord(empty), 0);
}

// Deleting by person and time removes only part of what happened at that instant. Of person 1's
// events, 11, 14 and 18 go while 0, 3, 10 and 19 stay. The 13 in the result is DayOffBegin of
// person 2, whom the call does not touch.
void TestStoreAccessControl::deletePunchRemovesOnlySyntheticEvents()
{
    StoreFixture f;
    std::vector<PunchRecord> punches;
    for (uint32_t event : {0u, 3u, 10u, 11u, 14u, 18u, 19u}) punches.push_back(Punch(1, 500, event));
    punches.push_back(Punch(2, 500, DayOffBegin));
    QCOMPARE(f.access->AddPunchRecord(punches), 8);
    QCOMPARE(f.access->DeletePunchRecord(1, 500), 0);
    std::vector<PunchRecord> left;
    // With both ends included, equal bounds select exactly one instant.
    f.access->QueryPunchRecord(500, 500, left);
    std::vector<uint32_t> events;
    for (const PunchRecord& p : left) events.push_back(p.eventCode);
    // All these punches share one time, so ordering by time says nothing about the order of their
    // events.
    std::sort(events.begin(), events.end());
    QCOMPARE(events, (std::vector<uint32_t>{0, 3, 10, 13, 19}));
}

// A person may have one correction and one leave entry in processing at the same begin, but not
// two of either group. Leave records are kept apart under person and begin alone.
void TestStoreAccessControl::processAndLeaveKeys()
{
    StoreFixture f;
    const int64_t begin = At(QDate(2026, 3, 2), 8, 0);
    QCOMPARE(f.access->AddProcessRecord(Process(7, begin, ProcessCorrection, "in")), 0);
    QCOMPARE(f.access->AddProcessRecord(Process(7, begin, ProcessCorrection, "again")), -1);
    QCOMPARE(f.access->AddProcessRecord(Process(7, begin, ProcessDayOff, "leave")), 0);  // no overwrite
    QCOMPARE(f.access->AddProcessRecord(Process(7, begin, ProcessGoOut, "out")), -1);    // a correction too
    // Modifying a processing record needs an existing one and gives -1 for person 8, whereas
    // ModifyLeaveRecord further down also inserts.
    QCOMPARE(f.access->ModifyProcessRecord(Process(7, begin, ProcessCorrection, "changed")), 0);
    QCOMPARE(f.access->ModifyProcessRecord(Process(8, begin, ProcessCorrection, "nobody")), -1);

    std::vector<ProcessRecord> records;
    // The upper bound is excluded, so begin to begin + 1 picks out just this one instant.
    f.access->QueryProcessRecord(records, begin, begin + 1, {7});
    QCOMPARE(records.size(), size_t(2));
    QCOMPARE(records[0].remark, std::string("changed"));
    QCOMPARE(records[0].slotIndex, int64_t(-1));
    QCOMPARE(records[0].subType, uint32_t(0));
    QCOMPARE(records[1].category, uint32_t(ProcessDayOff));

    QCOMPARE(f.access->AddLeaveRecord(Leave(7, begin, 2.0)), 0);
    QCOMPARE(f.access->AddLeaveRecord(Leave(7, begin, 3.0)), -1);
    QCOMPARE(f.access->ModifyLeaveRecord(Leave(7, begin, 4.0)), 0);
    QCOMPARE(f.access->ModifyLeaveRecord(Leave(7, begin + kHour, 1.5)), 0);  // inserts when missing
    std::vector<LeaveFormRecord> leave;
    // Person 9 has no leave and simply adds nothing. The two records found are the one changed to
    // 4.0 hours and the one inserted an hour later.
    f.access->QueryLeaveRecord(leave, begin, begin + 2 * kHour, {7, 9});
    QCOMPARE(leave.size(), size_t(2));
    QCOMPARE(leave[0].amount, 4.0);
    QCOMPARE(leave[0].slotIndex, int64_t(1));
    QCOMPARE(leave[1].amount, 1.5);

    // No category is passed: the correction and the day-off entry at this begin both go, which is
    // why the records are empty below. The leave that begins an hour later stays.
    QCOMPARE(f.access->DeleteProcessRecord(7, begin), 0);
    QCOMPARE(f.access->DeleteLeaveRecord(7, begin), 0);
    QCOMPARE(f.access->DeleteLeaveRecord(7, begin), 0);  // absent: harmless
    records.clear();
    leave.clear();
    f.access->QueryProcessRecord(records, 0, kEverything, {7});
    f.access->QueryLeaveRecord(leave, 0, kEverything, {7});
    QVERIFY(records.empty());
    QCOMPARE(leave.size(), size_t(1));
}

// The range includes its lower end and excludes its upper one, so a record at midnight belongs to
// the day it opens and adjoining days never report it twice.
void TestStoreAccessControl::processQueryIsHalfOpenByBegin()
{
    StoreFixture f;
    const QDate day(2026, 3, 2);
    ProcessRecord late = Process(7, Midnight(day.addDays(1)), ProcessCorrection, "next day");
    late.handlingTime = Midnight(day);  // handled earlier: the query goes by begin
    f.access->AddProcessRecord(Process(7, Midnight(day), ProcessCorrection, "midnight"));
    f.access->AddProcessRecord(late);
    f.access->AddProcessRecord(Process(8, At(day, 9, 0), ProcessCorrection, "other person"));
    std::vector<ProcessRecord> records;
    f.access->QueryProcessRecord(records, Midnight(day), Midnight(day.addDays(1)), {7});
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(records[0].remark, std::string("midnight"));
    records.clear();
    // An empty list of persons means nobody, not everybody, even over the whole time range.
    f.access->QueryProcessRecord(records, 0, kEverything, {});
    QVERIFY(records.empty());
}

// Type ids are counted within each category. Day off starts with ids 0 to 7, so its first added
// type gets 8, while the first one added to travel gets 1. Equal names are allowed, and a category
// the store does not know gives -1.
void TestStoreAccessControl::leaveTypes()
{
    StoreFixture f;
    std::map<int, std::string> dayOff;
    f.access->QueryLeaveType(ProcessDayOff, dayOff);
    // The size is checked before any element is read, because operator[] on a map inserts missing
    // keys.
    QCOMPARE(dayOff.size(), size_t(8));
    QCOMPARE(dayOff[0], std::string("Annual Leave"));
    QCOMPARE(dayOff[7], std::string("Funeral Leave"));
    QCOMPARE(f.access->AddLeaveType(ProcessDayOff, "Please enter a type name"), int64_t(8));
    QCOMPARE(f.access->AddLeaveType(ProcessDayOff, "Please enter a type name"), int64_t(9));
    QCOMPARE(f.access->DeleteLeaveType(ProcessDayOff, 9), 0);
    QCOMPARE(f.access->AddLeaveType(ProcessDayOff, "Study"), int64_t(10));  // 9 is never given again
    QCOMPARE(f.access->AddLeaveType(ProcessTravel, "Abroad"), int64_t(1));
    QCOMPARE(f.access->AddLeaveType(ProcessPaidLeave, "Overtime off"), int64_t(1));
    QCOMPARE(f.access->AddLeaveType(9, "no such category"), int64_t(-1));

    // The built-ins are written again at every start: delete and store under their ids.
    QCOMPARE(f.access->DeleteLeaveType(ProcessTravel, 0), 0);
    QCOMPARE(f.access->AddLeaveTypeWithID(ProcessTravel, "Dienstreise", 0), 0);
    // Storing under a chosen id moves the category's counter along: after 20 the next type gets
    // 21. Travel then holds 0, 1, 20 and 21, the four counted below.
    QCOMPARE(f.access->AddLeaveTypeWithID(ProcessTravel, "Imported", 20), 0);
    QCOMPARE(f.access->AddLeaveType(ProcessTravel, "Next"), int64_t(21));
    QCOMPARE(f.access->ModifyLeaveType(ProcessDayOff, 8, "Training"), 0);
    QCOMPARE(f.access->ModifyLeaveType(ProcessDayOff, 9, "gone"), -1);
    std::map<int, std::string> travel;
    f.access->QueryLeaveType(ProcessTravel, travel);
    QCOMPARE(travel.size(), size_t(4));
    QCOMPARE(travel[0], std::string("Dienstreise"));
    dayOff.clear();
    f.access->QueryLeaveType(ProcessDayOff, dayOff);
    QCOMPARE(dayOff[8], std::string("Training"));
}

// Department entries are keyed by department and begin, and modifying replaces or adds under that
// key. Person entries have no such key: each add appends, even an identical one, and deleting
// clears the whole person.
void TestStoreAccessControl::departmentAndPersonSchedules()
{
    StoreFixture f;
    const QDate day(2026, 3, 1);
    DepartmentScheduleRecord a;
    a.departmentId = 3;
    a.shiftId = 1;
    a.begin = Midnight(day);
    a.end = Midnight(day.addDays(14));
    a.overtimeFlag = kOvertimeValidRule;
    DepartmentScheduleRecord b = a;
    // The first entry runs from 1 to 15 March and this one from 16 to 31 March, so they do not
    // overlap and differ in begin.
    b.begin = Midnight(day.addDays(15));
    b.end = Midnight(day.addDays(30));
    b.shiftId = 2;
    DepartmentScheduleRecord other = a;
    other.departmentId = 4;
    QCOMPARE(f.access->AddDepartmentSchedule(a), 0);
    QCOMPARE(f.access->ModifyDepartmentSchedule(b), 0);  // another begin: a further entry
    QCOMPARE(f.access->AddDepartmentSchedule(other), 0);
    DepartmentScheduleRecord replacement = b;
    replacement.shiftId = 5;
    replacement.overtimeFlag = 0;
    QCOMPARE(f.access->ModifyDepartmentSchedule(replacement), 0);  // same begin: replaced
    std::vector<DepartmentScheduleRecord> entries;
    f.access->QueryDepartmentSchedule(entries);
    // Two entries for department 3 and one for department 4. They come back by department and then
    // by begin, which the indexes below rely on.
    QCOMPARE(entries.size(), size_t(3));
    QCOMPARE(entries[0].overtimeFlag, kOvertimeValidRule);
    QCOMPARE(entries[1].shiftId, int64_t(5));
    QCOMPARE(entries[1].end, b.end);
    QCOMPARE(f.access->DeleteDepartmentSchedule(3), 0);
    entries.clear();
    f.access->QueryDepartmentSchedule(entries);
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries[0].departmentId, uint64_t(4));

    PersonScheduleRecord p;
    p.personId = 12;
    p.shiftId = 1;
    p.begin = Midnight(day);
    p.end = Midnight(day);
    QCOMPARE(f.access->AddPersonSchedule(p), 0);
    QCOMPARE(f.access->AddPersonSchedule(p), 0);  // adds append
    p.personId = 13;
    QCOMPARE(f.access->AddPersonSchedule(p), 0);
    std::vector<PersonScheduleRecord> mine;
    f.access->QueryPersonSchedule(12, mine);
    QCOMPARE(mine.size(), size_t(2));
    QCOMPARE(f.access->DeletePersonSchedule(12), 0);
    mine.clear();
    f.access->QueryPersonSchedule(12, mine);
    QVERIFY(mine.empty());
    f.access->QueryPersonSchedule(13, mine);
    QCOMPARE(mine.size(), size_t(1));
}

// There is one entry per person and day, and a later write replaces the earlier one whole: {3, 1}
// followed by {2} leaves {2} and not a merged list.
void TestStoreAccessControl::temporarySchedulesOnePerDay()
{
    StoreFixture f;
    const QDate day(2026, 3, 10);
    TemporaryScheduleRecord r;
    r.personId = 5;
    r.day = Midnight(day);
    r.periodIds = {3, 1};
    QCOMPARE(f.access->AddTemporarySchedule(r), 0);
    r.periodIds = {2};
    r.day = At(day, 9, 30);  // any instant of the day names the day
    QCOMPARE(f.access->AddTemporarySchedule(r), 0);
    TemporaryScheduleRecord next = r;
    next.day = Midnight(day.addDays(1));
    next.periodIds = {4, 0};
    QCOMPARE(f.access->ModifyTemporarySchedule(next), 0);
    std::vector<TemporaryScheduleRecord> found;
    // The range ends one second before 12 March, so it covers the entries of 10 and 11 March.
    f.access->QueryTemporarySchedule(5, Midnight(day), Midnight(day.addDays(2)) - 1000, found);
    QCOMPARE(found.size(), size_t(2));
    QCOMPARE(found[0].periodIds, std::vector<int64_t>{2});
    QCOMPARE(found[1].periodIds, (std::vector<int64_t>{4, 0}));
    QCOMPARE(f.access->DeleteTemporarySchedule(5, Midnight(day)), 0);
    found.clear();
    f.access->QueryTemporarySchedule(5, 0, kEverything, found);
    QCOMPARE(found.size(), size_t(1));
    QCOMPARE(f.access->DeletePersonTemporarySchedule(5), 0);
    found.clear();
    f.access->QueryTemporarySchedule(5, 0, kEverything, found);
    QVERIFY(found.empty());
}

// Sections are stored under a pair of indexes. The first is accepted up to 6 and the second up to
// 2; 7 and 3 are refused with a negative code.
void TestStoreAccessControl::overtimeSections()
{
    StoreFixture f;
    // The 7 is a marker: a section that was never set must leave the caller's value as it was.
    int begin = 7;
    int end = 7;
    QVERIFY(f.access->GetOvertimeSection(0, 0, &begin, &end) < 0);
    QCOMPARE(begin, 7);
    QCOMPARE(f.access->SetOvertimeSection(6, 2, 120, 240), 0);
    QCOMPARE(f.access->SetOvertimeSection(6, 2, 60, 300), 0);   // an upsert
    QCOMPARE(f.access->SetOvertimeSection(6, 1, 100, 400), 0);  // overlapping sections are fine
    QCOMPARE(f.access->GetOvertimeSection(6, 2, &begin, &end), 0);
    QCOMPARE(begin, 60);
    QCOMPARE(end, 300);
    QVERIFY(f.access->SetOvertimeSection(7, 0, 0, 1) < 0);
    QVERIFY(f.access->SetOvertimeSection(0, 3, 0, 1) < 0);
}

// A point is identified by device and channel, adding one with a known key replaces it, and
// results are ordered by device. The end of the test fills the store to its limit of 256 points.
void TestStoreAccessControl::attendancePoints()
{
    StoreFixture f;
    AttendancePointInfo point;
    point.deviceId = 102;
    point.channel = 3;
    point.flag = 1;
    QCOMPARE(f.access->AddAttendancePoint(point), 0);
    point.channel = 0;
    point.deviceId = 101;
    QCOMPARE(f.access->AddAttendancePoint(point), 0);
    point.flag = 0;
    point.text = "again";
    QCOMPARE(f.access->AddAttendancePoint(point), 0);  // the same key: replaced
    std::vector<AttendancePointInfo> points;
    QCOMPARE(f.access->QueryAttendancePoint(points), 0);
    QCOMPARE(points.size(), size_t(2));
    QCOMPARE(points[0].deviceId, int64_t(101));
    QCOMPARE(points[0].flag, uint8_t(0));
    QCOMPARE(points[0].text, std::string("again"));
    QCOMPARE(points[1].channel, 3);
    QCOMPARE(points[1].flag, uint8_t(1));
    QCOMPARE(f.access->DeleteAttendancePoint(101, 0), 0);
    // One point is left after the deletion, device 102 on channel 3. These 255 on channel 0 bring
    // the total to exactly 256.
    for (int k = 0; k < 255; ++k) {
        point.deviceId = 1000 + k;
        QCOMPARE(f.access->AddAttendancePoint(point), 0);
    }
    point.deviceId = 5000;
    QCOMPARE(f.access->AddAttendancePoint(point), -1);  // a 257th point
    point.deviceId = 1000;
    // Device 1000 on channel 0 is already stored, so the count stays at 256 and the limit does not
    // apply.
    QCOMPARE(f.access->AddAttendancePoint(point), 0);  // replacing one is fine
}

// Initialising fills in an item only when it is absent, while modifying always writes unless
// another item already holds the same symbol. That lets defaults be written repeatedly without
// losing a user's choice.
void TestStoreAccessControl::reportSymbols()
{
    StoreFixture f;
    // Filled in beforehand, so finding both strings empty later proves that the call wrote to
    // them.
    std::string number = "x";
    std::string symbol = "x";
    QVERIFY(f.access->GetReportSymbol(0, number, symbol) != 0);
    QCOMPARE(f.access->InitReportSymbol(0, "", ""), 0);
    QCOMPARE(f.access->GetReportSymbol(0, number, symbol), 0);
    QVERIFY(number.empty() && symbol.empty());
    QCOMPARE(f.access->ModifyReportSymbol(0, "01", "√"), 0);
    QCOMPARE(f.access->InitReportSymbol(0, "", ""), 0);  // never overwrites
    QCOMPARE(f.access->GetReportSymbol(0, number, symbol), 0);
    QCOMPARE(symbol, std::string("√"));
    // The code 2 sets a clash apart from success, 0, and from the negative result for an unknown
    // item such as 10 below.
    QCOMPARE(f.access->ModifyReportSymbol(1, "02", "√"), 2);  // held by another item
    QCOMPARE(f.access->ModifyReportSymbol(0, "03", "√"), 0);  // its own symbol again
    QCOMPARE(f.access->ModifyReportSymbol(1, "02", ""), 0);   // empty symbols never clash
    QCOMPARE(f.access->ModifyReportSymbol(2, "04", ""), 0);
    QVERIFY(f.access->ModifyReportSymbol(10, "", "") < 0);
}

// Supplies a main function without a GUI application object, so the test also runs on machines
// that have no display.
QTEST_GUILESS_MAIN(TestStoreAccessControl)
#include "tst_storeaccesscontrol.moc"
