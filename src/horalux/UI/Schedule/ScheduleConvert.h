#pragma once
// Conversions between the editors' texts and the host's schedule records. Dates are local
// calendar days; a range's begin and end are both the local 00:00:00 of their day.

#include <QDate>
#include <QString>
#include <cstdint>
#include <string>

#include "AttendanceRecords.h"
#include "SchedulePayloads.h"

namespace Horalux {

class ScheduleConvert {
public:
    static constexpr const char* kDateFormat = "yyyy-MM-dd";

    // Local 00:00:00 of the "yyyy-MM-dd" day in ms since the epoch; -1 for an unreadable text.
    static int64_t DayStart(const std::string& dateText);
    static int64_t DayStart(const QDate& date);
    // The local date of an instant as "yyyy-MM-dd".
    static std::string DateText(int64_t instant);
    // Base-10 texts; unreadable texts give 0 (person 0, shift 0).
    static uint32_t PersonId(const std::string& text);
    static int64_t Id64(const std::string& text);

    static PersonScheduleRecord ToPersonRecord(uint32_t personId,
                                               const AccessControlLogical::ScheduleRow& row);
    static DepartmentScheduleRecord ToDepartmentRecord(uint64_t departmentId,
                                                       const AccessControlLogical::ScheduleRow& row);
    static AccessControlLogical::ScheduleRow ToRow(int64_t shiftId, int64_t begin, int64_t end,
                                                   uint32_t overtimeFlag);
};

}  // namespace Horalux
