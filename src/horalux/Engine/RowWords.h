#pragma once
// The rows' 32-bit words. The calculation works in 64 bits; a row keeps a time of day (ms, below two
// days: a cross-midnight slot's next-day time adds one) and minutes (of a day or two) in 32 bits,
// which hold them whole. Each place that stores such a value into a row narrows it through these.

#include <cstdint>

namespace Horalux {

inline int32_t RowTimeOfDay(int64_t ms)
{
    return static_cast<int32_t>(ms);
}
inline int32_t RowMinutes(int64_t minutes)
{
    return static_cast<int32_t>(minutes);
}

}  // namespace Horalux
