#pragma once

#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceStatistics.h"
#include "Engine/PunchRecordRow.h"

namespace Horalux {

// The report orders of day results and statistics rows. Each text field that decides the order is
// first turned into its rank among the field's distinct values, so the sort compares small integer
// keys and moves each row once, instead of comparing texts scattered over memory and moving whole
// rows n log n times. The order is exactly the comparator's; rows equal under it keep their list order.
class ReportResultOrder {
public:
    // AttendanceReport::LessDayResultByDate: date, number, person id, period id, slot index.
    static void SortByDate(std::vector<AttendanceDayResult>& results);
    // AttendanceReport::LessDayResultByDepartment: department path, number, person id, date, period
    // id, slot index. Its texts are not ranked: the rows' runs of one person are sorted instead, and
    // each person's rows only where their days are out of order, so rows that come person by person
    // cost one pass.
    static void SortByDepartment(std::vector<AttendanceDayResult>& results);
    // AttendanceReport::LessStatisticsByDepartment: department path, number.
    static void SortByDepartment(std::vector<AttendanceStatistics>& rows);
    // Punches by person id, then time.
    static void SortByPersonAndTime(std::vector<PunchRecordRow>& rows);
};

}  // namespace Horalux
