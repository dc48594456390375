#pragma once
// One person, one day, one slot of a period.

#include <QString>
#include <QVector>
#include <cstdint>

namespace Horalux {

struct AttendanceDayResult {
    // Pointers and wide words first, then narrow ones, flags last: a row is as small as its fields
    // allow. The texts are shared with the person's, the day's and the period's other rows. Times
    // of day (below two days in ms) and minutes (of a day or two) fit 32 bits.
    QString departmentPath;
    int64_t personId = 0;
    QString personNumber;
    QString personName;
    QString date;  // "yyyy-MM-dd", one day later for a SecondDay slot
    QString periodName;
    QString remark;
    QVector<int64_t> breakPunches;  // ms of day, in (leave, return) pairs
    int64_t goOut = 0;              // instant, on a go-out row
    int64_t comeBack = 0;
    double absenceHours = 0.0;
    uint32_t periodId = 0;  // 0 = the built-in rest period
    uint32_t slotIndex = 0;
    int32_t checkIn = 0;  // ms of day; 0 = none or outside the sign-in window
    int32_t checkOut = 0;
    int32_t lateMinutes = 0;
    int32_t earlyMinutes = 0;
    int32_t overtimeMinutes = 0;  // after the level ratios
    int32_t handlingSubType = 0;
    int32_t handlingCategory = 0;  // ProcessCategory
    int32_t overtimeLevel = -1;    // -1 none; 0..2 for levels 1..3
    bool crossMidnight = false;    // the period has a slot that crosses midnight
    bool breakCounted = false;
    bool breakException = false;
    bool handled = false;
    // The slot is not yet due at the calculation's moment: a punch it must have is not there (or not
    // inside its window) while its sign-out window is open. Nothing of its hours is credited yet;
    // its absence is 0 unless a sign-in beyond the lateness limit has already made it one.
    bool pending = false;

    bool IsGoOutRow() const { return goOut != 0 || comeBack != 0; }
};

}  // namespace Horalux
