#include "AttendanceRecords.h"

namespace {
constexpr int64_t kWholeDayEnd = 86340000;        // 23:59
constexpr int64_t kDefaultBreakBegin = 36000000;  // 10:00:00
constexpr int64_t kDefaultBreakEnd = 37800000;    // 10:30:00
constexpr int32_t kDefaultBreakMinutes = 15;
}  // namespace

PeriodInfo BuiltInRestPeriod()
{
    PeriodInfo rest;
    rest.id = kRestPeriodId;
    rest.name = "Reset Period";
    rest.type = FixAtten;
    rest.colorId = kRestPeriodColorId;
    SubPeriod slot;
    slot.hours = 0.0;
    slot.workBegin = 0;
    slot.workEnd = kWholeDayEnd;
    slot.signInBegin = 0;
    slot.signInEnd = kWholeDayEnd;
    slot.signOutBegin = 0;
    slot.signOutEnd = kWholeDayEnd;
    slot.mustCheckIn = true;
    slot.mustCheckOut = true;
    slot.breakEnabled = false;
    slot.breakMinutes = kDefaultBreakMinutes;
    slot.breakBegin = kDefaultBreakBegin;
    slot.breakEnd = kDefaultBreakEnd;
    slot.name = "SubPeriod";
    rest.subPeriods.push_back(slot);
    return rest;
}
