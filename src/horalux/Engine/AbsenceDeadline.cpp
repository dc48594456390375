#include "AbsenceDeadline.h"

#include "LocalDayClock.h"

namespace Horalux {

namespace {
constexpr int64_t kSecondMs = 1000;
}

bool AbsenceDeadline::EndsNextDay(const CalcPeriodSlot& s)
{
    const bool crossingWindow = s.signOutBegin > s.signOutEnd;
    // A crossing slot's window on the evening side (it opens after the work begins) closes that
    // evening; any other window of a crossing slot on the next morning.
    const bool eveningWindow = !crossingWindow && s.signOutBegin >= s.workBegin;
    if (s.CrossesMidnight()) return !eveningWindow;
    return crossingWindow || s.signOutEnd < s.workBegin;
}

int64_t AbsenceDeadline::LastInstant(int32_t day, const CalcPeriodSlot& slot) const
{
    return m_clock.AtTimeOfDay(day + (EndsNextDay(slot) ? 1 : 0), slot.signOutEnd);
}

int64_t AbsenceDeadline::LastInstant(int32_t day, const CalcPeriodRule& rule) const
{
    if (rule.finalPunchOut > 0) return m_clock.AtTimeOfDay(day, int64_t(rule.finalPunchOut) * kSecondMs);
    return m_clock.Midnight(day + 1) - 1;
}

}  // namespace Horalux
