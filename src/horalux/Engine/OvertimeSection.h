#pragma once
// One overtime-level window: minutes of overtime from begin to end count at the
// level's ratio. Weekday 0 = Monday .. 6 = Sunday; level 0, 1, 2 for overtime levels 1, 2, 3.

#include <cstdint>
#include <map>
#include <utility>

namespace Horalux {

struct OvertimeSection {
    int32_t weekday = 0;
    int32_t level = 0;
    int32_t beginMinute = 0;
    int32_t endMinute = 0;
};

using OvertimeLevelMap = std::map<std::pair<int32_t, int32_t>, OvertimeSection>;  // (weekday, level)

}  // namespace Horalux
