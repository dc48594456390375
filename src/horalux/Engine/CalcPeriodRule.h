#pragma once
// The calculation's form of a free period's FreeAttendanceInfo. Times are seconds.

#include <cstdint>

namespace Horalux {

struct CalcPeriodRule {
    int32_t workSystemSeconds = 0;
    bool checkInLimited = false;
    int64_t finalPunchIn = 0;  // seconds since midnight
    double hours = 0.0;        // hours a day counts as
    bool overtimeCounted = false;
    double overtimeAfter = 0.0;  // hours
    int32_t finalPunchOut = 0;   // seconds since midnight
    bool mustCheckOut = false;
};

}  // namespace Horalux
