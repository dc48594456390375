#pragma once
// When a scheduled slot's missing punches become an absence: only once the last instant at which
// its check-out could still count has passed at the calculation's moment. Until then the slot's
// window is open: a check-in or check-out that is not there yet is no absence (punches already
// there are judged as usual).
//
// The last instant is the slot's sign-out window end on the schedule day, or on the next day
// when the window ends after midnight (a crossing slot, a crossing window, or a window that ends
// before the work begins); for a free period, its final punch-out time on the day, else the day's
// end. Local wall times: the clock places them on 23- and 25-hour days alike.

#include <cstdint>

#include "CalcPeriodRule.h"
#include "CalcPeriodSlot.h"

namespace Horalux {

class LocalDayClock;

class AbsenceDeadline {
public:
    // now: the calculation's moment, ms since the epoch.
    AbsenceDeadline(const LocalDayClock& clock, int64_t now) : m_clock(clock), m_now(now) {}

    // day: the schedule day (a LocalDayClock day number), not the day an over-day slot counts on.
    int64_t LastInstant(int32_t day, const CalcPeriodSlot& slot) const;
    int64_t LastInstant(int32_t day, const CalcPeriodRule& rule) const;

    bool IsOpen(int32_t day, const CalcPeriodSlot& slot) const { return m_now <= LastInstant(day, slot); }
    bool IsOpen(int32_t day, const CalcPeriodRule& rule) const { return m_now <= LastInstant(day, rule); }

    // Whether the sign-out window of the slot ends on the day after its schedule day.
    static bool EndsNextDay(const CalcPeriodSlot& slot);

private:
    const LocalDayClock& m_clock;
    int64_t m_now;
};

}  // namespace Horalux
