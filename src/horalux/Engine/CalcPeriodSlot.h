#pragma once
// One time slice of a fixed period as the calculation uses it. Times of day are ms
// since local midnight; thresholds are minutes in this struct's order (not PeriodInfo's).

#include <cstdint>
#include <string>

#include "AttendanceRecords.h"

namespace Horalux {

struct CalcPeriodSlot {
    PeriodId periodId = 0;
    std::string periodName;
    int64_t workBegin = 0;
    int64_t workEnd = 0;  // earlier than workBegin when the slot crosses midnight
    double hours = 0.0;
    int64_t signInBegin = 0;
    int64_t signInEnd = 0;
    int64_t signOutBegin = 0;
    int64_t signOutEnd = 0;
    int32_t permitLate = 0;
    int32_t lateAsAbsence = 0;
    int32_t overtimeAfter = 0;
    int32_t permitEarlyLeave = 0;
    int32_t earlyLeaveAsAbsence = 0;
    uint8_t overDay = 0;  // OverDayAs: 0 FirstDay, 1 SecondDay
    uint8_t mustCheckIn = 0;
    uint8_t mustCheckOut = 0;
    uint8_t breakCounted = 0;
    int32_t breakMinutes = 0;
    int64_t breakBegin = 0;
    int64_t breakEnd = 0;
    std::string subPeriodName;

    bool CrossesMidnight() const { return workBegin > workEnd; }
    bool BothMusts() const { return mustCheckIn && mustCheckOut; }
};

}  // namespace Horalux
