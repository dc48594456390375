/*
 * Answers whether an instant is a holiday by splitting holidays into two kinds. Ranges with a
 * fixed date are collected once at construction, while recurring ones are placed the first time a
 * year is asked for and then kept. Both queries are const yet may fill that per-year cache, so
 * threads sharing one calendar need their own locking.
 */
#include "HolidayCalendar.h"

#include <QDateTime>

#include "Core/ATTCommon.h"

namespace Horalux {

HolidayCalendar::HolidayCalendar(std::vector<HolidayInfo> holidays) : m_holidays(std::move(holidays))
{
    for (const HolidayInfo& h : m_holidays) {
        if (h.mode != DateCycle && h.mode != YearCycle && h.end > h.start)
            m_fixed.emplace_back(h.start, h.end);
    }
}

const std::vector<HolidayCalendar::Range>& HolidayCalendar::RecurringIn(int year) const
{
    auto it = m_recurringByYear.find(year);
    if (it != m_recurringByYear.end()) return it->second;
    std::vector<Range> ranges;
    const int64_t moment = QDateTime(QDate(year, 7, 1), QTime(12, 0)).toMSecsSinceEpoch();
    for (const HolidayInfo& h : m_holidays) {
        if (h.mode != DateCycle && h.mode != YearCycle) continue;
        // Resolving rewrites start and end, so it works on a copy and the stored holiday stays
        // usable for other years.
        HolidayInfo placed = h;
        if (ATTCommon::ResolveHolidayDate(placed, moment) && placed.end > placed.start)
            ranges.emplace_back(placed.start, placed.end);
    }
    // Years without a placement are kept too, as an empty list. Adding to a std::map leaves
    // references to other years valid.
    return m_recurringByYear.emplace(year, std::move(ranges)).first->second;
}

bool HolidayCalendar::Contains(int64_t instant, int year) const
{
    const auto inside = [instant](const Range& r) { return r.first <= instant && instant < r.second; };
    for (const Range& r : m_fixed) {
        if (inside(r)) return true;
    }
    // A range from 30 December 2023 to 3 January 2024 is found for 1 January 2024 only through
    // year - 1.
    for (int y : {year, year - 1}) {
        for (const Range& r : RecurringIn(y)) {
            if (inside(r)) return true;
        }
    }
    return false;
}

std::vector<HolidayCalendar::Range> HolidayCalendar::Placements(int first, int last) const
{
    std::vector<Range> all = m_fixed;
    for (int y = first; y <= last; ++y) {
        const std::vector<Range>& ranges = RecurringIn(y);
        all.insert(all.end(), ranges.begin(), ranges.end());
    }
    return all;
}

}  // namespace Horalux
