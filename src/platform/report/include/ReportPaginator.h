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
    // its own): a unit moves whole to the next page when it does not fit. A row marked in
    // keepsWithPrevious (a total) never opens a page while the row it follows can go along: when it
    // does not fit, it moves to the next page together with the marked rows before it and the first
    // unmarked row before those (a group's last row), unless they fill their page from its top or
    // would not fit a page together.
    static std::vector<ReportPageSlice> Paginate(double bodyHeight, double headHeight,
                                                 const std::vector<double>& rowHeights,
                                                 const std::vector<int>& units,
                                                 const std::vector<bool>& keepsWithPrevious = {});

private:
    static std::vector<ReportPageSlice> PaginateItems(double available, const std::vector<double>& heights,
                                                      const std::vector<bool>& keeps);
    // Where the page after `page` starts when item `item` does not fit on it.
    static int NextPageStart(double available, const ReportPageSlice& page, int item,
                             const std::vector<double>& heights, const std::vector<bool>& keeps);
};
