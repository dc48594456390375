#pragma once
// One processing entry in text form: a sign-in or sign-out correction, leave, business
// trip, paid leave or go-out correction. Built by the processing forms and the result pages, stored
// and loaded by the engine.

#include <QString>
#include <cstdint>

namespace Horalux {

struct ProcessItem {
    QString strDate;  // "yyyy-MM-dd hh:mm:ss" (handling time) to store; "yyyy-MM-dd" when loaded
    uint32_t personId = 0;
    QString personNumber;  // empty when loaded by the engine
    QString personName;
    QString department;
    QString handleText;
    double hours = 0.0;     // covered hours, or the leave amount
    uint32_t category = 0;  // ProcessCategory
    uint32_t subType = 0;   // category 0: 0 sign in, 1 sign out, 2 both; 1..3: leave type id
    int64_t begin = 0;      // ms since the epoch; 0 = derive from the handling time
    int64_t end = 0;        // ms since the epoch; 0 = begin + hours
    QString remark;
    double absenceHours = 0.0;  // copies of a day result, not stored
    uint32_t lateMinutes = 0;
    uint32_t earlyMinutes = 0;
    uint32_t periodId = 0;   // period of the handled slot
    uint32_t slotIndex = 0;  // index of the handled slot
    QString handler;         // operator's login name
};

}  // namespace Horalux
