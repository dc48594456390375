// DayEvaluator: free-attendance periods and the first-in/last-out rows of fixed periods.
#include <algorithm>

#include "AttendanceRecords.h"
#include "DayEvaluator.h"
#include "DayEvaluatorSteps.h"
#include "RowWords.h"

namespace Horalux {

using namespace EvalSteps;

namespace {
struct FirstAndLast {
    int64_t first = 0;
    int64_t last = 0;  // 0 with a single punch
};

// The list must not be empty, as the iterators are dereferenced, but it may be in any order. Two
// punches at the same instant give that instant as both first and last.
FirstAndLast FindFirstAndLast(const std::vector<PunchWorkRecord>& punches)
{
    auto [lo, hi] = std::minmax_element(
        punches.begin(), punches.end(),
        [](const PunchWorkRecord& a, const PunchWorkRecord& b) { return a.time < b.time; });
    return {lo->time, punches.size() >= 2 ? hi->time : 0};
}

// Finds the time of day the punch record already carries, so that no clock is needed. The instant
// has to come from the same list; otherwise the result is 0.
int64_t MsOfDayOf(const std::vector<PunchWorkRecord>& punches, int64_t instant)
{
    for (const PunchWorkRecord& p : punches) {
        if (p.time == instant) return p.msOfDay;
    }
    return 0;
}
}  // namespace

// Uses no slots or windows: the earliest punch is the check-in and the latest the check-out,
// whatever their event codes, so go-outs count towards the span as well. The row is added without
// a duplicate test.
void DayEvaluator::EvaluateFree(const std::vector<PunchWorkRecord>& punches, std::vector<PunchPairRow>& rows,
                                PeriodId periodId, const QString& periodName)
{
    if (punches.empty()) return;
    QList<int64_t> goOuts, comeBacks;
    for (const PunchWorkRecord& p : punches) {
        if (p.eventCode != GoOut && p.eventCode != ComeBack) continue;
        QList<int64_t>& list = p.eventCode == GoOut ? goOuts : comeBacks;
        if (!list.contains(p.time)) list.push_back(p.time);
    }
    const FirstAndLast span = FindFirstAndLast(punches);
    const PunchWorkRecord& person = punches.front();
    PunchPairRow row;
    row.personId = person.personId;
    row.person = m_person;
    row.slotIndex = 0;
    row.periodName = periodName;
    row.checkIn = RowTimeOfDay(MsOfDayOf(punches, span.first));
    // Tests the instant, not the time of day, because 0 there marks a single punch.
    row.checkOut = span.last ? RowTimeOfDay(MsOfDayOf(punches, span.last)) : 0;
    row.periodId = RowPeriodId(periodId);
    // No schedule day is passed in for a free period, so the first listed punch supplies the day.
    row.day = person.time;
    row.freeAttendance = true;
    // PairPunches copies the row, so its fields, the free-attendance flag included, have to be set
    // before this call.
    if (!goOuts.isEmpty() || !comeBacks.isEmpty()) PairPunches(row, goOuts, comeBacks, rows);
    rows.push_back(row);
}

// First and last come from all the punches, the pairs only from those left after dropping repeats,
// so the two can differ. With a limit of 5 minutes, 08:00, 17:30 and 17:33 give a last-out of
// 17:33 but the pair (08:00, 17:30).
void DayEvaluator::EvaluateFreeFirstLast(const std::vector<PunchWorkRecord>& punches,
                                         std::vector<FirstLastPunchRow>& rows, PeriodId periodId,
                                         const QString& periodName)
{
    if (punches.empty()) return;
    const FirstAndLast span = FindFirstAndLast(punches);
    const PunchWorkRecord& person = punches.front();
    FirstLastPunchRow row;
    row.personId = person.personId;
    row.personNumber = PersonNumber();
    row.personName = PersonName();
    row.periodName = periodName;
    row.firstIn = MsOfDayOf(punches, span.first);
    row.lastOut = span.last ? MsOfDayOf(punches, span.last) : 0;
    QVector<int64_t> times;
    // Taken in list order without sorting, and DropRepeatedPunches needs ascending times, so the
    // punches have to arrive in time order.
    for (const PunchWorkRecord& p : punches) times.push_back(p.msOfDay);
    QVector<int64_t> taken;
    DropRepeatedPunches(times, taken);
    BuildPairs(taken, row.pairs);
    row.periodId = periodId;
    row.day = person.time;
    row.freeAttendance = true;
    rows.push_back(row);
}

// The candidates follow different rules for a period's only slot and for the first and second of
// two slots. The pairs are gathered separately from the punches in the slot's whole window, so a
// punch can shape the first-in or last-out without being in a pair.
void DayEvaluator::EvaluateFixedFirstLast(const std::vector<CalcPeriodSlot>& slotList,
                                          const std::vector<PunchWorkRecord>& punches,
                                          const QString& periodName, int64_t day, PeriodId periodId,
                                          const DayPlace& place, std::vector<FirstLastPunchRow>& rows)
{
    if (punches.empty()) return;
    const PunchWorkRecord& person = punches.front();
    const int n = int(slotList.size());
    const int64_t secondBegin = SecondPeriodSignInBegin(place);
    const bool firstOfDay = place.firstOfDay;
    const bool onlyPeriod = place.onlyPeriod;
    for (int k = 0; k < n; ++k) {
        const CalcPeriodSlot& s = slotList[size_t(k)];
        const CalcPeriodSlot* next = k + 1 < n ? &slotList[size_t(k) + 1] : nullptr;
        const int64_t ib = s.signInBegin, ie = s.signInEnd, ob = s.signOutBegin, oe = s.signOutEnd;
        Candidates c;
        c.in = s.mustCheckIn ? ob : s.workBegin;
        c.out = s.mustCheckOut ? ib : s.workEnd;
        for (const PunchWorkRecord& p : punches) {
            const int64_t t = p.msOfDay;
            if (n == 1) {
                bool counts = true;
                // Keeps periods of the same day apart. If the second one's sign-in begins at
                // 13:00, a punch at 13:10 does not count for the first; -1 sets no limit. A later
                // period counts punches from its own sign-in begin, and a period alone on its day
                // takes them all.
                if (firstOfDay && !onlyPeriod)
                    counts = secondBegin < 0 || t < secondBegin;
                else if (!firstOfDay)
                    counts = t >= ib;
                if (counts) MoveBoth(c, t, ib, ie, ob, oe);
            } else if (n == 2 && k == 0) {
                // With an optional check-out only the check-in moves, and the out candidate stays
                // at the work end.
                if (!s.mustCheckOut) {
                    MoveIn(c, t, ib, ie);
                } else if ((firstOfDay || t > ib) && t < oe && next && t < next->workBegin) {
                    MoveBoth(c, t, ib, ie, ob, oe);
                    // A punch inside both this sign-out window and the next sign-in window ends
                    // the search, leaving later ones to the second slot. With windows 11:30 to
                    // 12:30 and 12:00 to 13:30, a punch at 12:10 is taken and 12:20 is no longer
                    // looked at.
                    if (ob < t && t < oe && next->signInBegin < t && t < next->signInEnd) break;
                }
            } else if (n == 2 && k == 1) {
                if (!s.mustCheckIn) {
                    MoveOut(c, t, ob, oe);
                } else if (t >= ib && !(InPlain(c.out, ob, oe) && t > oe)) {
                    // Punches past the sign-out window reach this point only while no check-out
                    // inside it has been found.
                    c.out = std::max(c.out, t);
                    c.in = std::min(c.in, t);
                    // A punch inside the window replaces an out beyond its end: with the end at
                    // 19:00 and an out of 19:30, a punch at 18:50 gives 18:50, although the
                    // maximum above kept 19:30.
                    if (c.out > oe && InPlain(t, ob, oe)) c.out = t;
                }
            }
        }
        int64_t firstIn = c.in, lastOut = c.out;
        ApplyMustCheckRules(s, firstIn, lastOut);

        QVector<int64_t> times;
        for (const PunchWorkRecord& p : punches) {
            if (InPlain(p.msOfDay, ib, oe)) times.push_back(p.msOfDay);
        }
        QVector<int64_t> taken;
        DropRepeatedPunches(times, taken);
        // firstIn and lastOut may still hold scheduled times that nobody punched, so the kept
        // punches decide whether there is a row.
        if (taken.isEmpty()) continue;  // only this slot yields no row
        AppendSlotFirstLastRow(person, k, periodName, periodId, day, firstIn, lastOut, taken, false, rows);
    }
}

void DayEvaluator::AppendSlotFirstLastRow(const PunchWorkRecord& person, SlotIndex slotIndex,
                                          const QString& periodName, PeriodId periodId, int64_t day,
                                          int64_t firstIn, int64_t lastOut, const QVector<int64_t>& taken,
                                          bool crossMidnight, std::vector<FirstLastPunchRow>& rows) const
{
    FirstLastPunchRow row;
    row.personId = person.personId;
    row.personNumber = PersonNumber();
    row.personName = PersonName();
    row.slotIndex = slotIndex;
    row.periodName = periodName;
    row.firstIn = firstIn;
    row.lastOut = lastOut;
    BuildPairs(taken, row.pairs);
    row.periodId = periodId;
    row.day = day;
    row.crossMidnight = crossMidnight;
    // The test ignores the pairs: a row with the same person, day, slot, period, first-in and
    // last-out is dropped even if its pairs differ.
    if (!HasIdenticalRow(rows, row)) rows.push_back(row);
}

}  // namespace Horalux
