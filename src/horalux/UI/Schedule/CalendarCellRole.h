#pragma once
// Item-data roles of a month-calendar cell, inside the range that AttendanceItemRole reserves
// for the calendar (CalendarRoleFirst..CalendarRoleLast).

#include <Qt>

namespace Horalux {

enum CalendarCellRole {
    CalendarHolidayRole = 775,      // QString: name of a holiday covering the cell's date
    CalendarDateRole = 779,         // QDate
    CalendarDayRole = 783,          // int: day of month shown
    CalendarPeriodIdRole = 784,     // QString id ("0" rest period); a rest day first gets int 0
    CalendarPeriodColorRole = 785,  // QColor
    CalendarPeriodTimeRole = 786,   // QString
    CalendarPeriodTime2Role = 787,  // QString: second line of a two-segment period
    CalendarPeriodCountRole = 788,  // QString: segment count
    CalendarPeriodNameRole = 789,   // QString
    CalendarPeriodHoursRole = 790,  // QString: hours text of a free period
    CalendarTempPeriod1IdRole = 791,
    CalendarTempPeriod1ColorRole = 792,
    CalendarTempPeriod1HoursRole = 793,
    CalendarTempPeriod1TimeRole = 794,
    CalendarTempPeriod1Time2Role = 795,
    CalendarTempPeriod1CountRole = 796,
    CalendarTempPeriod1NameRole = 797,
    CalendarTempPeriod2IdRole = 798,
    CalendarTempPeriod2ColorRole = 799,
    CalendarTempPeriod2HoursRole = 800,
    CalendarTempPeriod2TimeRole = 801,
    CalendarTempPeriod2Time2Role = 802,
    CalendarTempPeriod2CountRole = 803,
    CalendarTempPeriod2NameRole = 804,
    CalendarTemporaryRole = 805,      // bool
    CalendarInMonthRole = 806,        // bool, absent on neighbouring months' cells
    CalendarLeaveCategoryRole = 809,  // int: 1 day off, 2 business trip, 3 paid leave
    CalendarLeaveTypeRole = 810,      // QString: sub-type name
    CalendarLeaveTextRole = 811,      // QString: category text
    CalendarLeaveDateRole = 813,      // QString "yyyy-MM-dd"
    CalendarLeaveBeginRole = 814,     // QString "hh:mm"
    CalendarLeaveEndRole = 815,       // QString "hh:mm"
    CalendarLeaveSpanRole = 816       // QString "hh:mm-hh:mm"
};

// Offsets of one period's roles from its id role: the day's period uses a different order.
struct CalendarPeriodRoles {
    int id, color, hours, time, time2, count, name;
};
constexpr CalendarPeriodRoles kDayPeriodRoles{
    CalendarPeriodIdRole,    CalendarPeriodColorRole, CalendarPeriodHoursRole, CalendarPeriodTimeRole,
    CalendarPeriodTime2Role, CalendarPeriodCountRole, CalendarPeriodNameRole};
constexpr CalendarPeriodRoles kTempPeriod1Roles{CalendarTempPeriod1IdRole,    CalendarTempPeriod1ColorRole,
                                                CalendarTempPeriod1HoursRole, CalendarTempPeriod1TimeRole,
                                                CalendarTempPeriod1Time2Role, CalendarTempPeriod1CountRole,
                                                CalendarTempPeriod1NameRole};
constexpr CalendarPeriodRoles kTempPeriod2Roles{CalendarTempPeriod2IdRole,    CalendarTempPeriod2ColorRole,
                                                CalendarTempPeriod2HoursRole, CalendarTempPeriod2TimeRole,
                                                CalendarTempPeriod2Time2Role, CalendarTempPeriod2CountRole,
                                                CalendarTempPeriod2NameRole};

}  // namespace Horalux
