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
};

}  // namespace Horalux
