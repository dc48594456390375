#pragma once
// The rules by which a fixed slot's check-in and check-out are judged, shared by the day results
// and the statistics: window tests, whole minutes rounded up, the late,
// early-leave and overtime rules with the two engine flags, and the four cases by musts and
// cross-midnight rows. The two differ in one point only: with a
// crossing sign-in window a lateness of exactly late-as-absence is late in the day results and an
// absence in the statistics.
//
// Deliberate corrections: with a crossing sign-out window and a check-out at or after its begin,
// early leave and overtime use the work end of the next day; a cross-midnight row that must
// check in uses the crossing sign-in test and cross-midnight lateness; a slot with neither must
// counts its hours as worked; the rest period (id 0) gives no lateness, early leave or absence,
// while its overtime stays; while the slot's sign-out window is open at the calculation's moment
// (AbsenceDeadline), a check-in or check-out it must have and has not yet inside its window is no
// absence (a sign-in beyond the lateness limit still is).

#include <cstdint>

#include "CalcPeriodSlot.h"

namespace Horalux {

class SlotJudge {
public:
    enum class Purpose { DayResult, Statistics };

    struct Outcome {
        int64_t checkIn = 0;  // the result's times: the row's when inside the window, else 0
        int64_t checkOut = 0;
        int64_t lateMinutes = 0;
        int64_t earlyMinutes = 0;
        bool absent = false;          // the slot counts as absence (its hours)
        bool overtimeRuns = false;    // the overtime rule ran (last slot, slot still counting)
        int64_t overtimeMinutes = 0;  // before classification and weighting
        bool countsActual = false;    // statistics: the slot's hours count as worked
        // A punch the slot must have is not there yet inside its window, and the slot's sign-out
        // window is still open: the punch there was judged, the slot is neither absent nor worked
        // (yet), no overtime ran.
        bool pending = false;
    };

    static int64_t WholeMinutes(int64_t ms);
    static bool InPlain(int64_t t, int64_t begin, int64_t end) { return begin <= t && t <= end; }
    static bool InCrossing(int64_t t, int64_t begin, int64_t end);

    // in and out are the row's check-in and check-out (ms of day, rounded, 0 = none); windowOpen:
    // the slot's sign-out window has not closed at the calculation's moment.
    static Outcome Judge(const CalcPeriodSlot& slot, PeriodId periodId, int64_t in, int64_t out,
                         bool crossRow, bool lastSlot, Purpose purpose, bool windowOpen);

private:
    struct State;
};

}  // namespace Horalux
