#include "ReportPaginator.h"

#include <cstddef>

std::vector<ReportPageSlice> ReportPaginator::Paginate(double bodyHeight, double headHeight,
                                                       const std::vector<double>& rowHeights)
{
    std::vector<ReportPageSlice> pages(1);
    const double available = bodyHeight - headHeight;
    double used = 0;
    for (int row = 0; row < int(rowHeights.size()); ++row) {
        ReportPageSlice* page = &pages.back();
        const bool fits = used + rowHeights[row] <= available;
        if (!fits && page->count > 0) {
            pages.push_back(ReportPageSlice{row, 0});
            page = &pages.back();
            used = 0;
        }
        ++page->count;
        used += rowHeights[row];
    }
    return pages;
}

std::vector<ReportPageSlice> ReportPaginator::Paginate(double bodyHeight, double headHeight,
                                                       const std::vector<double>& rowHeights,
                                                       const std::vector<int>& units)
{
    // Each unit becomes one row of its summed height; the pages of units map back to rows.
    std::vector<double> unitHeights;
    std::vector<int> unitFirstRow;
    for (int row = 0; row < int(rowHeights.size()); ++row) {
        const int unit = row < int(units.size()) ? units[size_t(row)] : -1;
        const bool continues = unit >= 0 && row > 0 && units[size_t(row - 1)] == unit;
        if (!continues) {
            unitHeights.push_back(0);
            unitFirstRow.push_back(row);
        }
        unitHeights.back() += rowHeights[size_t(row)];
    }
    unitFirstRow.push_back(int(rowHeights.size()));
    std::vector<ReportPageSlice> pages = Paginate(bodyHeight, headHeight, unitHeights);
    for (ReportPageSlice& page : pages) {
        const int first = unitFirstRow[size_t(page.first)];
        page.count = unitFirstRow[size_t(page.first + page.count)] - first;
        page.first = first;
    }
    return pages;
}
