#pragma once
// One attendance period in the form in which the calendar writes it into a cell.

#include <string>
#include <utility>
#include <vector>

namespace Horalux {

struct CalendarDisplayPeriod {
    std::string id;  // decimal period id; empty when built without a period
    std::string name;
    int32_t colorIndex = -1;
    int32_t kind = 0;                                           // 0 fixed, 1 free
    std::vector<std::pair<std::string, std::string>> segments;  // "hh:mm" begin and end
    float hours = 0.0f;                                         // free period's hours, two decimals
};

}  // namespace Horalux
