#pragma once
// When a scheduled slot's missing punches become an absence: only once the last instant at which
// its check-out could still count has passed at the calculation's moment. Until then the slot's
// window is open: a check-in or check-out that is not there yet is no absence (punches already
// there are judged as usual).
//
// The last instant is the slot's sign-out window end on the schedule day, or on the next day
// when the window ends after midnight (a crossing slot, a crossing window, or a window that ends
// before the work begins); for a free period, its final punch-out time on the day, else the day's
// end. Local wall times: the clock places them on 23- and 25-hour days alike. With seconds kept
// (RoundRule not 0) a punch counts by its minute, so the window stays open to the end of its last
// minute; with seconds rounded up, to the first instant of it.
//
// A slot has begun once its work begin has passed (a later slot of a period that has crossed
// midnight begins, and ends, on the next day); a free period's day has begun at its midnight.

#include <cstdint>
#include <vector>

#include "CalcPeriodRule.h"
#include "CalcPeriodSlot.h"

namespace Horalux {

class LocalDayClock;

class AbsenceDeadline {
public:
    // now: the calculation's moment, ms since the epoch; secondsKept: RoundRule is not 0.
    AbsenceDeadline(const LocalDayClock& clock, int64_t now, bool secondsKept)
        : m_clock(clock), m_now(now), m_secondsKept(secondsKept)
    {
    }

    // day: the schedule day (a LocalDayClock day number), not the day an over-day slot counts on.
    // beginsNextDay: the slot begins on the day after its schedule day (BeginsNextDay), and so
    // closes then.
    int64_t LastInstant(int32_t day, const CalcPeriodSlot& slot, bool beginsNextDay = false) const;
    int64_t LastInstant(int32_t day, const CalcPeriodRule& rule) const;

    bool IsOpen(int32_t day, const CalcPeriodSlot& slot, bool beginsNextDay = false) const
    {
        return m_now <= LastInstant(day, slot, beginsNextDay);
    }
    bool IsOpen(int32_t day, const CalcPeriodRule& rule) const { return m_now <= LastInstant(day, rule); }

    // Slot k of a period's slots, scheduled on day; a free period's day.
    bool HasBegun(int32_t day, const std::vector<CalcPeriodSlot>& slots, size_t k) const;
    bool HasBegun(int32_t day) const;

    // Whether the sign-out window of the slot ends on the day after its schedule day.
    static bool EndsNextDay(const CalcPeriodSlot& slot);
    // Whether slot k begins on the day after its schedule day.
    static bool BeginsNextDay(const std::vector<CalcPeriodSlot>& slots, size_t k);

private:
    // The last instant of a window that ends at msOfDay on day.
    int64_t WindowEnd(int32_t day, int64_t msOfDay) const;

    const LocalDayClock& m_clock;
    int64_t m_now;
    bool m_secondsKept;
};

}  // namespace Horalux
