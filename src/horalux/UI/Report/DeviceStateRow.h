#pragma once

#include <QString>
#include <cstdint>

namespace Horalux {

// One line of the Device Attendance State Summary: a go-out/come-back pair of one person-day with
// that day's first and last sign-in, sign-out and overtime punches. Times are ms since the epoch,
// 0 = none.
struct DeviceStateRow {
    int64_t personId = 0;
    QString number;
    QString date;  // "yyyy/MM/dd", the local day of the group's first punch
    int64_t goOut = 0;
    int64_t comeBack = 0;
    int64_t firstSignIn = 0;
    int64_t lastSignOut = 0;
    int64_t firstOvertimeSignIn = 0;
    int64_t lastOvertimeSignOut = 0;
    QString name;
    QString departmentPath;
};

}  // namespace Horalux
