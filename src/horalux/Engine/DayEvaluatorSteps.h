#pragma once
// Steps that several DayEvaluator routines share. Internal to the engine.

#include <QVector>
#include <algorithm>
#include <cstdint>

#include "CalcPeriodSlot.h"

namespace Horalux {
namespace EvalSteps {

inline bool InPlain(int64_t t, int64_t begin, int64_t end)
{
    return begin <= t && t <= end;
}
// A window whose begin is not before its end crosses midnight (or is empty).
inline bool InCrossing(int64_t t, int64_t begin, int64_t end)
{
    return begin < end ? InPlain(t, begin, end) : (t >= begin || t <= end);
}

// A slot's check-in and check-out candidates. inSet tells whether a punch has set the check-in,
// so that a later punch in the window does not replace a punch at the window's begin.
struct Candidates {
    int64_t in = 0;
    int64_t out = 0;
    bool inSet = false;

    void TakeSmallerIn(int64_t t)
    {
        if (t < in) {
            in = t;
            inSet = true;
        }
    }
    // "in = t when in <= IB and IB <= t <= IE", replacing only an unset check-in or one before IB.
    void ReplaceInAtWindow(int64_t t, int64_t ib, int64_t ie)
    {
        if (in <= ib && (!inSet || in < ib) && InPlain(t, ib, ie)) {
            in = t;
            inSet = true;
        }
    }
};

// Rule S: a check-out inside the sign-out window wins over later punches beyond it; otherwise the
// punch widens the pair, and a punch inside a window pulls the value there.
inline void MoveBoth(Candidates& c, int64_t t, int64_t ib, int64_t ie, int64_t ob, int64_t oe)
{
    if (InPlain(c.out, ob, oe) && t > oe) return;
    c.out = std::max(c.out, t);
    if (InPlain(c.in, ib, ie) && t < ib) return;
    c.TakeSmallerIn(t);
    if (c.out > oe && InPlain(t, ob, oe)) c.out = t;
    c.ReplaceInAtWindow(t, ib, ie);
}

// Only the check-out moves (a slot without must check in, followed by nothing).
inline void MoveOut(Candidates& c, int64_t t, int64_t ob, int64_t oe)
{
    if (InPlain(c.out, ob, oe) && t > oe) return;
    c.out = std::max(c.out, t);
    if (c.out > oe && InPlain(t, ob, oe)) c.out = t;
}

// Only the check-in moves, with the strict window correction.
inline void MoveIn(Candidates& c, int64_t t, int64_t ib, int64_t ie)
{
    if (InPlain(c.in, ib, ie) && t < ib) return;
    c.TakeSmallerIn(t);
    if (c.in < ib && InPlain(t, ib, ie)) {
        c.in = t;
        c.inSet = true;
    }
}

// The lists of the split for overlapping neighbours.
struct SplitLists {
    QVector<int64_t> a, b, c;
    void Sort()
    {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        std::sort(c.begin(), c.end());
    }
};

inline void SplitPunch(SplitLists& lists, int64_t t, const CalcPeriodSlot& slot, const CalcPeriodSlot* next)
{
    if (!next || !(next->signInBegin < slot.signOutEnd) || !(t > slot.signInEnd)) return;
    if (t < slot.workEnd)
        lists.a.push_back(t);
    else if (t > next->workBegin && t <= next->signOutBegin)
        lists.c.push_back(t);
    else if (slot.workEnd <= t && t <= next->workBegin)
        lists.b.push_back(t);
}

// Joined or overlapping end; returns the pending check-in of the next slot,
// or 0 for none. The next check-in after a non-empty B falls back to the first of C.
inline int64_t ResolveJoinedEnd(const CalcPeriodSlot& slot, const CalcPeriodSlot* next,
                                const SplitLists& lists, int64_t& out)
{
    if (!next) return 0;
    const int64_t ib = slot.signInBegin;
    const int64_t ob = slot.signOutBegin;
    const int64_t oe = slot.signOutEnd;
    if (slot.workEnd == next->workBegin) {
        if (out != ib && InPlain(out, ob, oe)) out = slot.workEnd;
        return 0;
    }
    if (!(next->signInBegin < oe)) return 0;
    int64_t candidate = 0;
    if (lists.b.isEmpty()) {
        if (!lists.a.isEmpty())
            out = lists.a.last();
        else if (!lists.c.isEmpty() && lists.c.first() < oe)
            out = lists.c.first();
        if (!lists.c.isEmpty())
            candidate = lists.c.first();
        else if (!lists.a.isEmpty() && lists.a.last() > next->signInBegin)
            candidate = lists.a.last();
    } else {
        if (lists.b.first() < oe)
            out = lists.b.first();
        else if (!lists.a.isEmpty())
            out = lists.a.last();
        if (lists.b.last() > next->signInBegin)
            candidate = lists.b.last();
        else if (!lists.c.isEmpty())
            candidate = lists.c.first();
    }
    return candidate > 0 ? candidate : 0;
}

// Must-check rules; each test reads the values before the step.
inline void ApplyMustCheckRules(const CalcPeriodSlot& slot, int64_t& in, int64_t& out)
{
    const int64_t in0 = in;
    const int64_t out0 = out;
    if (slot.mustCheckIn && slot.mustCheckOut) {
        if (out0 == in0 || out0 == slot.signInBegin) out = 0;
        if (in0 == slot.signOutBegin) in = 0;
    } else if (slot.mustCheckIn) {
        if (in0 == slot.workEnd) in = 0;
    } else if (slot.mustCheckOut) {
        if (out0 == in0 || out0 == slot.workBegin) out = 0;
    }
}

}  // namespace EvalSteps
}  // namespace Horalux
