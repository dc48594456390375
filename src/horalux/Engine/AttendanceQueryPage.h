#pragma once
// The eight result pages of the statistics page. The same number is the page button's
// id, the result view's stack index and the page argument of AttendanceCalculator::Calculate.

namespace Horalux {

enum AttendanceQueryPage : int {
    PageRecord = 0,      // raw punch records
    PageDetails = 1,     // per-day results
    PageStatistics = 2,  // per-person totals
    PageOverWork = 3,    // days with overtime
    PageException = 4,   // exception days and their handling
    PageLeave = 5,       // go-out days and their handling
    PageDayOff = 6,      // stored leave, business-trip and paid-leave entries
    PageFirstLast = 7    // first punch in and last punch out per day
};

}  // namespace Horalux
