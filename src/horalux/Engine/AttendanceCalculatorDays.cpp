// AttendanceCalculator: day results.
#include <QCoreApplication>

#include "AttendanceCalculator.h"
#include "CalcAttendanceDate.h"
#include "RowWords.h"
#include "Toleron/QSystem.h"

namespace Horalux {

namespace {
// Milliseconds after midnight. SplitFreePunch uses it as the dividing time when the period's rule
// sets no check-in limit from which to work one out.
constexpr int64_t kSplitFreeAt = 46800000;  // 13:00
}

// Fills only what identifies the row; times, absence, overtime and pending are left to the caller.
// The date comes from dayNumber and not from row.day, because a slot with overDay is reported on
// the day after its schedule day.
AttendanceDayResult AttendanceCalculator::NewResult(const PunchPairRow& row, int32_t dayNumber)
{
    AttendanceDayResult result;
    result.personId = row.personId;
    result.personNumber = row.PersonNumber();
    result.personName = row.PersonName();
    result.periodId = row.periodId;
    result.periodName = row.periodName;
    result.slotIndex = uint32_t(row.slotIndex);
    result.crossMidnight = row.crossMidnight;
    result.goOut = row.goOut;
    result.comeBack = row.comeBack;
    result.breakCounted = row.breakCounted;
    result.departmentPath = m_cache.DepartmentPath(row.personId);
    result.date = m_calc->Clock().DateText(dayNumber);
    return result;
}

// Turns each stored punch row into at most one day result, then adds rows for scheduled slots
// without punches. Free rows go through SplitFreePunch and EvaluateFreeDay, fixed rows through
// SlotJudge. In both paths the processing entry is applied last, so it acts on a result whose
// times, absence and overtime are already set.
void AttendanceCalculator::BuildDayResults(const std::vector<ProcessItem>* items)
{
    if (DropResultsOnReadFailure()) return;
    ReplaceProcessItems(items);
    const Toleron::AttendanceConfig config = Toleron::QSystem::GetInstance()->GetATTConfig();
    const LocalDayClock& clock = m_calc->Clock();
    const CalcAttendanceDate::RowShape shape = m_calc->PairRowShape();
    m_secondsKept = shape.roundRule != 0;
    // One deadline serves the whole loop, so every fixed row is held against the same moment and
    // two rows cannot disagree about what is already due.
    const AbsenceDeadline deadline = Deadline();
    m_slotCounts = true;
    m_lateEarly = true;
    const PairRowStore& stored = m_calc->PairRows();
    // A working copy, refilled on each pass. Shaping and SplitFreePunch change this copy only; the
    // stored rows stay as stage 1 left them.
    PunchPairRow row;
    for (size_t at = 0; at < stored.Size(); ++at) {
        stored.Fill(at, row);
        CalcAttendanceDate::ShapePairRow(row, shape);
        m_slotCounts = true;
        m_lateEarly = true;
        if (row.freeAttendance) {
            if (!InRange(row.day)) continue;
            bool lateRemoved = false;
            SplitFreePunch(row, lateRemoved);
            EvaluateFreeDay(row, lateRemoved, config);
            continue;
        }
        const CalcPeriodSlot* found = m_calc->FindSlot(row.periodId, row.slotIndex);
        const CalcPeriodSlot slot = found ? *found : CalcPeriodSlot();
        const std::vector<CalcPeriodSlot>& slotList = m_calc->PeriodSlots(row.periodId);
        const bool lastSlot = row.slotIndex == int32_t(slotList.size()) - 1;
        const bool beginsNextDay = AbsenceDeadline::BeginsNextDay(slotList, size_t(row.slotIndex));
        // Two day numbers are kept apart from here on: scheduleDay decides whether the sign-out
        // window is still open, dayNumber is the day the result is dated and its overtime
        // classified. They differ by one for a slot with overDay.
        const int32_t scheduleDay = clock.DayNumber(row.day);
        int32_t dayNumber = scheduleDay;
        // The range test must use the shifted day. With a range starting on 1 March, an overDay
        // row scheduled on the last day of February is dated 1 March, though its own day lies
        // before the range.
        if (slot.overDay) {
            ++dayNumber;
            if (!ShiftedInRange(dayNumber)) continue;
        } else if (!InRange(row.day)) {
            continue;
        }
        const ProcessItem* item = FindProcessItem(row);
        AttendanceDayResult result = NewResult(row, dayNumber);

        const int n = row.breakPunches.size();
        // Break punches are taken in pairs, out and back. Anything but exactly two is an
        // exception, and an unpaired last punch enters neither the total nor the list: three
        // punches give one pair and the exception. A row without break punches raises none.
        if (row.breakCounted && n >= 1) {
            result.breakException = n != 2;
            int64_t total = 0;
            for (int i = 0; i + 1 < n; i += 2) {
                total += row.breakPunches[i + 1] - row.breakPunches[i];
                result.breakPunches << row.breakPunches[i] << row.breakPunches[i + 1];
            }
            // The allowance is in minutes, the punches in milliseconds. With 60 minutes allowed,
            // 12:00 to 13:05 gives 3,900,000 against 3,600,000, an exception; exactly 60 minutes
            // is not.
            if (total > int64_t(slot.breakMinutes) * 60000) result.breakException = true;
        }

        const SlotJudge::Outcome o = SlotJudge::Judge(
            slot, row.periodId, row.checkIn, row.checkOut, row.crossMidnight, lastSlot,
            SlotJudge::Purpose::DayResult, deadline.IsOpen(scheduleDay, slot, beginsNextDay));
        // The times shown are those of the outcome, not of the row, and the overtime below is
        // classified from the same values.
        result.checkIn = RowTimeOfDay(o.checkIn);
        result.checkOut = RowTimeOfDay(o.checkOut);
        result.lateMinutes = RowMinutes(o.lateMinutes);
        result.earlyMinutes = RowMinutes(o.earlyMinutes);
        // Absence is all or nothing for a slot: its full hours or zero, never the missed part.
        result.absenceHours = o.absent ? slot.hours : 0.0;
        result.pending = o.pending;
        if (o.overtimeRuns) {
            const OvertimeResult ot = ClassifyOvertime(row.personId, dayNumber, result.checkIn,
                                                       result.checkOut, o.overtimeMinutes, config);
            result.overtimeMinutes = RowMinutes(ot.minutes);
            result.overtimeLevel = ot.level;
        }
        ApplyProcessItem(result, item);
        m_dayResults.Add(result);
    }
    // Slots without a punch have no stored row, so the loop above cannot report them.
    AddAbsentDaysForRange();
    // Cache reads made during the build can fail halfway. Testing again here keeps a partly filled
    // list from being shown as a full answer.
    DropResultsOnReadFailure();  // a read of the build failed
}

// Must run before JudgeFreeDay and EvaluateFreeDay, which expect separate check-in and check-out
// values and the lateRemoved flag. Zero means no punch. Times are milliseconds of the day, the
// rule's limits are seconds.
void AttendanceCalculator::SplitFreePunch(PunchPairRow& row, bool& lateRemoved) const
{
    const CalcPeriodRule* found = m_calc->FindRule(row.periodId);
    const CalcPeriodRule rule = found ? *found : CalcPeriodRule();
    const bool single = row.checkIn == row.checkOut || (row.checkIn != 0 && row.checkOut == 0);
    if (single) {
        // A lone punch is a check-in before the split and a check-out from it on. With a limit,
        // the split is the latest check-in plus half the working time: 09:00 (32400 s) and 8 hours
        // (28800 s) give 32,400,000 + 14,400,000 ms, which is 13:00.
        const int64_t split = rule.checkInLimited
                                  ? int64_t(rule.workSystemSeconds) * 1000 / 2 + rule.finalPunchIn * 1000
                                  : kSplitFreeAt;
        if (row.checkIn >= split) {
            row.checkOut = row.checkIn;
            row.checkIn = 0;
        } else {
            row.checkOut = 0;
        }
    }
    lateRemoved = false;
    // Runs after the split, so a lone punch already moved to check-out is not taken for a late
    // check-in. With a 09:00 limit, a lone punch at 10:00 stays a check-in, is removed here and
    // sets the flag.
    if (rule.checkInLimited && row.checkIn > rule.finalPunchIn * 1000) {
        row.checkIn = 0;
        lateRemoved = true;  // the removal is the lateness
    }
    // A check-out past the limit is dropped, not cut back to it. This also applies to a lone punch
    // that the split has just made a check-out.
    if (row.checkOut > int64_t(rule.finalPunchOut) * 1000) row.checkOut = 0;
}

// The free-day rules that the day results and the statistics share.
AttendanceCalculator::FreeVerdict AttendanceCalculator::JudgeFreeDay(const PunchPairRow& row,
                                                                     bool lateRemoved) const
{
    // The order of the tests matters. Lateness comes first, so a late day is absent even while its
    // window is open; then days without must-check-out end with nothing to judge; only then is the
    // length of the day looked at.
    const CalcPeriodRule* found = m_calc->FindRule(row.periodId);
    const CalcPeriodRule rule = found ? *found : CalcPeriodRule();
    FreeVerdict v;
    const int64_t inMinuteSeconds = row.checkIn / 60000 * 60;
    if (rule.checkInLimited && (lateRemoved || inMinuteSeconds > rule.finalPunchIn)) {
        v.absent = true;
        return v;
    }
    if (!rule.mustCheckOut) return v;
    // The check-out is the last punch so far: while the day's window is open, one that does not
    // yet make the day long enough (or none) is not the day's check-out yet.
    const bool shorter = IsShorterThan(row.checkIn, row.checkOut, rule.workSystemSeconds);
    // For an 8-hour day with punches at 09:00 and 12:00, this gives pending while the window is
    // open and absence once it has closed. A day already long enough is judged at once.
    if (shorter && Deadline().IsOpen(m_calc->Clock().DayNumber(row.day), rule)) {
        v.pending = true;
        return v;
    }
    v.judged = true;
    v.absent = shorter;
    return v;
}

// Expects a row that SplitFreePunch has already changed, with the flag it returned. A free day is
// always dated on its own day.
void AttendanceCalculator::EvaluateFreeDay(const PunchPairRow& row, bool lateRemoved,
                                           const Toleron::AttendanceConfig& config)
{
    const ProcessItem* item = FindProcessItem(row);
    const int32_t dayNumber = m_calc->Clock().DayNumber(row.day);
    AttendanceDayResult result = NewResult(row, dayNumber);
    result.checkIn = row.checkIn;
    result.checkOut = row.checkOut;
    const CalcPeriodRule* found = m_calc->FindRule(row.periodId);
    const CalcPeriodRule rule = found ? *found : CalcPeriodRule();
    const FreeVerdict v = JudgeFreeDay(row, lateRemoved);
    if (v.absent) result.absenceHours = rule.hours;
    result.pending = v.pending;
    // Overtime needs the judged branch, so a late, pending or not must-check-out day gets none.
    if (v.judged && rule.overtimeCounted) {
        const int64_t minutes = MinutesOverHours(row.checkIn, row.checkOut, rule.overtimeAfter);
        const OvertimeResult ot =
            ClassifyOvertime(row.personId, dayNumber, row.checkIn, row.checkOut, minutes, config);
        result.overtimeMinutes = RowMinutes(ot.minutes);
        result.overtimeLevel = ot.level;
    }
    ApplyProcessItem(result, item);
    m_dayResults.Add(result);
}

// Walks whole months, so days outside the range are visited too; ForEachScheduledSlot filters them
// by the day they count on. Nothing is visited without a host, without a start or when the range
// ends before it begins.
void AttendanceCalculator::ForEachRangeDay(const ScheduledDayVisitor& visit)
{
    const int n = CalcAttendanceDate::MonthsBetween(m_rangeStart, m_rangeEnd);
    if (n < 0 || m_rangeStart == 0 || !m_logic) return;
    const LocalDayClock& clock = m_calc->Clock();
    const QDate start = LocalDayClock::DateOf(clock.DayNumber(m_rangeStart));
    const int32_t eve = clock.DayNumber(m_rangeStart) - 1;
    // The walked months hold the day before the range unless it lies in the month before.
    const bool eveWalked = LocalDayClock::DateOf(eve).month() == start.month();
    for (uint32_t personId : eveWalked ? std::vector<uint32_t>() : m_calc->PersonIds()) {
        if (const CalculationCache::ScheduledDay* day = m_cache.Day(personId, eve)) visit(personId, *day);
    }
    int year = start.year();
    int month = start.month();
    // The bound is inclusive: n is 0 within one month, and a range from November to January has n
    // = 2 and rolls over the year once.
    for (int i = 0; i <= n; ++i) {
        for (uint32_t personId : m_calc->PersonIds()) {
            for (const CalculationCache::ScheduledDay& day : m_cache.MonthDays(personId, year, month))
                visit(personId, day);
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

// The visitor gets a reference to one object that is overwritten for the next slot, so it must
// copy what it wants to keep. Slots counting outside the range are skipped here, and callers need
// no range test of their own.
void AttendanceCalculator::ForEachScheduledSlot(const CalculationCache::ScheduledDay& day,
                                                const ScheduledSlotVisitor& visit) const
{
    const LocalDayClock& clock = m_calc->Clock();
    const int32_t first = clock.DayNumber(m_rangeStart);
    const int32_t last = clock.DayNumber(m_rangeEnd);
    const AbsenceDeadline deadline = Deadline();
    for (const PeriodInfo* period : day.periods) {
        ScheduledSlot slot;
        slot.period = period;
        const bool rest = period->id == CalcAttendanceDate::RestPeriodId;  // never absent, never waits
        if (period->type != FixAtten) {
            slot.countsOn = day.dayNumber;
            if (slot.countsOn < first || slot.countsOn > last) continue;
            const CalcPeriodRule* rule = m_calc->FindRule(period->id);
            // Without a calculation rule for the period, the hours come from the period's own
            // definition.
            slot.hours = rule ? rule->hours : period->freeInfo.workingHours;
            slot.windowOpen = !rest && deadline.IsOpen(day.dayNumber, rule ? *rule : CalcPeriodRule());
            slot.begun = deadline.HasBegun(day.dayNumber);
            visit(slot);
            continue;
        }
        // The shift moves only the day counted on. The deadline calls below still take the
        // schedule day, from which the slot's times run. A SecondDay period scheduled on the
        // range's last day therefore falls out.
        slot.countsOn = day.dayNumber + (period->overDay == SecondDay ? 1 : 0);
        if (slot.countsOn < first || slot.countsOn > last) continue;
        const std::vector<CalcPeriodSlot>& slotList = m_calc->PeriodSlots(period->id);
        slot.crossMidnight = CalcAttendanceDate::HasOvernightSlot(slotList);
        for (size_t k = 0; k < slotList.size(); ++k) {
            slot.slotIndex = SlotIndex(k);
            slot.hours = slotList[k].hours;
            slot.windowOpen = !rest && deadline.IsOpen(day.dayNumber, slotList[k],
                                                       AbsenceDeadline::BeginsNextDay(slotList, k));
            slot.begun = deadline.HasBegun(day.dayNumber, slotList, k);
            visit(slot);
        }
    }
}

void AttendanceCalculator::AddAbsentDaysForRange()
{
    // Set before the walk because AbsentPeriodName hands out a reference to it for each rest row.
    m_resetPeriodName = QCoreApplication::translate("Horalux::AttendanceCalculator", "Reset Period");
    ForEachRangeDay([this](uint32_t personId, const CalculationCache::ScheduledDay& day) {
        AddAbsentDay(personId, day);
    });
}

// A slot not yet due is shown, pending and without absence, once it has begun or when an entry
// (leave, a trip) already handles it; a slot that has not begun and is not handled has no row yet.
void AttendanceCalculator::AddAbsentDay(uint32_t personId, const CalculationCache::ScheduledDay& day)
{
    const LocalDayClock& clock = m_calc->Clock();
    ForEachScheduledSlot(day, [&](const ScheduledSlot& slot) {
        // The test is by person and day, not by period or slot: one matching punch row keeps out
        // the absences of every slot counted on that day.
        if (HasPunchRowOnDay(slot.countsOn, personId, day.dayNumber)) return;
        const CalculationCache::PersonInfo& person = m_cache.Person(personId);
        AttendanceDayResult result;
        result.personId = personId;
        result.personNumber = person.number;
        result.personName = person.name;
        result.departmentPath = m_cache.DepartmentPath(personId);
        result.date = clock.DateText(slot.countsOn);
        result.periodId = RowPeriodId(slot.period->id);
        result.periodName = AbsentPeriodName(*slot.period);
        result.slotIndex = uint32_t(slot.slotIndex);
        result.absenceHours = slot.windowOpen ? 0.0 : slot.hours;
        result.pending = slot.windowOpen;
        result.crossMidnight = slot.crossMidnight;
        // Has to come before the next test, which reads result.handled to keep a row for a slot
        // that has not begun but is covered by an entry.
        MarkHandled(result);
        if (slot.windowOpen && !slot.begun && !result.handled) return;
        m_dayResults.Add(result);
    });
}

// The rest period's rows are named "Reset Period"; the others share the job's period names.
const QString& AttendanceCalculator::AbsentPeriodName(const PeriodInfo& period)
{
    return period.id == 0 ? m_resetPeriodName : m_calc->PeriodName(period);
}

bool AttendanceCalculator::HasPunchRowOnDay(int32_t dayNumber, uint32_t personId, int32_t scheduleDay) const
{
    // Plain rows count on their own day; overDay rows are filed under the schedule day but count
    // on the next. For a slot scheduled on the 5th and counted on the 6th, this looks at the plain
    // rows of the 6th, then at the overDay rows of the 5th.
    if (m_calc->RowsOnDay(personId, dayNumber).plain) return true;
    return dayNumber == scheduleDay + 1 && m_calc->RowsOnDay(personId, scheduleDay).overDay;
}

}  // namespace Horalux
