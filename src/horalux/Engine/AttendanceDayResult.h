#pragma once
// One person, one day, one slot of a period.

#include <QString>
#include <QVector>
#include <cstdint>

namespace Horalux {

struct AttendanceDayResult {
    // Texts and words first, flags last: a row is as small as its fields allow. The texts are
    // shared with the person's, the day's and the period's other rows.
    QString departmentPath;
    int64_t personId = 0;
    QString personNumber;
    QString personName;
    QString date;  // "yyyy-MM-dd", one day later for a SecondDay slot
    QString periodName;
    uint32_t periodId = 0;  // 0 = the built-in rest period
    uint32_t slotIndex = 0;
    int64_t checkIn = 0;  // ms of day; 0 = none or outside the sign-in window
    int64_t checkOut = 0;
    int64_t lateMinutes = 0;
    int64_t earlyMinutes = 0;
    int64_t overtimeMinutes = 0;  // after the level ratios
    double absenceHours = 0.0;
    int64_t goOut = 0;  // instant, on a go-out row
    int64_t comeBack = 0;
    QVector<int64_t> breakPunches;  // ms of day, in (leave, return) pairs
    QString remark;
    int32_t handlingCategory = 0;
    int32_t handlingSubType = 0;
    int32_t overtimeLevel = -1;  // -1 none; 0..2 for levels 1..3
    bool crossMidnight = false;  // the period has a slot that crosses midnight
    bool breakCounted = false;
    bool breakException = false;
    bool handled = false;

    bool IsGoOutRow() const { return goOut != 0 || comeBack != 0; }
};

}  // namespace Horalux
