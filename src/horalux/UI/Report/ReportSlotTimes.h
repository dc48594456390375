#pragma once

#include <cstdint>

#include "AttendanceRecords.h"

namespace Horalux {

// Whether a punch of a fixed period's slot is early or late, as the exception reports list them.
// Times are ms since midnight; 0 is no punch. A slot whose work ends before it begins runs over
// midnight (22:00-06:00), and its punches are compared across midnight.
class ReportSlotTimes {
public:
    static bool CrossesMidnight(const SubPeriod& slot) { return slot.workEnd < slot.workBegin; }

    // Left after work began and before it ended.
    static bool IsEarlyCheckOut(const SubPeriod& slot, int64_t out)
    {
        if (out == 0) return false;
        if (CrossesMidnight(slot)) return out > slot.workBegin || out < slot.workEnd;
        return out > slot.workBegin && out < slot.workEnd;
    }

    // Came after work began (for a night slot: in the evening after its begin, or after midnight
    // before its end).
    static bool IsLateCheckIn(const SubPeriod& slot, int64_t in)
    {
        if (in == 0) return false;
        if (CrossesMidnight(slot)) return in > slot.workBegin || in < slot.workEnd;
        return in > slot.workBegin;
    }
};

}  // namespace Horalux
