#pragma once
// One person over the queried range.

#include <QString>
#include <cstdint>

namespace Horalux {

struct AttendanceStatistics {
    QString departmentPath;
    uint32_t personId = 0;
    QString personNumber;
    QString personName;
    double actualHours = 0.0;
    uint32_t lateMinutes = 0;
    uint32_t lateCount = 0;
    uint32_t earlyMinutes = 0;
    uint32_t earlyCount = 0;
    uint32_t overtimeMinutes = 0;
    uint32_t overtimeCount = 0;
    double absenceHours = 0.0;
    uint32_t absenceCount = 0;
    double breakHours = 0.0;
    uint32_t breakCount = 0;
    double leaveHours = 0.0;
    uint32_t leaveCount = 0;
    double restDayHours = 0.0;
    uint32_t restDayCount = 0;
    double holidayDays = 0.0;
    double standardHours = 0.0;
    double daysOffHours = 0.0;
    uint32_t daysOffCount = 0;
    double presenceHours = 0.0;
};

}  // namespace Horalux
