#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace Horalux {

// One person, one calendar day, one period: the merged slots of the engine's day results.
struct ReportDayRow {
    QString departmentPath;
    int64_t personId = 0;
    QString number;
    QString name;
    QString date;  // "yyyy-MM-dd"
    int32_t periodId = 0;
    std::vector<std::pair<int64_t, int64_t>> punchPairs;  // (check-in, check-out), ms of day, 0 = none
    int64_t lateMinutes = 0;
    int64_t earlyMinutes = 0;
    int64_t overtimeMinutes = 0;
    double absenceHours = 0.0;
    bool crossesMidnight = false;
    QString cafeTimeText;
    int32_t overtimeLevel = -1;
    bool handled = false;
    double leaveHours = 0.0;  // leave, travel and paid leave of the person-day that this row carries
    // The merged slots by slot index (bit k: slot k; slots from 64 on share bit 63), and those of
    // them that are not yet due (AttendanceDayResult::pending): their hours are credited nowhere yet.
    uint64_t slotBits = 0;
    uint64_t pendingSlotBits = 0;
    double pendingLeaveHours = 0.0;  // the parts of leaveHours, lateMinutes and earlyMinutes that lie
    int64_t pendingLateMinutes = 0;  // on pending slots
    int64_t pendingEarlyMinutes = 0;
};

}  // namespace Horalux
