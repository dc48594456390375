#include "AbsenceDeadline.h"

#include "LocalDayClock.h"

namespace Horalux {

namespace {
constexpr int64_t kSecondMs = 1000;
constexpr int64_t kMinuteMs = 60000;
}  // namespace

bool AbsenceDeadline::EndsNextDay(const CalcPeriodSlot& s)
{
    const bool crossingWindow = s.signOutBegin > s.signOutEnd;
    // A crossing slot's window on the evening side (it opens after the work begins) closes that
    // evening; any other window of a crossing slot on the next morning.
    const bool eveningWindow = !crossingWindow && s.signOutBegin >= s.workBegin;
    if (s.CrossesMidnight()) return !eveningWindow;
    return crossingWindow || s.signOutEnd < s.workBegin;
}

bool AbsenceDeadline::BeginsNextDay(const std::vector<CalcPeriodSlot>& slots, size_t k)
{
    if (k == 0 || k >= slots.size()) return false;
    if (slots[k].workBegin < slots[0].workBegin) return true;
    for (size_t j = 0; j < k; ++j)
        if (slots[j].CrossesMidnight()) return true;
    return false;
}

int64_t AbsenceDeadline::WindowEnd(int32_t day, int64_t msOfDay) const
{
    // Seconds kept: a punch counts by the minute it falls in, so the whole last minute counts.
    if (m_secondsKept) return m_clock.AtTimeOfDay(day, msOfDay - msOfDay % kMinuteMs) + kMinuteMs - 1;
    return m_clock.AtTimeOfDay(day, msOfDay);
}

int64_t AbsenceDeadline::LastInstant(int32_t day, const CalcPeriodSlot& slot, bool beginsNextDay) const
{
    return WindowEnd(day + (beginsNextDay || EndsNextDay(slot) ? 1 : 0), slot.signOutEnd);
}

int64_t AbsenceDeadline::LastInstant(int32_t day, const CalcPeriodRule& rule) const
{
    if (rule.finalPunchOut > 0) return WindowEnd(day, int64_t(rule.finalPunchOut) * kSecondMs);
    return m_clock.Midnight(day + 1) - 1;
}

bool AbsenceDeadline::HasBegun(int32_t day, const std::vector<CalcPeriodSlot>& slots, size_t k) const
{
    if (k >= slots.size()) return true;
    return m_now >= m_clock.AtTimeOfDay(day + (BeginsNextDay(slots, k) ? 1 : 0), slots[k].workBegin);
}

bool AbsenceDeadline::HasBegun(int32_t day) const
{
    return m_now >= m_clock.Midnight(day);
}

}  // namespace Horalux
