#pragma once
// One person, one day, one slot of a period.

#include <QString>
#include <QVector>
#include <cstdint>

namespace Horalux {

struct AttendanceDayResult {
    QString departmentPath;
    int64_t personId = 0;
    QString personNumber;
    QString personName;
    QString date;           // "yyyy-MM-dd", one day later for a SecondDay slot
    uint32_t periodId = 0;  // 0 = the built-in rest period
    QString periodName;
    uint32_t slotIndex = 0;
    int64_t checkIn = 0;  // ms of day; 0 = none or outside the sign-in window
    int64_t checkOut = 0;
    int64_t lateMinutes = 0;
    int64_t earlyMinutes = 0;
    int64_t overtimeMinutes = 0;  // after the level ratios
    double absenceHours = 0.0;
    bool crossMidnight = false;  // the period has a slot that crosses midnight
    int64_t goOut = 0;           // instant, on a go-out row
    int64_t comeBack = 0;
    bool breakCounted = false;
    QVector<int64_t> breakPunches;  // ms of day, in (leave, return) pairs
    bool breakException = false;
    bool handled = false;
    int32_t handlingCategory = 0;
    int32_t handlingSubType = 0;
    QString remark;
    int32_t overtimeLevel = -1;  // -1 none; 0..2 for levels 1..3

    bool IsGoOutRow() const { return goOut != 0 || comeBack != 0; }
};

}  // namespace Horalux
