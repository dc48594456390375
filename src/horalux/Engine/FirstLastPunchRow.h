#pragma once
// One row of stage 1 for the first-in/last-out page. In a cross-midnight slot a time of
// the next day is its ms since midnight plus 86,400,000.

#include <QPair>
#include <QString>
#include <QVector>
#include <cstdint>

#include "AttendanceRecords.h"

namespace Horalux {

struct FirstLastPunchRow {
    uint32_t personId = 0;
    QString personNumber;
    SlotIndex slotIndex = 0;
    QString personName;
    QString periodName;
    int64_t firstIn = 0;
    int64_t lastOut = 0;
    QVector<QPair<int64_t, int64_t>> pairs;  // (in, out); out 0 = none
    PeriodId periodId = 0;
    int64_t day = 0;
    bool crossMidnight = false;
    bool freeAttendance = false;
};

}  // namespace Horalux
