/*
 * Splits a list of heights into consecutive page slices, filling each page in turn and moving a
 * break back when marked items must stay with what precedes them. Both Paginate overloads take the
 * head height off the body height and pass the rest to PaginateItems. The overload with units
 * first merges rows into items, then turns the item slices back into row slices.
 */
#include "ReportPaginator.h"

#include <cstddef>

namespace {

bool Keeps(const std::vector<bool>& keeps, int item)
{
    return item >= 0 && item < int(keeps.size()) && keeps[size_t(item)];
}

double SumOf(const std::vector<double>& heights, int first, int end)
{
    double sum = 0;
    for (int item = first; item < end; ++item) sum += heights[size_t(item)];
    return sum;
}

}  // namespace

int ReportPaginator::NextPageStart(double available, const ReportPageSlice& page, int item,
                                   const std::vector<double>& heights, const std::vector<bool>& keeps)
{
    if (!Keeps(keeps, item)) return item;
    // Back over the marked items before this one to the item they all keep with.
    int start = item - 1;
    while (start > page.first && Keeps(keeps, start)) --start;
    // Moving the break to the page's first item would leave that page empty. With 100 available
    // and heights 60, 30, 20, the last marked, the break moves from item 2 to item 1, since 30 +
    // 20 fits.
    const bool leavesPageEmpty = start <= page.first;
    const bool fitsTogether = SumOf(heights, start, item + 1) <= available;
    return leavesPageEmpty || !fitsTogether ? item : start;
}

std::vector<ReportPageSlice> ReportPaginator::PaginateItems(double available,
                                                            const std::vector<double>& heights,
                                                            const std::vector<bool>& keeps)
{
    std::vector<ReportPageSlice> pages(1);
    double used = 0;
    for (int item = 0; item < int(heights.size()); ++item) {
        ReportPageSlice* page = &pages.back();
        const bool fits = used + heights[size_t(item)] <= available;
        // An empty page takes its first item whatever the height, so an oversized item cannot
        // stall the loop.
        if (!fits && page->count > 0) {
            const int start = NextPageStart(available, *page, item, heights, keeps);
            page->count = start - page->first;
            pages.push_back(ReportPageSlice{start, item - start});
            page = &pages.back();
            // Items moved over from the previous page already take up room here.
            used = SumOf(heights, start, item);
        }
        ++page->count;
        used += heights[size_t(item)];
    }
    return pages;
}

std::vector<ReportPageSlice> ReportPaginator::Paginate(double bodyHeight, double headHeight,
                                                       const std::vector<double>& rowHeights)
{
    return PaginateItems(bodyHeight - headHeight, rowHeights, {});
}

std::vector<ReportPageSlice> ReportPaginator::Paginate(double bodyHeight, double headHeight,
                                                       const std::vector<double>& rowHeights,
                                                       const std::vector<int>& units,
                                                       const std::vector<bool>& keepsWithPrevious)
{
    // Each unit becomes one item of its summed height, marked when its first row is; the pages of
    // items map back to rows.
    std::vector<double> unitHeights;
    std::vector<bool> unitKeeps;
    std::vector<int> unitFirstRow;
    for (int row = 0; row < int(rowHeights.size()); ++row) {
        const int unit = row < int(units.size()) ? units[size_t(row)] : -1;
        // A row with a negative or absent unit forms an item of its own.
        const bool continues = unit >= 0 && row > 0 && units[size_t(row - 1)] == unit;
        if (!continues) {
            unitHeights.push_back(0);
            unitKeeps.push_back(Keeps(keepsWithPrevious, row));
            unitFirstRow.push_back(row);
        }
        unitHeights.back() += rowHeights[size_t(row)];
    }
    // The closing entry gives the last item an end row, and gives an empty report's single page a
    // valid lookup.
    unitFirstRow.push_back(int(rowHeights.size()));
    std::vector<ReportPageSlice> pages = PaginateItems(bodyHeight - headHeight, unitHeights, unitKeeps);
    for (ReportPageSlice& page : pages) {
        const int first = unitFirstRow[size_t(page.first)];
        // This needs page.first as an item index, so it comes before the overwrite.
        page.count = unitFirstRow[size_t(page.first + page.count)] - first;
        page.first = first;
    }
    return pages;
}
