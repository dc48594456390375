// DayEvaluator: periods with a slot that crosses midnight.
#include <algorithm>

#include "AttendanceRecords.h"
#include "DayEvaluator.h"
#include "DayEvaluatorSteps.h"
#include "LocalDayClock.h"
#include "RowWords.h"

namespace Horalux {

using namespace EvalSteps;

namespace {

// Position of a night-list punch on the night's timeline: times of the next date carry a day.
int64_t NightPosition(const PunchWorkRecord& p, int32_t dayNumber)
{
    // Any date other than dayNumber counts as the next one, so the night list must not hold an
    // earlier date. A punch at 01:00 on the next date lies at 25:00 and so sorts after one at
    // 23:00.
    return p.msOfDay + (p.localDay != dayNumber ? DayEvaluator::kDayMs : 0);
}

// The slot a go-out or come-back punch belongs to: the first slot whose work time holds
// it on the night's timeline, else the slot whose work time lies nearest.
size_t OwnerSlot(const std::vector<CalcPeriodSlot>& slotList, int64_t position)
{
    // Both ends of a work time belong to its slot. At equal distances the earlier slot stays,
    // because only a smaller distance replaces it, and an empty slot list gives 0.
    size_t best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t k = 0; k < slotList.size(); ++k) {
        const CalcPeriodSlot& s = slotList[k];
        const int64_t begin = s.workBegin;
        const int64_t end = s.CrossesMidnight() ? s.workEnd + DayEvaluator::kDayMs : s.workEnd;
        if (begin <= position && position <= end) return k;
        const int64_t distance = position < begin ? begin - position : position - end;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best;
}

// A punch on the next date moves the next-date candidates.
void MoveNextDate(int64_t& in2, int64_t& out2, int64_t t, const CalcPeriodSlot& s, bool moveIn)
{
    const int64_t ib = s.signInBegin, ie = s.signInEnd, ob = s.signOutBegin, oe = s.signOutEnd;
    if (ie < ib || !(oe < ob)) {
        // With a sign-out window of 05:00 to 07:00, an out2 of 06:10 refuses a punch at 09:00,
        // while an out2 of 09:00 is pulled back to 06:10 by a punch at that time. The order of the
        // two does not matter.
        if (InPlain(out2, ob, oe) && t > oe) return;
        out2 = std::max(out2, t);
        if (moveIn) in2 = std::min(in2, t);
        if (out2 > oe && InPlain(t, ob, oe)) out2 = t;
        return;
    }
    // The sign-out window crosses midnight here, so on the next date its part runs up to oe and ob
    // plays no role.
    if (out2 <= oe && t > oe) return;
    out2 = std::max(out2, t);
    if (moveIn) in2 = std::min(in2, t);
    if (out2 >= oe && t <= oe) out2 = t;
}

}  // namespace

// Merges the candidates of both dates into one check-in and one check-out, each a time of day with
// 0 for none. It relies on the callers' seeds: kNoBeginMarker and kNoEndMarker for a date whose
// punches moved nothing, ib in out, and ob in in or in2. Change a seed in a caller and the
// matching test here has to follow.
void DayEvaluator::ChooseOvernightPunches(const CalcPeriodSlot& slot, const int64_t& in, const int64_t& out,
                                          const int64_t& in2, const int64_t& out2, int64_t& finalIn,
                                          int64_t& finalOut, int slotCount, int slotIndex, bool* inFromNext,
                                          bool* outFromNext)
{
    const int64_t ib = slot.signInBegin, ie = slot.signInEnd, ob = slot.signOutBegin, oe = slot.signOutEnd;
    bool inNext = false;
    bool outNext = false;
    if (in == kNoBeginMarker) {
        finalIn = in2 == ob ? 0 : in2;
        inNext = true;
    } else if (ib > ie) {
        // A sign-in window of 23:00 to 01:00 keeps an in of 23:10. With an in of 18:00 and an in2
        // of 00:20 the next date wins, since 00:20 is before 01:00.
        if (in >= ib) {
            finalIn = in;
        } else if (in2 != 0 && in2 < ie) {
            finalIn = in2;
            inNext = true;
        } else {
            finalIn = in;
        }
    } else if (oe < ob) {
        // With a sign-out window that starts before midnight, a time past its begin counts as
        // leaving and not as a check-in.
        finalIn = in > ob ? 0 : in;
    } else {
        finalIn = in == ob ? 0 : in;
    }

    const bool lastSlot = slotIndex >= slotCount - 1;
    // An out still at ib is the untouched seed, and an out equal to in is one single punch, which
    // may not serve as both check-in and check-out.
    const auto outOrNone = [&]() { return (out == ib || out == in) ? int64_t(0) : out; };
    if (out2 == kNoEndMarker) {
        finalOut = outOrNone();
    } else if (ob < oe && (in == 0 || in == kNoBeginMarker)) {
        // Both values come from the next date here, so equal ones are again a single punch.
        finalOut = in2 == out2 ? 0 : out2;
        outNext = true;
    } else if (ob < oe && lastSlot) {
        // For the last slot a plain sign-out window is read on the next date. Without punches
        // there out2 is 0 and the check-out stays empty, whatever the day itself holds.
        finalOut = out2;
        outNext = true;
    } else if (ob < oe) {
        // Both callers gather next-date punches for the last slot alone, so an earlier slot has
        // only the day's own check-out.
        finalOut = outOrNone();
    } else if (out > ob) {
        // A check-out before midnight in a crossing window stays when the next date gave none
        //, and also when the next date's is beyond the window.
        if (out2 != 0 && out2 <= oe) {
            finalOut = out2;
            outNext = true;
        } else {
            finalOut = out;
        }
    } else if (out2 != 0) {
        finalOut = out2;
        outNext = true;
    } else {
        finalOut = outOrNone();
    }
    // A flag is raised only beside a real value, so that a caller never adds a day to the 0 that
    // means none.
    if (inFromNext) *inFromNext = inNext && finalIn != 0;
    if (outFromNext) *outFromNext = outNext && finalOut != 0;
}

// Makes one row per slot from a night's punches. Each slot walks the whole list again, collecting
// candidates, markers, break punches and go-outs; then joined neighbours are settled, the two
// dates merged and the markers applied. The slots must run in order, because one slot can hand its
// successor a check-in through pending.
void DayEvaluator::EvaluateOvernight(const std::vector<CalcPeriodSlot>& slotList,
                                     const std::vector<PunchWorkRecord>& night, const QString& periodName,
                                     int64_t day, PeriodId periodId, std::vector<PunchPairRow>& rows)
{
    if (night.empty()) return;
    const LocalDayClock fallback;
    const int32_t dayNumber = (m_clock ? *m_clock : fallback).DayNumber(day);
    const PunchWorkRecord& person = night.front();
    const int slotCount = int(slotList.size());
    // Owners are settled before the slot loop, so a go-out or come-back lands in exactly one
    // slot's lists even when slots lie close together.
    std::vector<size_t> owner(night.size(), 0);
    for (size_t i = 0; i < night.size(); ++i)
        owner[i] = OwnerSlot(slotList, NightPosition(night[i], dayNumber));

    int64_t pending = 0;
    for (int k = 0; k < slotCount; ++k) {
        const CalcPeriodSlot& s = slotList[size_t(k)];
        const CalcPeriodSlot* next = k + 1 < slotCount ? &slotList[size_t(k) + 1] : nullptr;
        const int64_t ib = s.signInBegin, ie = s.signInEnd, ob = s.signOutBegin, oe = s.signOutEnd;
        QList<int64_t> goOuts, comeBacks;
        QVector<int64_t> breakPunches;
        SplitLists split;
        int64_t beginPos = -1, endPos = -1;  // marker positions on the night's timeline
        Candidates c;
        int64_t in2 = 0, out2 = 0;
        // The seeds are set at the first ordinary punch of each date, so a date without one leaves
        // its candidates at 0.
        bool daySeen = false, nextSeen = false;

        for (size_t i = 0; i < night.size(); ++i) {
            const PunchWorkRecord& p = night[i];
            const int64_t t = p.msOfDay;
            const bool nextDate = p.localDay != dayNumber;
            const int64_t pos = NightPosition(p, dayNumber);
            // There is no continue here: a go-out or come-back also goes through the tests below
            // and can move the candidates.
            if ((p.eventCode == GoOut || p.eventCode == ComeBack) && owner[i] == size_t(k)) {
                QList<int64_t>& list = p.eventCode == GoOut ? goOuts : comeBacks;
                if (!list.contains(p.time)) list.push_back(p.time);
            }
            // The test uses the bare time of day, so both dates match, and it stands before the
            // marker branches, so markers in the break window are collected too.
            if (s.breakCounted && InPlain(t, s.breakBegin, s.breakEnd)) breakPunches.push_back(t);
            // Markers use the crossing window test and compare on the timeline.
            if (IsBeginMarker(p.eventCode)) {
                // The earliest begin marker and the latest end marker count. Comparing positions
                // keeps 00:10 of the next date later than 23:50, which times of day would reverse.
                if (InCrossing(t, ib, ie) && (beginPos < 0 || pos < beginPos)) beginPos = pos;
                continue;
            }
            if (IsEndMarker(p.eventCode)) {
                if (InCrossing(t, ob, oe) && (endPos < 0 || pos > endPos)) endPos = pos;
                continue;
            }
            if (!nextDate) {
                if (!daySeen) {
                    c.in = kNoBeginMarker;
                    c.out = ib;
                    daySeen = true;
                }
                MoveBoth(c, t, ib, ie, ob, oe);
                SplitPunch(split, t, s, next);
            } else if (k == slotCount - 1) {
                if (!nextSeen) {
                    out2 = kNoEndMarker;
                    in2 = ob;
                    nextSeen = true;
                }
                MoveNextDate(in2, out2, t, s, true);
            }
        }
        // ResolveJoinedEnd reads the first and last entries of these lists as the earliest and
        // latest, so they have to be sorted before it runs.
        split.Sort();
        std::sort(breakPunches.begin(), breakPunches.end());

        // Slots that touch share one punch. With 18:00 to 22:00 and 22:00 to 02:00, a punch at
        // 21:55 inside both windows becomes the first slot's check-out at 22:00 through
        // ResolveJoinedEnd and this slot's check-in at 22:00 here.
        if (k > 0 && slotList[size_t(k) - 1].workEnd == s.workBegin && c.in != kNoBeginMarker &&
            InPlain(c.in, ib, ie))
            c.in = s.workBegin;
        // The check-in handed over by the previous slot overrides the one found here. It must be
        // used before the call below overwrites pending.
        if (pending > 0) {
            c.in = pending;
            pending = 0;
        }
        pending = ResolveJoinedEnd(s, next, split, c.out);

        int64_t finalIn = 0, finalOut = 0;
        bool inNext = false, outNext = false;
        ChooseOvernightPunches(s, c.in, c.out, in2, out2, finalIn, finalOut, slotCount, k, &inNext, &outNext);

        // Markers; an end marker also wins over a check-out outside the sign-out window.
        const int64_t inPos = finalIn + (inNext ? kDayMs : 0);
        // The added day makes these values comparable with the marker positions: a check-out at
        // 00:30 on the next date counts as 24:30 and so stands after an end marker at 23:50.
        const int64_t outPos = finalOut + (outNext ? kDayMs : 0);
        if (beginPos >= 0 && (finalIn == 0 || beginPos < inPos)) finalIn = beginPos % kDayMs;
        if (endPos >= 0 && (finalOut == 0 || outPos < endPos || !InCrossing(finalOut, ob, oe)))
            finalOut = endPos % kDayMs;

        PunchPairRow row;
        // Person data comes from the first punch, so the list must belong to a single person.
        row.personId = person.personId;
        row.person = m_person;
        row.slotIndex = k;
        row.periodName = periodName;
        row.checkIn = RowTimeOfDay(finalIn);
        row.checkOut = RowTimeOfDay(finalOut);
        row.periodId = RowPeriodId(periodId);
        row.day = day;
        row.crossMidnight = true;
        row.breakCounted = s.breakCounted;
        row.breakPunches = breakPunches;
        // Reached for every slot once the night has a punch, even when both times are none.
        AppendRow(row, goOuts, comeBacks, rows);
    }
}

// Gives each slot its first and last punch plus the list of punches between the window ends. Which
// punches may move the candidates depends on the number of slots, the slot's must-check flags and
// the period's place in the day. The slot list is taken by value because the loop changes it.
void DayEvaluator::EvaluateOvernightFirstLast(std::vector<CalcPeriodSlot> slotList,
                                              const std::vector<PunchWorkRecord>& night,
                                              const QString& periodName, int64_t day, PeriodId periodId,
                                              const DayPlace& place, std::vector<FirstLastPunchRow>& rows)
{
    if (night.empty()) return;
    const LocalDayClock fallback;
    const int32_t dayNumber = (m_clock ? *m_clock : fallback).DayNumber(day);
    const PunchWorkRecord& person = night.front();
    const int n = int(slotList.size());
    const int64_t secondBegin = SecondPeriodSignInBegin(place);
    const bool firstOfDay = place.firstOfDay;
    const bool onlyPeriod = place.onlyPeriod;

    for (int k = 0; k < n; ++k) {
        CalcPeriodSlot& s = slotList[size_t(k)];
        // Moves the end onto the night's timeline: 21:00 to 07:00 becomes 21:00 to 31:00. A
        // next-date time of day is then never past oe, so MoveNextDate refuses none as too late.
        if (s.signOutEnd < s.signInBegin) s.signOutEnd += kDayMs;
        const CalcPeriodSlot* next = k + 1 < n ? &slotList[size_t(k) + 1] : nullptr;
        const int64_t ib = s.signInBegin, ie = s.signInEnd, ob = s.signOutBegin, oe = s.signOutEnd;
        Candidates c;
        int64_t in2 = 0, out2 = 0;
        bool daySeen = false, nextSeen = false, countingSeen = false;
        const auto nextDatePunch = [&](int64_t t, bool moveIn) {
            if (!nextSeen) {
                out2 = kNoEndMarker;
                in2 = ob;
                nextSeen = true;
            }
            MoveNextDate(in2, out2, t, s, moveIn);
        };
        // The n = 1 counting rule of step 3.2.
        const auto countSingle = [&](int64_t t) {
            // Punches at 18:00, 21:40 and 22:10 with a sign-in window of 21:00 to 23:00 give in
            // 18:00, then 21:40, which stays, and out 22:10.
            if (ib < ie) {
                if (InPlain(c.in, ib, ie) && t < ib) return;
                c.out = std::max(c.out, t);
                c.in = std::min(c.in, t);
                if (c.in < ib && InPlain(t, ib, ie)) c.in = t;
            } else {
                // The seed is tested apart, so that it does not pass for a check-in already found
                // and shut out an early punch.
                if (c.in >= ib && c.in != kNoBeginMarker && t < ib) return;
                c.out = std::max(c.out, t);
                c.in = std::min(c.in, t);
                if (c.in < ib && ib <= t) c.in = t;
            }
        };

        for (const PunchWorkRecord& p : night) {
            const int64_t t = p.msOfDay;
            const bool nextDate = p.localDay != dayNumber;
            if (n == 1) {
                if (nextDate) {
                    nextDatePunch(t, true);
                    continue;
                }
                // Seeding comes before the counting test. If no punch of the day counts, in stays
                // kNoBeginMarker and the choice falls to the next date.
                if (!daySeen) {
                    c.in = kNoBeginMarker;
                    c.out = ib;
                    daySeen = true;
                }
                bool counts = true;
                // Periods of one day share its punches: the first takes those before the second's
                // sign-in begin, a later one those from its own begin on, and a sole period takes
                // all. A negative secondBegin sets no limit.
                if (firstOfDay && !onlyPeriod)
                    counts = secondBegin < 0 || t < secondBegin;
                else if (!firstOfDay)
                    counts = t >= ib;
                if (counts) countSingle(t);
            } else if (n == 2 && k == 0) {
                if (nextDate) continue;
                if (!s.mustCheckOut) {
                    // Without a required check-out the work end stands in for it and is never
                    // moved; only the check-in is searched.
                    if (!daySeen) {
                        c.in = ob;
                        c.out = s.workEnd;
                        daySeen = true;
                    }
                    MoveIn(c, t, ib, ie);
                } else if (next && t < next->signInBegin && (firstOfDay || t > ib)) {
                    // Seeds are set at the first punch that passes the limits, not at the first of
                    // the day, so refused punches leave both candidates at 0.
                    if (!countingSeen) {
                        c.out = ib;
                        c.in = ob;
                        countingSeen = true;
                    }
                    MoveBoth(c, t, ib, ie, ob, oe);
                }
            } else if (n == 2 && k == 1) {
                if (nextDate) {
                    // When no check-in is required, a next-date punch may move only the check-out.
                    nextDatePunch(t, s.mustCheckIn);
                    continue;
                }
                if (!s.mustCheckIn) {
                    if (!daySeen) {
                        c.in = s.workBegin;
                        c.out = ib;
                        daySeen = true;
                    }
                    c.out = std::max(c.out, t);
                } else {
                    if (!daySeen) {
                        c.in = kNoBeginMarker;
                        c.out = ib;
                        daySeen = true;
                    }
                    if (t >= ib) countSingle(t);
                }
            }
        }

        int64_t firstIn = 0, lastOut = 0;
        ChooseOvernightPunches(s, c.in, c.out, in2, out2, firstIn, lastOut, n, k);

        QVector<int64_t> times;
        for (const PunchWorkRecord& p : night) {
            const int64_t t = NightPosition(p, dayNumber);
            // Both ends are on the timeline, so 01:00 of the next date, at 25:00, falls between
            // 21:00 and 31:00.
            if (ib <= t && t <= oe) times.push_back(t);
        }
        QVector<int64_t> taken;
        DropRepeatedPunches(times, taken);
        if (taken.isEmpty()) continue;  // only this slot yields no row
        AppendSlotFirstLastRow(person, k, periodName, periodId, day, firstIn, lastOut, taken, true, rows);
    }
}

}  // namespace Horalux
