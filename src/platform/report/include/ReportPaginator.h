#pragma once

#include <vector>

#include "platform_report_export.h"

// The rows that one page carries: rows [first, first + count) of the body, below a repeated column head.
struct PLATFORM_REPORT_EXPORT ReportPageSlice {
    int first = 0;
    int count = 0;
    bool operator==(const ReportPageSlice& other) const
    {
        return first == other.first && count == other.count;
    }
};

// Pagination as pure logic over heights (any unit, the same for all arguments). Every page repeats the
// column head; a row never splits across pages; a row taller than a whole page body still gets a page of
// its own (its height then says how much the painter must shrink it). No rows give one empty page.
class PLATFORM_REPORT_EXPORT ReportPaginator {
public:
    static std::vector<ReportPageSlice> Paginate(double bodyHeight, double headHeight,
                                                 const std::vector<double>& rowHeights);
    // The same, keeping together consecutive rows that carry one unit number (>= 0; -1 is a row on
    // its own): a unit moves whole to the next page when it does not fit.
    static std::vector<ReportPageSlice> Paginate(double bodyHeight, double headHeight,
                                                 const std::vector<double>& rowHeights,
                                                 const std::vector<int>& units);
};
