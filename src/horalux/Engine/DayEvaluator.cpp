/*
 * Turns one person's punches of one day and a fixed period into punch-pair rows, and holds the
 * day, pairing and duplicate helpers of the class. BeginPersonDay has to run first, because the
 * rows take their person texts from it and the first-in/last-out duplicate test its start
 * position. For each slot, go-outs are claimed, then the punches move the check-in and check-out
 * candidates, then the joint, must-check and marker rules adjust these in that order. An absent
 * time is 0 in the rows.
 */
#include "DayEvaluator.h"

#include <algorithm>

#include "AttendanceRecords.h"
#include "DayEvaluatorSteps.h"
#include "LocalDayClock.h"
#include "RowWords.h"

namespace Horalux {

using namespace EvalSteps;

DayEvaluator::DayEvaluator() = default;

void DayEvaluator::BeginPersonDay(size_t firstLastRowStart, const PersonTextsRef& person)
{
    m_person = person;
    m_firstLastRowStart = firstLastRowStart;
}

// Instant 0 stands for an absent time and stays 0. Converted, it would look like a real time of
// day, such as 08:00 in a zone eight hours ahead of UTC.
int64_t DayEvaluator::MsOfDay(int64_t instant) const
{
    if (instant == 0) return 0;
    return m_clock ? m_clock->MsOfDay(instant) : LocalDayClock().MsOfDay(instant);
}

// Compares calendar day numbers, not elapsed time: 23:59 and 00:01 two minutes later lie on
// different days.
bool DayEvaluator::IsOtherDay(int64_t a, int64_t b) const
{
    const LocalDayClock fallback;
    const LocalDayClock& clock = m_clock ? *m_clock : fallback;
    return clock.DayNumber(a) != clock.DayNumber(b);
}

bool DayEvaluator::IsDayBefore(int64_t a, int64_t b) const
{
    const LocalDayClock fallback;
    const LocalDayClock& clock = m_clock ? *m_clock : fallback;
    return clock.DayNumber(b) - clock.DayNumber(a) == 1;
}

bool DayEvaluator::IsBeginMarker(uint32_t code)
{
    return code == SignInCorrection || code == DayOffBegin || code == TravelBegin || code == PaidLeaveBegin;
}

bool DayEvaluator::IsEndMarker(uint32_t code)
{
    return code == SignOutCorrection || code == DayOffEnd || code == TravelEnd || code == PaidLeaveEnd;
}

// Needs ascending times and appends to out. The window runs from the last kept punch, not the last
// dropped one: with a limit of 5 minutes, 08:00, 08:04 and 08:06 leave 08:00 and 08:06, while a
// punch at exactly 08:05 is dropped. With limit 0 only equal times go.
void DayEvaluator::DropRepeatedPunches(const QVector<int64_t>& in, QVector<int64_t>& out) const
{
    if (in.isEmpty()) return;
    // Widened before multiplying, since a 32-bit product would wrap from 71,583 minutes on.
    const int64_t window = int64_t(m_limitedMinutes) * 60000;
    int64_t lastKept = in.first();
    out.push_back(lastKept);
    for (int i = 1; i < in.size(); ++i) {
        if (in[i] > lastKept + window) {
            lastKept = in[i];
            out.push_back(lastKept);
        }
    }
}

// Sorts both lists in place, then gives each come-back the latest unused go-out not after it; the
// rest get rows of their own with 0 for the missing side. Go-outs 10:00, 10:30, 14:00 with
// come-backs 11:00, 11:20 give (10:00, 0), (10:30, 11:00), (0, 11:20), (14:00, 0).
void DayEvaluator::PairPunches(const PunchPairRow& row, QList<int64_t>& goOuts, QList<int64_t>& comeBacks,
                               std::vector<PunchPairRow>& rows)
{
    std::sort(goOuts.begin(), goOuts.end());
    std::sort(comeBacks.begin(), comeBacks.end());
    auto append = [&](int64_t goOut, int64_t comeBack) {
        PunchPairRow copy = row;
        copy.checkIn = 0;
        copy.checkOut = 0;
        copy.goOut = goOut;
        copy.comeBack = comeBack;
        rows.push_back(copy);
    };
    int used = 0;
    for (int64_t c : comeBacks) {
        int last = used;
        while (last < goOuts.size() && goOuts[last] <= c) ++last;
        if (last == used) {
            append(0, c);
            continue;
        }
        for (int g = used; g < last - 1; ++g) append(goOuts[g], 0);
        append(goOuts[last - 1], c);
        used = last;
    }
    for (int g = used; g < goOuts.size(); ++g) append(goOuts[g], 0);
}

bool DayEvaluator::HasIdenticalRow(const std::vector<PunchPairRow>& rows, const PunchPairRow& row) const
{
    for (const PunchPairRow& r : rows) {
        if (r.personId == row.personId && r.checkIn == row.checkIn && r.checkOut == row.checkOut &&
            r.day == row.day && r.slotIndex == row.slotIndex && r.periodId == row.periodId)
            return true;
    }
    return false;
}

bool DayEvaluator::HasIdenticalRow(const std::vector<FirstLastPunchRow>& rows,
                                   const FirstLastPunchRow& row) const
{
    // The clamp keeps the scan valid if the list is now shorter than the noted start; then nothing
    // is compared.
    for (size_t i = std::min(m_firstLastRowStart, rows.size()); i < rows.size(); ++i) {
        const FirstLastPunchRow& r = rows[i];
        if (r.personId == row.personId && r.firstIn == row.firstIn && r.lastOut == row.lastOut &&
            r.day == row.day && r.slotIndex == row.slotIndex && r.periodId == row.periodId)
            return true;
    }
    return false;
}

// The duplicate test has to come before the pairing: go-out rows share the slot, day and period
// and have 0 for check-in and check-out, so a row with both times 0 would match its own go-out
// rows and be lost. A duplicate row also drops its go-outs.
void DayEvaluator::AppendRow(PunchPairRow& row, QList<int64_t>& goOuts, QList<int64_t>& comeBacks,
                             std::vector<PunchPairRow>& rows) const
{
    if (HasIdenticalRow(rows, row)) return;
    if (!goOuts.isEmpty() || !comeBacks.isEmpty()) PairPunches(row, goOuts, comeBacks, rows);
    rows.push_back(row);
}

// The answer for none is -1 because 0 is a valid begin, midnight.
int64_t DayEvaluator::SecondPeriodSignInBegin(const DayPlace& place) const
{
    if (place.onlyPeriod) return -1;
    auto it = m_periodSlots.find(place.secondPeriod);
    if (it == m_periodSlots.end() || it->second.empty()) return -1;
    return it->second.front().signInBegin;
}

// An odd last punch gets 0 as its partner: 08:00, 12:00, 13:00 become (08:00, 12:00) and (13:00,
// 0).
void DayEvaluator::BuildPairs(const QVector<int64_t>& times, QVector<QPair<int64_t, int64_t>>& pairs) const
{
    for (int i = 0; i < times.size(); i += 2)
        pairs.push_back(qMakePair(times[i], i + 1 < times.size() ? times[i + 1] : int64_t(0)));
}

void DayEvaluator::EvaluateFixed(const std::vector<CalcPeriodSlot>& slotList,
                                 const std::vector<PunchWorkRecord>& punches, const QString& periodName,
                                 int64_t day, PeriodId periodId, std::vector<PunchPairRow>& rows)
{
    if (punches.empty()) return;
    std::vector<bool> used(punches.size(), false);
    int64_t pending = 0;
    const PunchWorkRecord& person = punches.front();
    for (size_t k = 0; k < slotList.size(); ++k) {
        const CalcPeriodSlot& s = slotList[k];
        const CalcPeriodSlot* next = k + 1 < slotList.size() ? &slotList[k + 1] : nullptr;
        const int64_t ib = s.signInBegin, ie = s.signInEnd, ob = s.signOutBegin, oe = s.signOutEnd;
        Candidates c;
        // A required side starts at the opposite window, so that a value still there shows that no
        // punch was found; an optional side starts at the scheduled work time.
        c.in = s.mustCheckIn ? ob : s.workBegin;
        c.out = s.mustCheckOut ? ib : s.workEnd;

        // Go-out punches within the work time belong to the first slot that holds them.
        QList<int64_t> goOuts, comeBacks;
        for (size_t i = 0; i < punches.size(); ++i) {
            const PunchWorkRecord& p = punches[i];
            if (used[i] || (p.eventCode != GoOut && p.eventCode != ComeBack) ||
                !InPlain(p.msOfDay, s.workBegin, s.workEnd))
                continue;
            QList<int64_t>& list = p.eventCode == GoOut ? goOuts : comeBacks;
            if (!list.contains(p.time)) list.push_back(p.time);
            used[i] = true;
        }

        int64_t earliestBegin = kNoBeginMarker;
        int64_t latestEnd = kNoEndMarker;
        QVector<int64_t> breakPunches;
        SplitLists split;
        for (const PunchWorkRecord& p : punches) {
            const int64_t t = p.msOfDay;
            if (s.breakCounted && InPlain(t, s.breakBegin, s.breakEnd)) breakPunches.push_back(t);
            // Markers skip the ordinary candidate moves and are weighed after the loop. Break
            // punches are collected above this test, so a marker can be one too.
            if (IsBeginMarker(p.eventCode)) {
                if (InPlain(t, ib, ie) && t < earliestBegin) earliestBegin = t;
                continue;
            }
            if (IsEndMarker(p.eventCode)) {
                if (InPlain(t, ob, oe) && t > latestEnd) latestEnd = t;
                continue;
            }
            if (t < ib) continue;
            MoveBoth(c, t, ib, ie, ob, oe);
            SplitPunch(split, t, s, next);
        }
        split.Sort();
        std::sort(breakPunches.begin(), breakPunches.end());

        // Where two slots meet, a check-in found in the window is set to the work begin: with both
        // meeting at 12:00, a punch at 12:05 counts as 12:00. A value equal to ob is the start
        // value, not a check-in.
        if (k > 0 && slotList[k - 1].workEnd == s.workBegin && c.in != ob && InPlain(c.in, ib, ie))
            c.in = s.workBegin;
        // The check-in handed over by the previous slot overrides the joint rule. It has to be
        // used before ResolveJoinedEnd below sets the one for the next slot.
        if (pending > 0) {
            c.in = pending;
            pending = 0;
        }
        pending = ResolveJoinedEnd(s, next, split, c.out);
        ApplyMustCheckRules(s, c.in, c.out);

        // Markers: an end marker also wins over a check-out outside the sign-out window.
        if (earliestBegin != kNoBeginMarker && (c.in == 0 || earliestBegin < c.in)) c.in = earliestBegin;
        // With a sign-out window of 17:00 to 19:00 and a marker at 18:00, a check-out of 19:30
        // becomes 18:00, but one of 18:30 stays.
        if (latestEnd != kNoEndMarker && (c.out == 0 || c.out < latestEnd || !InPlain(c.out, ob, oe)))
            c.out = latestEnd;

        PunchPairRow row;
        row.personId = person.personId;
        row.person = m_person;
        row.slotIndex = SlotIndex(k);
        row.periodName = periodName;
        row.checkIn = RowTimeOfDay(c.in);
        row.checkOut = RowTimeOfDay(c.out);
        row.periodId = RowPeriodId(periodId);
        row.day = day;
        row.breakCounted = s.breakCounted;
        row.breakPunches = breakPunches;
        AppendRow(row, goOuts, comeBacks, rows);
    }
}

}  // namespace Horalux
