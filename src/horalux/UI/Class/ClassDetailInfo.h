#pragma once
// The shift as the shift page and its detail editor exchange it (ids as decimal text), and one day
// of a loaded shift with its period's name and colour.

#include <cstdint>
#include <string>
#include <vector>

namespace Horalux {

struct ClassDetailInfo {
    std::string id;  // empty: none
    std::string name;
    int32_t cycleMode = 0;               // 0 daily, 1 weekly, 2 monthly
    int32_t cycleCount = 0;              // days 1-31, weeks 1-4 or months 1-3
    std::vector<std::string> periodIds;  // one per day; "0" a rest day; weekly Sunday first
};

struct ClassDayPeriod {
    std::string periodId;
    std::string name;      // empty until looked up
    int32_t colorId = -1;  // -1 until looked up
};

}  // namespace Horalux
