// No absence before it is due: the same schedules and punches judged at different moments of the
// calculation's clock. A punch a slot has not had yet (none, or one outside its window) counts
// nothing while the slot's sign-out window is open; punches already there count as usual, and a
// sign-in beyond the lateness limit is an absence at once. A slot not yet due is pending: its row
// (once the slot has begun) carries the mark, and the reports' round hours leave it out, as the
// statistics do. Runs in Europe/Berlin, so that the nights over both clock changes are real.
#include <cstdlib>
#include <ctime>

#include "EngineFixture.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/ReportDayRow.h"

using namespace EngineTest;

namespace {

// An ordinary Monday, weeks from either clock change, so cases built on it test only the due rule.
// It appears in expected rows as "03-04", and day offset 1 as "03-05".
const QDate kMonday(2024, 3, 4);

// A wall-clock moment, kept as offset plus text so that a table line reads like a timetable. {1,
// "05:00"} on kMonday is 05:00 on Tuesday, 5 March.
struct Moment {
    int dayOffset;     // from the case's first day
    // TimeOf picks the format from the length: more than five characters is read with seconds.
    const char* time;  // "hh:mm" or "hh:mm:ss"
};

// One line of a table. The tables fill it by position, so a new field belongs at the end with a
// default value, as roundRule has. Otherwise the values of the existing cases shift into the wrong
// fields.
struct DueCase {
    const char* name;
    // Punches, schedule, query range and clock are all counted from this date, so a case moves to
    // another date by changing it and the dates in its expected rows.
    QDate first;  // day offset 0
    PeriodInfo period;
    // Both ends of the schedule count: 1 schedules the first day alone, 7 reaches day offset 6.
    int scheduledDays;  // from the first day
    std::vector<Punch> punches;
    // Usually 0 to 0 even for a night, whose row stands under the day it is scheduled on. The
    // second-day nights are queried at 1 to 1, because their row is dated 03-05 for a schedule on
    // 03-04.
    int queryFrom;  // day offsets of the query range
    int queryTo;
    Moment now;
    // One text per slot: date, period#slot, sign-in and sign-out with 0 for none, then figures
    // such as L for minutes late and A for absence hours. "08:20-0 L20 ... A0 P" is a pending slot
    // 20 minutes late. Once it is absent, the same slot reads L0 and A4, as the lateness gives way
    // to the absence. An empty list means that no slot has a row yet.
    QStringList expected;   // the day results, " P" after a pending one
    // Counts absent slots, not days: a split day with only its morning due gives 1 and 4 hours.
    uint32_t absenceCount;  // the statistics
    double absenceHours;
    // One text per day, even where the day has two slots: "" while nothing on it is due, "0.00"
    // for an absence, "4.00" for a split day with the morning worked and the afternoon pending. No
    // rows at all gives an empty list, which is not the same as one empty text.
    QStringList round;  // the round hours of the report rows (Time Card and the others), in date order
    // With 0, seconds round up to the next minute, so 23:59:30 is already past a window that ends
    // at 23:59. With 1 that window stays open through 23:59:59.
    int roundRule = 0;  // 1: seconds kept
};

PeriodInfo Morning()
{
    // Slot takes start, end, sign-in window, sign-out window and hours. A punch at 08:20 is inside
    // the sign-in window but 20 minutes late. The slot stays pending at 11:00 and is due at 13:31,
    // a minute after the sign-out window ends.
    return Fixed("Morning", {Slot("08:00", "12:00", "06:00", "09:00", "11:30", "13:30", 4)});
}
PeriodInfo Afternoon()
{
    // At 11:00 neither the slot nor its sign-in window has opened, so no row is expected. At 19:01
    // the sign-out window has just ended and the four hours are absence.
    return Fixed("Afternoon", {Slot("13:00", "17:00", "12:30", "13:30", "16:30", "19:00", 4)});
}
// A free period of 8 hours with its final punch-out in seconds of the day: 18 * 3600 is 18:00.
// With 0 there is none, and the slot stays pending until its day ends: still so at 23:30, absent
// at 00:30 the next day.
PeriodInfo FreeUntil(int finalPunchOutSeconds)
{
    PeriodInfo p = FreePeriod(8, true);
    p.freeInfo.finalPunchOut = finalPunchOutSeconds;
    return p;
}
// W: 09:00-18:00, sign-in 06:00-12:00, sign-out 14:00-23:59, both musts.
PeriodInfo W()
{
    // The gap between the windows, 12:00 to 14:00, is what the cases need: a 13:00 punch falls in
    // neither and must not be taken as the check-out. The 23:59 end puts the closing of the window
    // right at midnight, for the cases with seconds.
    return Fixed("W", {Slot("09:00", "18:00", "06:00", "12:00", "14:00", "23:59", 8)});
}

// On 31 March the clock jumps from 02:00 to 03:00, so the cases use 03:30, a time that exists. At
// 08:30 only 7.5 hours have passed since midnight. A window measured in elapsed hours would still
// be open, while by the wall clock it closed at 08:00.
const QDate k23HourDay(2024, 3, 30);   // its night runs into the spring clock change
// On 27 October the hour from 02:00 runs twice. At 07:30 on the wall clock 8.5 hours have passed
// since midnight, so a window measured in elapsed hours would have closed too early; the slot must
// still be pending. The moments and punches used lie outside the doubled hour and are unambiguous.
const QDate k25HourDay(2024, 10, 26);  // and this one into the autumn change

// The cases of the last round, and of the slots with no punch at all.
std::vector<DueCase> NoPunchYetCases()
{
    const PeriodInfo night = NightPeriod();  // 22:00-06:00, sign-out window 05:00-08:00
    // Without punches, a row appears from the slot's start, not from the opening of its sign-in
    // window. The split night at 02:00 shows this: the second slot already accepts sign-ins but
    // starts at 02:30, so only the first has a row. The lateness limit does not wait for the
    // sign-out window: 11:01 against 09:00 is 121 minutes late and gives A8 at 11:30, though
    // signing out is possible until 20:30.
    return {
        {"11:00, an afternoon not yet begun", kMonday, Afternoon(), 1, {}, 0, 0, {0, "11:00"}, {}, 0, 0, {}},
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
         4,
         {"0.00"}},
        {"11:00, a late check-in counts, the check-out is not yet missing",
         kMonday,
         Morning(),
         1,
         {{0, "08:20"}},
         0,
         0,
         {0, "11:00"},
         {"03-04 Morning#0 08:20-0 L20 E0 O0 A0 P"},
         0,
         0,
         {""}},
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
         4,
         {"0.00"}},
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
         8,
         {"0.00"}},
        {"a night checked in, at 23:00",
         kMonday,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {0, "23:00"},
         {"03-04 Night#0 21:50-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"a night checked in, at 05:00 the next day",
         kMonday,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "05:00"},
         {"03-04 Night#0 21:50-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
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
         8,
         {"0.00"}},
        {"a night without punches, at 21:30: not begun",
         kMonday,
         night,
         1,
         {},
         0,
         0,
         {0, "21:30"},
         {},
         0,
         0,
         {}},
        {"a night without punches, at 23:00: begun, pending",
         kMonday,
         night,
         1,
         {},
         0,
         0,
         {0, "23:00"},
         {"03-04 Night#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"a night without punches, at 05:00 the next day",
         kMonday,
         night,
         1,
         {},
         0,
         0,
         {1, "05:00"},
         {"03-04 Night#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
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
         8,
         {"0.00"}},
        {"a second-day night, not begun on its schedule day",
         kMonday,
         NightPeriod(SecondDay),
         1,
         {},
         1,
         1,
         {0, "21:00"},
         {},
         0,
         0,
         {}},
        {"a second-day night is pending until its own morning",
         kMonday,
         NightPeriod(SecondDay),
         1,
         {},
         1,
         1,
         {1, "07:00"},
         {"03-05 Night#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"on the 25-hour day the window closes at 08:00 of the wall clock",
         k25HourDay,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "07:30"},
         {"10-26 Night#0 21:50-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"on the 23-hour day too",
         k23HourDay,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "08:30"},
         {"03-30 Night#0 21:50-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"}},
        {"the 23-hour night without punches, after the change",
         k23HourDay,
         night,
         1,
         {},
         0,
         0,
         {1, "03:30"},
         {"03-30 Night#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"the 25-hour night without punches, after the change",
         k25HourDay,
         night,
         1,
         {},
         0,
         0,
         {1, "03:30"},
         {"10-26 Night#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"the 25-hour night without punches, once due",
         k25HourDay,
         night,
         1,
         {},
         0,
         0,
         {1, "08:01"},
         {"10-26 Night#0 0-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"}},
        {"a split night: its after-midnight slot begins and closes on the next day",
         kMonday,
         Fixed("Split night", {Slot("22:00", "02:00", "21:00", "23:00", "01:30", "03:00", 4),
                               Slot("02:30", "06:00", "02:00", "03:00", "05:30", "08:00", 4)}),
         1,
         {},
         0,
         0,
         {1, "04:00"},
         {"03-04 Split night#0 0-0 L0 E0 O0 A4", "03-04 Split night#1 0-0 L0 E0 O0 A0 P"},
         1,
         4,
         {"0.00"}},
        {"a split night at 02:00: the after-midnight slot not begun",
         kMonday,
         Fixed("Split night", {Slot("22:00", "02:00", "21:00", "23:00", "01:30", "03:00", 4),
                               Slot("02:30", "06:00", "02:00", "03:00", "05:30", "08:00", 4)}),
         1,
         {},
         0,
         0,
         {1, "02:00"},
         {"03-04 Split night#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"a day without punches, before it begins",
         kMonday,
         DayPeriod(),
         1,
         {},
         0,
         0,
         {0, "08:29"},
         {},
         0,
         0,
         {}},
        {"a day without punches, once it has begun",
         kMonday,
         DayPeriod(),
         1,
         {},
         0,
         0,
         {0, "08:30"},
         {"03-04 Day#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"a split day without punches at 12:00: the afternoon not begun",
         kMonday,
         TwoPeriod(),
         1,
         {},
         0,
         0,
         {0, "12:00"},
         {"03-04 Two#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"a split day without punches at 14:00: the morning due, the afternoon pending",
         kMonday,
         TwoPeriod(),
         1,
         {},
         0,
         0,
         {0, "14:00"},
         {"03-04 Two#0 0-0 L0 E0 O0 A4", "03-04 Two#1 0-0 L0 E0 O0 A0 P"},
         1,
         4,
         {"0.00"}},
        {"free period: a check-in only, during the day",
         kMonday,
         FreePeriod(8, true),
         1,
         {{0, "08:05"}},
         0,
         0,
         {0, "12:00"},
         {"03-04 Free#0 08:05-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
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
         8,
         {"0.00"}},
        {"free period without punches: its day has begun",
         kMonday,
         FreeUntil(0),
         1,
         {},
         0,
         0,
         {0, "10:00"},
         {"03-04 Free#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"free period without a final punch-out: no punches until the day's end",
         kMonday,
         FreeUntil(0),
         1,
         {},
         0,
         0,
         {0, "23:30"},
         {"03-04 Free#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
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
         8,
         {"0.00"}},
        {"a range into next week: only the days that are due, today pending, no future days",
         kMonday,
         DayPeriod(),
         7,
         {{0, "08:30"}, {0, "17:30"}, {2, "08:40"}},
         0,
         6,
         {2, "10:00"},
         {"03-04 Day#0 08:30-17:30 L0 E0 O0 A0", "03-05 Day#0 0-0 L0 E0 O0 A8",
          "03-06 Day#0 08:40-0 L10 E0 O0 A0 P"},
         1,
         8,
         {"8.00", "0.00", ""}},
    };
}

// Punches outside their windows, and the last minute of a window with seconds kept.
std::vector<DueCase> OutsideTheWindowCases()
{
    const PeriodInfo night = NightPeriod();
    // Three rules show only here. On a split day with punches, the afternoon has a pending row
    // even at 11:00, before it starts. A free period is settled as soon as its hours are reached:
    // 08:30 to 17:00 is 8.5 of 8 hours and not pending at 17:30, while 08:30 to 12:00 stays
    // pending. Once the day is over, those 3.5 hours do not reduce the absence, which is the full
    // 8.
    return {
        {"W at 13:30: a 13:00 punch before the sign-out window is no check-out yet",
         kMonday,
         W(),
         1,
         {{0, "09:00"}, {0, "13:00"}},
         0,
         0,
         {0, "13:30"},
         {"03-04 W#0 09:00-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"W: the 18:00 check-out then counts",
         kMonday,
         W(),
         1,
         {{0, "09:00"}, {0, "13:00"}, {0, "18:00"}},
         0,
         0,
         {0, "18:30"},
         {"03-04 W#0 09:00-18:00 L0 E0 O0 A0"},
         0,
         0,
         {"8.00"}},
        {"W without it, once the window closed",
         kMonday,
         W(),
         1,
         {{0, "09:00"}, {0, "13:00"}},
         0,
         0,
         {1, "00:00"},
         {"03-04 W#0 09:00-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"}},
        {"D at 10:00: a lone 09:01 punch after the sign-in window",
         kMonday,
         DayPeriod(),
         1,
         {{0, "09:01"}},
         0,
         0,
         {0, "10:00"},
         {"03-04 Day#0 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"D: the same once due",
         kMonday,
         DayPeriod(),
         1,
         {{0, "09:01"}},
         0,
         0,
         {0, "20:31"},
         {"03-04 Day#0 0-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"}},
        {"free period punched 08:30 and 12:00, at 12:30",
         kMonday,
         FreePeriod(8, true),
         1,
         {{0, "08:30"}, {0, "12:00"}},
         0,
         0,
         {0, "12:30"},
         {"03-04 Free#0 08:30-12:00 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"free period punched 08:30 and 17:00, at 17:30",
         kMonday,
         FreePeriod(8, true),
         1,
         {{0, "08:30"}, {0, "12:00"}, {0, "17:00"}},
         0,
         0,
         {0, "17:30"},
         {"03-04 Free#0 08:30-17:00 L0 E0 O0 A0"},
         0,
         0,
         {"8.00"}},
        {"free period punched 08:30 and 12:00, the next day",
         kMonday,
         FreePeriod(8, true),
         1,
         {{0, "08:30"}, {0, "12:00"}},
         0,
         0,
         {1, "00:30"},
         {"03-04 Free#0 08:30-12:00 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"}},
        {"split at 11:00: a 10:00 punch before the morning's sign-out window",
         kMonday,
         TwoPeriod(),
         1,
         {{0, "07:55"}, {0, "10:00"}},
         0,
         0,
         {0, "11:00"},
         {"03-04 Two#0 07:55-0 L0 E0 O0 A0 P", "03-04 Two#1 0-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"split at 14:00: the morning due and absent, the afternoon pending",
         kMonday,
         TwoPeriod(),
         1,
         {{0, "07:55"}, {0, "10:00"}},
         0,
         0,
         {0, "14:00"},
         {"03-04 Two#0 07:55-0 L0 E0 O0 A4", "03-04 Two#1 0-0 L0 E0 O0 A0 P"},
         1,
         4,
         {"0.00"}},
        {"split at 14:00: the morning worked, the afternoon pending",
         kMonday,
         TwoPeriod(),
         1,
         {{0, "07:55"}, {0, "12:05"}, {0, "12:55"}},
         0,
         0,
         {0, "14:00"},
         {"03-04 Two#0 07:55-12:05 L0 E0 O0 A0", "03-04 Two#1 12:55-0 L0 E0 O0 A0 P"},
         0,
         0,
         {"4.00"}},
        {"split at 14:00: the morning worked, the afternoon checked in late",
         kMonday,
         TwoPeriod(),
         1,
         {{0, "07:55"}, {0, "12:05"}, {0, "13:10"}},
         0,
         0,
         {0, "14:00"},
         {"03-04 Two#0 07:55-12:05 L0 E0 O0 A0", "03-04 Two#1 13:10-0 L10 E0 O0 A0 P"},
         0,
         0,
         {"4.00"}},
        {"a night with a 02:00 punch before its sign-out window, at 03:00",
         kMonday,
         night,
         1,
         {{0, "21:50"}, {1, "02:00"}},
         0,
         0,
         {1, "03:00"},
         {"03-04 Night#0 21:50-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"the 23-hour night with a 03:30 punch, at 04:00",
         k23HourDay,
         night,
         1,
         {{0, "21:50"}, {1, "03:30"}},
         0,
         0,
         {1, "04:00"},
         {"03-30 Night#0 21:50-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"the 23-hour night with a 03:30 punch, once due",
         k23HourDay,
         night,
         1,
         {{0, "21:50"}, {1, "03:30"}},
         0,
         0,
         {1, "08:01"},
         {"03-30 Night#0 21:50-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"}},
        {"the 25-hour night with a 04:00 punch, at 04:30",
         k25HourDay,
         night,
         1,
         {{0, "21:50"}, {1, "04:00"}},
         0,
         0,
         {1, "04:30"},
         {"10-26 Night#0 21:50-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""}},
        {"the 25-hour night with a 04:00 punch, once due",
         k25HourDay,
         night,
         1,
         {{0, "21:50"}, {1, "04:00"}},
         0,
         0,
         {1, "08:01"},
         {"10-26 Night#0 21:50-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"}},
        {"seconds kept: at 23:59:30 the sign-out window is still open",
         kMonday,
         W(),
         1,
         {{0, "09:00"}},
         0,
         0,
         {0, "23:59:30"},
         {"03-04 W#0 09:00-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""},
         1},
        {"seconds kept: a 23:59:45 check-out counts",
         kMonday,
         W(),
         1,
         {{0, "09:00"}, {0, "23:59:45"}},
         0,
         0,
         {0, "23:59:50"},
         {"03-04 W#0 09:00-23:59 L0 E0 O299 A0"},
         0,
         0,
         {"8.00"},
         1},
        {"seconds kept: due once the last minute has passed",
         kMonday,
         W(),
         1,
         {{0, "09:00"}},
         0,
         0,
         {1, "00:00"},
         {"03-04 W#0 09:00-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"},
         1},
        {"seconds rounded up: at 23:59:30 the window has closed",
         kMonday,
         W(),
         1,
         {{0, "09:00"}},
         0,
         0,
         {0, "23:59:30"},
         {"03-04 W#0 09:00-0 L0 E0 O0 A8"},
         1,
         8,
         {"0.00"},
         0},
        {"seconds kept: a night's window open through 08:00:59",
         kMonday,
         night,
         1,
         {{0, "21:50"}},
         0,
         0,
         {1, "08:00:30"},
         {"03-04 Night#0 21:50-0 L0 E0 O0 A0 P"},
         0,
         0,
         {""},
         1},
    };
}

// A text that does not parse gives an invalid QTime, whose hour and minute read -1, so table times
// must be written exactly in one of the two formats.
QTime TimeOf(const char* text)
{
    return QTime::fromString(QLatin1String(text), strlen(text) > 5 ? "hh:mm:ss" : "hh:mm");
}

// The rendered rows, " P" after a pending one.
QStringList Rendered(const std::vector<AttendanceDayResult>& rows)
{
    // Render gives one text per row in the same order, which lets the loop below match texts to
    // rows by index.
    QStringList out = EngineFixture::Render(rows);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].pending) out[int(i)] += " P";
    return out;
}

// The round hours of the report rows, as Time Card, Time Card List, Daily Total and Monthly
// Summary print them; and the sum of those that are figures, the total the reports print.
QStringList RoundHours(EngineFixture& f, std::vector<AttendanceDayResult> results, double& total)
{
    // The real report page does the work, so the figures compared are those of the reports' own
    // code and not a second calculation here.
    AttendanceReport page;
    // The page gets the fixture's own definitions and items, so that it reads the rows with the
    // same periods the calculation used.
    page.SetPeriodCache(f.definitions);
    page.SetProcessItems(f.items);
    // Sorts the function's own copy, taken by value, so the caller's results keep the order the
    // calculation gave them. The reports' own comparison puts the days in the order in which
    // DueCase::round is written.
    std::sort(results.begin(), results.end(), AttendanceReport::LessDayResultByDate);
    std::vector<ReportDayRow> rows;
    // Brings the slots of a day together in one row, which is why two day results of a split day
    // give a single text.
    page.MergeDayResults(results, rows);
    // Has to come before formatting: leave takes hours from the rows, as leaveOnASlotNotYetDue
    // checks with its "0.00".
    page.DistributeLeaveHours(rows);
    QStringList out;
    total = 0;
    for (const ReportDayRow& row : rows) {
        out << page.FormatRoundHours(row);
        // The empty text of a pending row converts to 0, so it adds nothing. The sum is made of
        // the printed two-decimal figures, as a reader adding up the column would get it.
        total += out.back().toDouble();
    }
    return out;
}

// Runs a case; a text of what differs, empty when nothing does.
QString Check(const DueCase& c)
{
    // A fresh fixture for each case, so that schedules, punches and statistics do not carry over
    // from the one before.
    EngineFixture f;
    Toleron::AttendanceConfig config;
    config.RoundRule = c.roundRule;
    // The configuration sits in a process-wide singleton, not in the fixture, so it is set for
    // each case before the calculation and put back at the end.
    Toleron::QSystem::GetInstance()->SetATTConfig(config);
    const QTime now = TimeOf(c.now.time);
    // The clock must stand at the case's moment before Details runs, since pending or absent is
    // decided against it.
    f.clock.Set(At(c.first.addDays(c.now.dayOffset), now.hour(), now.minute(), now.second()));
    // The schedule refers to the period by this id, so the definition comes first.
    const int64_t id = f.Define(c.period);
    f.Schedule(c.first, c.first.addDays(c.scheduledDays - 1), {id});
    f.Punches(c.first, c.punches);
    // Returns the day results and also leaves the totals of the same range in f.statistics, which
    // the checks below compare with the rows.
    const std::vector<AttendanceDayResult> results =
        f.Details(c.first.addDays(c.queryFrom), c.first.addDays(c.queryTo));
    // Differences are collected and not returned at the first one, so a failing case shows rows,
    // statistics and round hours together.
    QStringList differ;
    const QStringList rows = Rendered(results);
    if (rows != c.expected) differ << "rows: " + rows.join(" | ") + "\n  want: " + c.expected.join(" | ");
    // Exact comparison of doubles works here because the expected absences are whole hours, such
    // as 4 or 8.
    if (f.statistics.absenceCount != c.absenceCount || f.statistics.absenceHours != c.absenceHours)
        differ << QStringLiteral("statistics absence %1/%2, want %3/%4")
                      .arg(f.statistics.absenceCount)
                      .arg(f.statistics.absenceHours)
                      .arg(c.absenceCount)
                      .arg(c.absenceHours);
    // Filled by RoundHours, which resets it first. The last check below reads it, so that call has
    // to stay ahead of the check.
    double total = 0;
    const QStringList round = RoundHours(f, results, total);
    if (round != c.round) differ << "round hours: " + round.join(" | ") + "\n  want: " + c.round.join(" | ");
    // All reports of the range agree: the day rows' round hours add up to the statistics' (Total
    // Time Card, Time Summary, Daily Attendance).
    if (QString::number(total, 'f', 2) != QString::number(f.statistics.actualHours, 'f', 2))
        differ << QStringLiteral("round hours add up to %1, the statistics give %2")
                      .arg(total, 0, 'f', 2)
                      .arg(f.statistics.actualHours, 0, 'f', 2);
    // Back to the default configuration, so that roundRule 1 does not reach leaveOnASlotNotYetDue,
    // which sets none. There is no earlier return in this function that would skip this.
    Toleron::QSystem::GetInstance()->SetATTConfig(Toleron::AttendanceConfig());
    return differ.isEmpty() ? QString() : QString(c.name) + ":\n  " + differ.join("\n  ");
}

// Runs the whole table before failing, so that one run shows every case that differs. The details
// go to the log and the test's own message gives only the count.
void RunTable(const std::vector<DueCase>& cases)
{
    QStringList failures;
    for (const DueCase& c : cases) {
        const QString failure = Check(c);
        if (!failure.isEmpty()) failures << failure;
    }
    if (!failures.isEmpty()) qWarning().noquote() << failures.join("\n");
    // QVERIFY2 returns from this function only, not from the test slot that called it. That is
    // enough as long as RunTable is the last thing a slot does.
    QVERIFY2(failures.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 cases differ").arg(failures.size()).arg(cases.size())));
}

}  // namespace

class TestEngineDue : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the first test function, so the zone is in place before any case
    // converts a local time.
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read TZ again; setting the variable alone need not change a zone it
        // has already loaded.
        tzset();
    }

    void judgedAtTheClocksMoment() { RunTable(NoPunchYetCases()); }
    void aPunchOutsideItsWindowIsNotYetMissing() { RunTable(OutsideTheWindowCases()); }

    // Leave on a slot not yet due shows on its row and comes off neither absence nor the hours
    // worked on other days; once due, it comes off the slot's absence.
    void leaveOnASlotNotYetDue()
    {
        // Both moments are on the second day, one on each side of the end of its sign-out window.
        // Everything but the pending mark and the round hours must come out the same.
        for (const char* time : {"10:00", "21:00"}) {
            EngineFixture f;
            const int64_t id = f.Define(DayPeriod());
            f.Schedule(kMonday, kMonday.addDays(1), {id});
            // The first day is fully worked, which gives 8 hours from which the leave of the
            // second day could wrongly be taken.
            f.Punches(kMonday, {{0, "08:30"}, {0, "17:30"}});
            // Leave for all 8 hours of the slot, so that once due nothing is left as absence.
            StoreLeave(f, kMonday.addDays(1), id, 8);
            const QTime at = QTime::fromString(time, "hh:mm");
            f.clock.Set(At(kMonday.addDays(1), at.hour(), at.minute()));
            const std::vector<AttendanceDayResult> rows = f.Details(kMonday, kMonday.addDays(1));
            // Uses Render and not Rendered, so the text has no " P" and one expectation fits both
            // moments. It also makes sure there are two rows before rows[1] is read, as QCOMPARE
            // returns on a difference.
            QCOMPARE(EngineFixture::Render(rows),
                     (QStringList{"03-04 Day#0 08:30-17:30 L0 E0 O0 A0", "03-05 Day#0 0-0 L0 E0 O0 A0"}));
            // The leave marks the row as handled at both moments, also while the slot is pending.
            QVERIFY(rows[1].handled);
            const bool due = QByteArray(time) == "21:00";  // the sign-out window closes at 20:30
            QCOMPARE(rows[1].pending, !due);
            // Only the first day's hours: had the leave been set against work, this would be 0.
            QCOMPARE(f.statistics.actualHours, 8.0);
            QCOMPARE(f.statistics.absenceHours, 0.0);
            QCOMPARE(f.statistics.absenceCount, 0u);
            // Leave counts in full from the start, even at 10:00 while its slot is still pending.
            QCOMPARE(f.statistics.leaveHours, 8.0);
            // The reports: the pending day's round hours stay empty; once due, the leave takes them.
            double total = 0;
            // The parentheses around the list keep the commas inside the braces from splitting the
            // macro's arguments.
            QCOMPARE(RoundHours(f, rows, total), (QStringList{"8.00", due ? "0.00" : ""}));
            QCOMPARE(total, 8.0);
        }
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so the moc output has to
// be included here, after the class.
QTEST_MAIN(TestEngineDue)
#include "tst_enginedue.moc"
