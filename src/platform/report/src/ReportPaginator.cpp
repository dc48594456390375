#include "ReportPaginator.h"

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
