#pragma once
// One person, day and period on the first-in/last-out page.

#include <QString>
#include <cstdint>

namespace Horalux {

struct FirstLastResult {
    QString date;  // "yyyy-MM-dd", one day later for an over-day slot
    QString departmentPath;
    int64_t personId = 0;
    QString personName;
    double realHours = 0.0;   // sum over the complete pairs of out minus in
    double totalHours = 0.0;  // last out minus first in
    QString firstInText;      // "hh:mm"
    QString lastOutText;
    int64_t firstIn = 0;  // ms of day
    int64_t lastOut = 0;
    QString inOutText;  // "in-out/in-out/in"
};

}  // namespace Horalux
