#include "SlotJudge.h"

namespace Horalux {

namespace {
constexpr int64_t kDayMs = 86400000;
constexpr int64_t kMinuteMs = 60000;
}  // namespace

int64_t SlotJudge::WholeMinutes(int64_t ms)
{
    return ms / kMinuteMs + (ms % kMinuteMs != 0 ? 1 : 0);
}

bool SlotJudge::InCrossing(int64_t t, int64_t begin, int64_t end)
{
    return begin < end ? InPlain(t, begin, end) : (t >= begin || t <= end);
}

struct SlotJudge::State {
    const CalcPeriodSlot& s;
    PeriodId periodId;
    bool lastSlot;
    Purpose purpose;
    Outcome o;
    bool slotCounts = true;
    bool lateEarly = true;
    bool emptySignIn = false;

    void SetTimesByCrossingTest(int64_t in, int64_t out)
    {
        o.checkIn = InCrossing(in, s.signInBegin, s.signInEnd) ? in : 0;
        o.checkOut = InCrossing(out, s.signOutBegin, s.signOutEnd) ? out : 0;
    }
    void Absent()
    {
        if (periodId != 0) o.absent = true;
        slotCounts = false;
    }
    // The late rule; crossForm counts exactly late-as-absence as absence in the statistics.
    void RecordLate(int64_t in, bool crossForm)
    {
        if (periodId == 0 || in <= s.workBegin) return;
        const int64_t m = WholeMinutes(in - s.workBegin);
        if (m <= s.permitLate) return;
        const bool strict = crossForm && purpose == Purpose::Statistics;
        if (strict ? m < s.lateAsAbsence : m <= s.lateAsAbsence) {
            o.lateMinutes = m;
        } else if (lateEarly) {
            Absent();
            lateEarly = false;
        }
    }
    void RecordEarly(int64_t out, int64_t workEnd)
    {
        if (periodId == 0 || out >= workEnd) return;
        const int64_t m = WholeMinutes(workEnd - out);
        if (m <= s.permitEarlyLeave || !lateEarly) return;
        if (m <= s.earlyLeaveAsAbsence) {
            o.earlyMinutes = m;
        } else {
            o.lateMinutes = 0;
            Absent();
        }
    }
    void RecordOvertime(int64_t out, int64_t workEnd)
    {
        if (!lastSlot || !slotCounts) return;
        o.overtimeRuns = true;
        if (out > workEnd) {
            const int64_t m = WholeMinutes(out - workEnd);
            if (m > s.overtimeAfter) o.overtimeMinutes = m - s.overtimeAfter;
        }
    }
    // The work end that early leave and overtime compare with.
    int64_t WorkEndFor(int64_t out) const
    {
        const bool crossingOut = s.signOutBegin > s.signOutEnd;
        return crossingOut && out >= s.signOutBegin ? s.workEnd + kDayMs : s.workEnd;
    }
    // Lateness of a cross-midnight row in a slot that crosses midnight (case B and and case D).
    void CrossLate(int64_t in)
    {
        if (!s.CrossesMidnight() && s.workBegin != s.workEnd) {
            RecordLate(in, false);
            return;
        }
        if (s.signInBegin > s.signInEnd)
            RecordLate(in < s.signInEnd ? in + kDayMs : in, true);
        else if (s.signInBegin == s.signInEnd)
            emptySignIn = true;
        else
            RecordLate(in, false);
    }

