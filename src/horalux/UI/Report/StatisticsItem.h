#pragma once

namespace Horalux {

// The report statistics items: their names live in the event names file, their symbols in the host.
enum StatisticsItem {
    ItemRequireWork = 0,
    ItemRoundWork = 1,
    ItemActualWork = 2,
    ItemLeaveTrip = 3,
    ItemLateIn = 4,
    ItemEarlyOut = 5,
    ItemAbsence = 6,
    ItemOverLevel1 = 7,
    ItemOverLevel2 = 8,
    ItemOverLevel3 = 9,
    ItemCount = 10,
    ItemLegendCount = 7  // the symbol legend and the day cells use items 0 to 6
};

}  // namespace Horalux
