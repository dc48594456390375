#pragma once
// The module's own item-data roles (756 upward, clear of Qt's and the host toolkit's roles).
// Ids are always stored as decimal text under these roles. Models keep all roles of a row on
// its column-0 item. The host tree roles (1057 id, 1058 node kind or level, 1059 device kind)
// are in CorvModel/TreeItemRole.h.

namespace Horalux {

enum AttendanceItemRole {
    PersonIdRole = 756,       // QString: person id (u32)
    PersonCodeRole = 757,     // QString: person number
    PersonNameRole = 758,     // QString
    PersonDepIdRole = 759,    // QString: department id (u32)
    PersonDepNameRole = 760,  // QString: department path as the host formats it
    // 761 and 762 carry no role.
    PeriodIdRole = 763,         // QString: period id; "0" is the built-in rest period
    PeriodNameRole = 764,       // QString; the translated "Reset Period" for id "0"
    PeriodColorRole = 765,      // int: colour id of the period palette
    PeriodColorIconRole = 766,  // QImage: colour swatch; absent when it cannot be made
    PeriodTypeRole = 767,       // int: 0 fixed, 1 free attendance
    PeriodTimeRole = 768,       // QString: "08:30-12:00|13:30-17:30" or "8.5 hours"
    DayCellRole = 769,          // bool: the cycle-table cell belongs to a day of the cycle
    CellSelectedRole = 770,     // bool: selection mark of a daily cycle-table cell
    ClassIdRole = 771,          // QString: shift id
    ClassNameRole = 772,        // QString
    ClassCycleModeRole = 773,   // int: 0 daily, 1 weekly, 2 monthly
    // 774 carries no role.
    // 775 to 816 are the month calendar's cell roles (schedule pages).
    CalendarRoleFirst = 775,
    CalendarRoleLast = 816,
    ScheduleRuleRole = 817  // int: flag of the "The Rules" column of the shift-choice table
};

}  // namespace Horalux