    void CaseBothPlain(int64_t in, int64_t out)
    {
        SetTimesByCrossingTest(in, out);
        if (in == 0 || out == 0 || !InPlain(in, s.signInBegin, s.signInEnd) ||
            !InPlain(out, s.signOutBegin, s.signOutEnd)) {
            Absent();
            return;
        }
        RecordLate(in, false);
        RecordEarly(out, s.workEnd);
        RecordOvertime(out, s.workEnd);
    }
    void CaseBothCross(int64_t in, int64_t out)
    {
        SetTimesByCrossingTest(in, out);
        if (in == 0 || out == 0 || !InCrossing(in, s.signInBegin, s.signInEnd) ||
            !InCrossing(out, s.signOutBegin, s.signOutEnd)) {
            Absent();
            return;
        }
        if (s.workBegin < s.workEnd) {
            RecordLate(in, false);
            RecordEarly(out, s.workEnd);
            RecordOvertime(out, s.workEnd);
            return;
        }
        CrossLate(in);
        if (emptySignIn) return;
        RecordEarly(out, WorkEndFor(out));
        RecordOvertime(out, WorkEndFor(out));
    }
    void CaseOnePlain(int64_t in, int64_t out)
    {
        if (!s.mustCheckIn && !s.mustCheckOut) {
            o.checkIn = in;
            o.checkOut = out;
            return;
        }
        SetTimesByCrossingTest(in, out);
        if (s.mustCheckIn) {
            if (in == 0 || !InPlain(in, s.signInBegin, s.signInEnd)) {
                Absent();
                return;
            }
            RecordLate(in, false);
        }
        if (s.mustCheckOut) {
            if (out == 0 || !InPlain(out, s.signOutBegin, s.signOutEnd)) {
                Absent();
                return;
            }
            RecordEarly(out, s.workEnd);
            RecordOvertime(out, s.workEnd);
        }
    }
    // Whether a punch is there for the window test its case applies: the plain test on a row
    // that does not cross midnight, the crossing test on one that does.
    static bool Inside(int64_t t, int64_t begin, int64_t end, bool crossRow)
    {
        return t != 0 && (crossRow ? InCrossing(t, begin, end) : InPlain(t, begin, end));
    }
    bool HasIn(int64_t in, bool crossRow) const { return Inside(in, s.signInBegin, s.signInEnd, crossRow); }
    bool HasOut(int64_t out, bool crossRow) const
    {
        return Inside(out, s.signOutBegin, s.signOutEnd, crossRow);
    }
    // A punch the slot must have is missing, after the window test, while its window is open: a
    // punch outside its window is no punch of the slot (a later one may still come). The punch that
    // is there is judged by its own rule as its case would; the missing one counts nothing yet.
    bool MissesRequiredPunch(int64_t in, int64_t out, bool crossRow) const
    {
        return (s.mustCheckIn && !HasIn(in, crossRow)) || (s.mustCheckOut && !HasOut(out, crossRow));
    }
    void CasePending(int64_t in, int64_t out, bool crossRow)
    {
        SetTimesByCrossingTest(in, out);
        o.pending = true;
        if (s.mustCheckIn && HasIn(in, crossRow)) {
            // A sign-in beyond the lateness limit is an absence at once.
            if (crossRow)
                CrossLate(in);
            else
                RecordLate(in, false);
        }
        if (s.mustCheckOut && HasOut(out, crossRow)) {
            if (s.BothMusts() && crossRow && s.CrossesMidnight() && s.signInBegin == s.signInEnd)
                return;  // case B: an empty sign-in window computes no early leave
            RecordEarly(out, EarlyWorkEnd(out, crossRow));
        }
    }
    // The work end that case A to D compare a check-out with.
    int64_t EarlyWorkEnd(int64_t out, bool crossRow) const
    {
        if (!crossRow || (s.BothMusts() && s.workBegin < s.workEnd)) return s.workEnd;
        return WorkEndFor(out);
    }

    void CaseOneCross(int64_t in, int64_t out)
    {
        if (!s.mustCheckIn && !s.mustCheckOut) {
            o.checkIn = in;
            o.checkOut = out;
            return;
        }
        SetTimesByCrossingTest(in, out);
        if (s.mustCheckOut) {
            if (out == 0 || !InCrossing(out, s.signOutBegin, s.signOutEnd)) {
                Absent();
                return;
            }
            RecordEarly(out, WorkEndFor(out));
            RecordOvertime(out, WorkEndFor(out));
        }
        if (s.mustCheckIn) {
            if (in == 0 || !InCrossing(in, s.signInBegin, s.signInEnd)) {
                Absent();
                return;
            }
            CrossLate(in);
        }
    }
};

SlotJudge::Outcome SlotJudge::Judge(const CalcPeriodSlot& slot, PeriodId periodId, int64_t in, int64_t out,
                                    bool crossRow, bool lastSlot, Purpose purpose, bool windowOpen)
{
    State st{slot, periodId, lastSlot, purpose, Outcome()};
    if (windowOpen && st.MissesRequiredPunch(in, out, crossRow)) {
        st.CasePending(in, out, crossRow);
    } else if (slot.BothMusts()) {
        if (crossRow)
            st.CaseBothCross(in, out);
        else
            st.CaseBothPlain(in, out);
    } else if (crossRow) {
        st.CaseOneCross(in, out);
    } else {
        st.CaseOnePlain(in, out);
    }
    if (st.o.absent) st.o.pending = false;
    st.o.countsActual = st.slotCounts && !st.o.absent && !st.emptySignIn && !st.o.pending;
    return st.o;
}

}  // namespace Horalux
