#pragma once
// The rows' 32-bit words. The calculation works in 64 bits; a row keeps a time of day (ms, below two
// days: a cross-midnight slot's next-day time adds one) and minutes (of a day or two) in 32 bits,
// which hold them whole. Each place that stores such a value into a row narrows it through these.

#include <cstdint>

#include "AttendanceRecords.h"

namespace Horalux {

inline int32_t RowTimeOfDay(int64_t ms)
{
    return static_cast<int32_t>(ms);
}
inline int32_t RowMinutes(int64_t minutes)
{
    return static_cast<int32_t>(minutes);
}
// The punch-pair rows, the day results and the processing items keep a period id in 32 bits: the
// result pages and the processing forms take it so, and a row held for every person-day of the range
// stays a word smaller; a store numbers its periods far below that. The calculation looks a period
// up by its whole PeriodId.
inline uint32_t RowPeriodId(PeriodId id)
{
    return static_cast<uint32_t>(id);
}

}  // namespace Horalux
