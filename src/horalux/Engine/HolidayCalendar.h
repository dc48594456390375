#pragma once
// The placements of the host's holidays in the years a calculation touches. Fixed-date holidays
// keep their stored range; yearly and monthly ones are placed with ATTCommon::ResolveHolidayDate
// once per year and kept. A day of year Y belongs to a holiday placed in Y or in Y - 1, so that a
// holiday running over New Year covers the first days of January; a holiday a
// year lacks (29 February) has no placement there.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "AttendanceRecords.h"

namespace Horalux {

class HolidayCalendar {
public:
    using Range = std::pair<int64_t, int64_t>;  // [start, end), ms since the epoch

    HolidayCalendar() = default;
    explicit HolidayCalendar(std::vector<HolidayInfo> holidays);

    // Whether the instant, which lies in the local calendar year `year`, is a holiday.
    bool Contains(int64_t instant, int year) const;
    // Every placement from year `first` to year `last`, fixed-date holidays once.
    std::vector<Range> Placements(int first, int last) const;

private:
    const std::vector<Range>& RecurringIn(int year) const;

    std::vector<HolidayInfo> m_holidays;
    std::vector<Range> m_fixed;
    mutable std::map<int, std::vector<Range>> m_recurringByYear;
};

}  // namespace Horalux
