// AttendanceCalculator: statistics.
#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "AttendanceCalculator.h"
#include "CalcAttendanceDate.h"
#include "Toleron/QSystem.h"

namespace Horalux {

namespace {
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kHourMs = 3600000.0;
// Hours credited for a temporary day without periods; through daysOffHours they also enter the
// standard hours.
constexpr double kDaysOffHours = 8.0;
constexpr double kRestDayHours = 24.0;
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Rounds to two decimals with halves going away from zero; 20 minutes as hours, 0.3333, becomes
// 0.33.
double Round2(double v)
{
    return std::round(v * 100.0) / 100.0;
}
}  // namespace

// Gives each calculated person one row before anything is counted, so people without punches
// appear as well. Counting skips anyone without a row here.
void AttendanceCalculator::InitStatistics()
{
    m_statistics.clear();
    m_statisticsIndex.clear();
    m_statistics.reserve(m_calc->PersonIds().size());
    for (uint32_t personId : m_calc->PersonIds()) {
        // An id listed twice would otherwise get a second row that nothing is ever counted into.
        if (m_statisticsIndex.count(personId)) continue;
        const CalculationCache::PersonInfo& person = m_cache.Person(personId);
        AttendanceStatistics row;
        row.departmentPath = m_cache.DepartmentPath(personId);
        row.personId = personId;
        row.personNumber = person.number;
        row.personName = person.name;
        // The size is read before the row is added, which makes it the position the row is about
        // to take.
        m_statisticsIndex.emplace(personId, m_statistics.size());
        m_statistics.push_back(std::move(row));
    }
}

// The pointer leads into m_statistics, so it must not be kept across anything that adds or sorts
// rows. An unknown person gives null, which callers treat as nothing to count.
AttendanceStatistics* AttendanceCalculator::FindStatistics(uint32_t personId)
{
    auto it = m_statisticsIndex.find(personId);
    return it == m_statisticsIndex.end() ? nullptr : &m_statistics[it->second];
}

// Runs in fixed stages: reset, count the punch rows, add scheduled days without rows, derive the
// final hours, then sort. FinishStatistics relies on all counting being done. GetStatistics later
// reads the absent slots collected here, so they are cleared at the start of a build and not at
// its end.
void AttendanceCalculator::BuildStatistics(const QString& beginText, const QString& endText,
                                           const std::vector<ProcessItem>* items)
{
    if (DropResultsOnReadFailure()) return;
    ReplaceProcessItems(items);
    const Toleron::AttendanceConfig config = Toleron::QSystem::GetInstance()->GetATTConfig();
    const CalcAttendanceDate::RowShape shape = m_calc->PairRowShape();
    m_secondsKept = shape.roundRule != 0;
    m_slotCounts = true;
    m_lateEarly = true;
    m_absentSlots.clear();
    m_pendingMinutes.clear();
    InitStatistics();
    const int holidays = CountHolidayDays(beginText, endText);
    // The holiday count depends on the range alone and is therefore the same for every person.
    for (AttendanceStatistics& row : m_statistics) row.holidayDays = holidays;
    const PairRowStore& stored = m_calc->PairRows();
    PunchPairRow row;
    for (size_t at = 0; at < stored.Size(); ++at) {
        stored.Fill(at, row);
        CalcAttendanceDate::ShapePairRow(row, shape);
        // Both flags are raised again for each row, so a value left by one row cannot carry over
        // to the next.
        m_slotCounts = true;
        m_lateEarly = true;
        // Fixed rows leave before the range test because their counting day depends on the slot;
        // AccumulateFixedRow tests it there.
        if (!row.freeAttendance) {
            AccumulateFixedRow(row, config);
            continue;
        }
        if (!InRange(row.day)) continue;
        bool lateRemoved = false;
        SplitFreePunch(row, lateRemoved);
        // The correction comes before the go-out test, so a go-out with one end missing can be
        // completed from its item and still count as a break.
        ApplyCorrectionTimes(row, FindProcessItem(row));
        if (row.IsGoOutRow()) {
            AttendanceStatistics* stat = FindStatistics(row.personId);
            if (stat && row.goOut && row.comeBack) {
                // A break needs both ends: 10:00 to 10:45 adds one break and 0.75 hours. A span of
                // no length is not counted.
                const double hours = std::fabs(double(row.comeBack - row.goOut)) / kHourMs;
                if (hours > kEpsilon) {
                    ++stat->breakCount;
                    stat->breakHours += hours;
                }
            }
            continue;
        }
        AccumulateFreeDay(row, lateRemoved);
    }
    AddAbsentDaysToStatisticsForRange();
    for (auto& entry : m_absentSlots) entry.second.shrink_to_fit();  // kept to the next build
    // Must run exactly once per build, since it takes the deductions off the rows in place.
    FinishStatistics();
    std::stable_sort(m_statistics.begin(), m_statistics.end(), LessStatistics);
    // Sorting moved the rows, so the positions recorded by InitStatistics no longer hold and
    // FindStatistics would return other people's rows without this rebuild.
    m_statisticsIndex.clear();
    for (size_t i = 0; i < m_statistics.size(); ++i) m_statisticsIndex.emplace(m_statistics[i].personId, i);
    DropResultsOnReadFailure();  // a read of the build failed
}

// Counts the absence and also records the slot with its hours, so that GetStatistics can later
// take leave off exactly this slot.
void AttendanceCalculator::CountAbsentSlot(uint32_t personId, int32_t dayNumber, PeriodId periodId,
                                           SlotIndex slotIndex, double hours)
{
    AttendanceStatistics* stat = FindStatistics(personId);
    if (!stat) return;
    ++stat->absenceCount;
    stat->absenceHours += hours;
    NoteSlot(personId, dayNumber, periodId, slotIndex, hours, false);
}

// Records a slot that is not yet due, with no hours and no absence counted. GetStatistics uses the
// mark to leave the hours alone when leave is entered on it.
void AttendanceCalculator::NotePendingSlot(uint32_t personId, int32_t dayNumber, PeriodId periodId,
                                           SlotIndex slotIndex)
{
    NoteSlot(personId, dayNumber, periodId, slotIndex, 0.0, true);
}

void AttendanceCalculator::NoteSlot(uint32_t personId, int32_t dayNumber, PeriodId periodId,
                                    SlotIndex slotIndex, double hours, bool pending)
{
    // A period id that does not fit 32 bits is stored as 0 together with fits = false, so it is
    // not mistaken for the real period 0. The braces below fill AbsentSlot by position and must
    // follow its field order.
    const bool fits = periodId >= 0 && periodId <= PeriodId(UINT32_MAX);
    m_absentSlots[personId].push_back(
        {hours, fits ? uint32_t(periodId) : 0u, slotIndex, dayNumber, pending, fits});
}

void AttendanceCalculator::AccumulateFixedRow(PunchPairRow& row, const Toleron::AttendanceConfig& config)
{
    // AddLate writes this only for a late row, so without the reset an earlier row's minutes would
    // remain.
    m_lastLateMinutes = 0;
    ApplyCorrectionTimes(row, FindProcessItem(row));
    AttendanceStatistics* stat = FindStatistics(row.personId);
    if (!stat) return;
    if (row.IsGoOutRow()) {
        if (row.goOut && row.comeBack) {
            const double hours = std::fabs(double(row.comeBack - row.goOut)) / kHourMs;
            if (hours > kEpsilon) {
                ++stat->breakCount;
                stat->breakHours += hours;
            }
        }
        return;
    }
    const CalcPeriodSlot* found = m_calc->FindSlot(row.periodId, row.slotIndex);
    // A slot that is not found is replaced by a default one, so the code below can read its fields
    // without a null test.
    const CalcPeriodSlot slot = found ? *found : CalcPeriodSlot();
    const std::vector<CalcPeriodSlot>& slotList = m_calc->PeriodSlots(row.periodId);
    const bool lastSlot = row.slotIndex == int32_t(slotList.size()) - 1;
    const bool beginsNextDay = AbsenceDeadline::BeginsNextDay(slotList, size_t(row.slotIndex));
    // Two day numbers are kept: scheduleDay is where the slot was planned and serves the deadline,
    // while dayNumber is where it counts. An overDay slot planned on day 10 counts on day 11 and
    // is tested against the range there.
    const int32_t scheduleDay = m_calc->Clock().DayNumber(row.day);
    int32_t dayNumber = scheduleDay;
    if (slot.overDay) {
        ++dayNumber;
        if (!ShiftedInRange(dayNumber)) return;
    } else if (!InRange(row.day)) {
        return;
    }
    if (row.checkIn && row.checkOut) {
        // An out that is not later than the in is taken as the next day's: in at 22:00 and out at
        // 06:00 is 30 - 22 = 8 hours.
        const int64_t out = row.checkOut <= row.checkIn ? row.checkOut + LocalDayClock::kDayMs : row.checkOut;
        stat->presenceHours += double(out - row.checkIn) / kHourMs;
    }
    // The verdict is formed once, and the helpers below each book their own part of the same
    // outcome, so late, early, absence and overtime cannot disagree.
    const SlotJudge::Outcome o =
        SlotJudge::Judge(slot, row.periodId, row.checkIn, row.checkOut, row.crossMidnight, lastSlot,
                         SlotJudge::Purpose::Statistics, Deadline().IsOpen(scheduleDay, slot, beginsNextDay));
    AddLate(*stat, o);
    AddEarly(*stat, o);
    if (o.absent) CountAbsentSlot(row.personId, dayNumber, row.periodId, row.slotIndex, slot.hours);
    // Late and early minutes of a pending slot stay in the displayed totals but are also summed
    // here, so that FinishStatistics does not take them off the actual hours. The clamp keeps a
    // negative value from wrapping when it is made unsigned.
    if (o.pending) {
        NotePendingSlot(row.personId, dayNumber, row.periodId, row.slotIndex);
        PendingMinutes& pending = m_pendingMinutes[row.personId];
        pending.late += uint32_t(std::max<int64_t>(o.lateMinutes, 0));
        pending.early += uint32_t(std::max<int64_t>(o.earlyMinutes, 0));
    }
    AddOvertime(*stat, row, dayNumber, o, config);
    AddActualHours(*stat, slot, o);
}

void AttendanceCalculator::AddLate(AttendanceStatistics& stat, const SlotJudge::Outcome& o)
{
    // Zero or negative minutes mean not late; letting them through would raise the count and wrap
    // in the unsigned sum.
    if (o.lateMinutes <= 0) return;
    ++stat.lateCount;
    stat.lateMinutes += uint32_t(o.lateMinutes);
    m_lastLateMinutes = o.lateMinutes;
}

void AttendanceCalculator::AddEarly(AttendanceStatistics& stat, const SlotJudge::Outcome& o)
{
    if (o.earlyMinutes <= 0) return;
    ++stat.earlyCount;
    stat.earlyMinutes += uint32_t(o.earlyMinutes);
}

void AttendanceCalculator::AddOvertime(AttendanceStatistics& stat, const PunchPairRow& row, int32_t dayNumber,
                                       const SlotJudge::Outcome& o, const Toleron::AttendanceConfig& config)
{
    // Classification may leave nothing of the minutes, so the count goes up only after its result
    // has been tested.
    if (!o.overtimeRuns) return;
    const OvertimeResult ot =
        ClassifyOvertime(row.personId, dayNumber, row.checkIn, row.checkOut, o.overtimeMinutes, config);
    if (ot.minutes <= 0) return;
    ++stat.overtimeCount;
    stat.overtimeMinutes += uint32_t(ot.minutes);
}

void AttendanceCalculator::AddActualHours(AttendanceStatistics& stat, const CalcPeriodSlot& slot,
                                          const SlotJudge::Outcome& o)
{
    // The slot's full hours are credited even when the person was late or left early;
    // FinishStatistics takes those minutes off. A 4-hour slot with 15 late minutes adds 4 here and
    // ends as 3.75.
    if (o.countsActual) stat.actualHours += slot.hours;
}

// Books a free attendance day as a whole, with slot index 0 and the rule's hours. JudgeFreeDay
// gives the verdict, and its pending and unjudged absent cases leave early, before overtime and
// presence are added.
void AttendanceCalculator::AccumulateFreeDay(const PunchPairRow& row, bool lateRemoved)
{
    AttendanceStatistics* stat = FindStatistics(row.personId);
    if (!stat) return;
    const CalcPeriodRule* found = m_calc->FindRule(row.periodId);
    const CalcPeriodRule rule = found ? *found : CalcPeriodRule();
    const FreeVerdict v = JudgeFreeDay(row, lateRemoved);
    const int32_t dayNumber = m_calc->Clock().DayNumber(row.day);
    if (v.pending) {  // nothing of the day counts before it is due
        NotePendingSlot(row.personId, dayNumber, row.periodId, 0);
        return;
    }
    if (v.absent && !v.judged) {  // late beyond the final punch-in: nothing else counts
        CountAbsentSlot(row.personId, dayNumber, row.periodId, 0, rule.hours);
        return;
    }
    // An absent day that was judged adds absence in place of actual hours, yet its overtime and
    // presence are still counted below.
    if (v.absent)
        CountAbsentSlot(row.personId, dayNumber, row.periodId, 0, rule.hours);
    else
        stat->actualHours += rule.hours;
    if (rule.overtimeCounted) {
        ++stat->overtimeCount;
        stat->overtimeMinutes += uint32_t(MinutesOverHours(row.checkIn, row.checkOut, rule.overtimeAfter));
    }
    if (row.checkIn && row.checkOut)
        stat->presenceHours += std::fabs(double(row.checkOut - row.checkIn)) / kHourMs;
}

void AttendanceCalculator::AddAbsentDaysToStatisticsForRange()
{
    ForEachRangeDay([this](uint32_t personId, const CalculationCache::ScheduledDay& day) {
        AddAbsentDaysToStatistics(personId, day);
    });
}

// Covers what the punch rows cannot show: days off, rest days, and scheduled slots on days without
// any row.
void AttendanceCalculator::AddAbsentDaysToStatistics(uint32_t personId,
                                                     const CalculationCache::ScheduledDay& day)
{
    AttendanceStatistics* stat = FindStatistics(personId);
    if (!stat) return;
    const LocalDayClock& clock = m_calc->Clock();
    const int32_t first = clock.DayNumber(m_rangeStart);
    const int32_t last = clock.DayNumber(m_rangeEnd);
    // Days off and rest days need the day itself inside the range. The scheduled slots are not
    // held to this test, since they are booked on slot.countsOn, which can differ from the day
    // they were planned for.
    const bool inRange = day.dayNumber >= first && day.dayNumber <= last;
    if (inRange && day.dayType == DayTemporary && day.periods.empty()) {
        ++stat->daysOffCount;
        stat->daysOffHours += kDaysOffHours;
    }
    // A day with any row is left out, because its slots have been counted from the punch rows and
    // would be counted twice.
    if (!day.periods.empty() && !m_calc->RowsOnDay(personId, day.dayNumber).any) {
        ForEachScheduledSlot(day, [&](const ScheduledSlot& slot) {
            // Leaves only this slot; the walk goes on with the day's other slots.
            if (slot.period->id == CalcAttendanceDate::RestPeriodId) return;
            // counted by the day it counts on
            if (slot.windowOpen)
                NotePendingSlot(personId, slot.countsOn, slot.period->id, slot.slotIndex);
            else
                CountAbsentSlot(personId, slot.countsOn, slot.period->id, slot.slotIndex, slot.hours);
        });
    }
    // A day counts once as a rest day however many of its periods have id 0. Rest hours are
    // reported on their own and do not enter the standard hours.
    if (inRange &&
        std::any_of(day.periods.begin(), day.periods.end(), [](const PeriodInfo* p) { return p->id == 0; })) {
        ++stat->restDayCount;
        stat->restDayHours += kRestDayHours;
    }
}

// Holiday days inside the range, from the placements of the year before the begin to the end's
// year, fixed-date holidays once.
int AttendanceCalculator::CountHolidayDays(const QString& beginText, const QString& endText)
{
    const QDateTime b = QDateTime::fromString(beginText, kDateTimeFormat);
    const QDateTime e = QDateTime::fromString(endText, kDateTimeFormat);
    if (!b.isValid() || !e.isValid() || !m_logic) return 0;
    const LocalDayClock& clock = m_calc->Clock();
    const int64_t bMs = b.toMSecsSinceEpoch();
    const int64_t eMs = e.toMSecsSinceEpoch();
    const int32_t bDay = clock.DayNumber(bMs);
    const int32_t eDay = clock.DayNumber(eMs);
    int total = 0;
    // The year before the begin is included so that a holiday starting in December and reaching
    // into January is found.
    for (const HolidayCalendar::Range& r :
         m_cache.Holidays().Placements(b.date().year() - 1, e.date().year())) {
        if (eMs < r.first || bMs > r.second) continue;
        const int32_t from = std::max(clock.DayNumber(r.first), bDay);
        // The day on which a placement ends is not part of it: one from day 100 to day 103 covers
        // 100 to 102, so 3 days, or 2 if the range begins on day 101.
        const int32_t to = std::min(clock.DayNumber(r.second) - 1, eDay);
        // The span can be empty, for instance when the range begins on the very day a holiday
        // ends, and then adds nothing.
        if (to >= from) total += to - from + 1;
    }
    return total;
}

void AttendanceCalculator::FinishStatistics()
{
    for (AttendanceStatistics& row : m_statistics) {
        // Has to be taken before the deductions below, because the standard hours hold the full
        // credit: 40 actual, 8 absent and no days off give 48, whatever is then deducted for
        // breaks or lateness.
        row.standardHours = row.actualHours + row.absenceHours + row.daysOffHours;
        if (m_deductBreak) row.actualHours = std::max(row.actualHours - row.breakHours, 0.0);
        const auto found = m_pendingMinutes.find(uint32_t(row.personId));
        const PendingMinutes pending = found == m_pendingMinutes.end() ? PendingMinutes() : found->second;
        // Early and late minutes are rounded separately, so 10 of each take off 0.17 twice, 0.34
        // hours in all, where 20 minutes of one kind take off 0.33. Minutes of pending slots are
        // excluded first.
        row.actualHours -= Round2((row.earlyMinutes - pending.early) / 60.0);
        row.actualHours -= Round2((row.lateMinutes - pending.late) / 60.0);
        // The floor is applied after both deductions, so the actual hours never end below zero.
        row.actualHours = std::max(row.actualHours, 0.0);
    }
}

// Leave dated inside the range only; on a slot counted absent it comes off that absence,
// otherwise off the actual hours.
void AttendanceCalculator::GetStatistics(std::vector<AttendanceStatistics>& out)
{
    // Expects one call after each build: leave is booked into m_statistics and m_absentSlots
    // themselves, and the rows are copied to out at the end.
    const LocalDayClock& clock = m_calc->Clock();
    const int32_t first = clock.DayNumber(m_rangeStart);
    const int32_t last = clock.DayNumber(m_rangeEnd);
    for (const ProcessItem& item : m_processItems) {
        if (item.Category < CategoryDayOff || item.Category > CategoryPaidLeave) continue;
        const QString date = item.HandleTime.left(10);
        const QDate day = LocalDayClock::DateOfText(date);
        if (!day.isValid() || LocalDayClock::DayOfDate(day) < first || LocalDayClock::DayOfDate(day) > last)
            continue;
        const uint32_t personId = static_cast<uint32_t>(item.PersonId);  // a 32-bit id, widened
        AttendanceStatistics* stat = FindStatistics(personId);
        if (!stat) continue;
        // Counted before the slot is looked up, so leave on a pending slot still shows as leave
        // although it changes no other hours.
        ++stat->leaveCount;
        stat->leaveHours += item.Hours;
        AbsentSlot* absent = nullptr;
        // A slot is the entry's when the entry names its day as the slot's rows write the day.
        const int32_t itemDay = LocalDayClock::DayOfDate(day);
        const auto personSlots = m_absentSlots.find(personId);
        // Ids are compared at full width, so an entry whose id was cut to 32 bits above does not
        // claim another person's slot.
        if (personSlots != m_absentSlots.end() && int64_t(personId) == item.PersonId &&
            clock.DateText(itemDay) == date) {
            for (AbsentSlot& a : personSlots->second) {
                // A slot whose hours were used up by earlier entries is passed over, while a
                // pending one is matched although it has no hours.
                if ((a.hours > 0 || a.pending) && a.dayNumber == itemDay && a.namedByAny &&
                    a.periodId == item.PeriodId && a.slotIndex == item.SlotIndex) {
                    absent = &a;
                    break;
                }
            }
        }
        if (absent && absent->pending) continue;  // the slot's hours count nowhere yet
        if (absent) {
            // No more than the slot's remaining absence is taken. Leave of 3 hours on a 4-hour
            // absence leaves 1 hour and the count unchanged; 4 hours or more clear it and lower
            // the count by one.
            const double taken = std::min(item.Hours, absent->hours);
            absent->hours -= taken;
            stat->absenceHours = std::max(stat->absenceHours - taken, 0.0);
            // The small tolerance treats a remainder left by floating-point subtraction as zero.
            if (absent->hours <= 1e-9 && stat->absenceCount > 0) --stat->absenceCount;
            continue;
        }
        const double periodHours = m_calc->GetPeriodHours(item.PeriodId);
        // The deduction is capped at the period's hours: 10 hours of leave on an 8-hour period
        // take off 8, and 4 hours take off 4.
        const double deducted = item.Hours - periodHours > kEpsilon ? periodHours : item.Hours;
        stat->actualHours = std::max(stat->actualHours - deducted, 0.0);
    }
    out = m_statistics;
}

}  // namespace Horalux
