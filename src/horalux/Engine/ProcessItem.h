#pragma once
// One processing entry in text form: a sign-in or sign-out correction, leave, business
// trip, paid leave or go-out correction. Built by the processing forms and the result pages, stored
// and loaded by the engine.

#include <QString>
#include <cstdint>

namespace Horalux {

struct ProcessItem {
    QString HandleTime;    // "yyyy-MM-dd hh:mm:ss" (handling time) to store; "yyyy-MM-dd" when loaded
    int64_t PersonId = 0;  // a 32-bit person id, widened
    QString PersonCode;    // person number; empty when loaded by the engine
    QString PersonName;
    QString Department;
    double Hours = 0.0;     // covered hours, or the leave amount
    uint32_t Category = 0;  // ProcessCategory
    uint32_t SubType = 0;   // category 0: 0 sign in, 1 sign out, 2 both; 1..3: leave type id
    int64_t BeginTime = 0;  // ms since the epoch; 0 = derive from the handling time
    int64_t EndTime = 0;    // ms since the epoch; 0 = begin + hours
    QString Remark;
    uint32_t PeriodId = 0;  // period of the handled slot; 0 none
    int32_t SlotIndex = 0;  // index of the handled slot; -1 none
    QString Handler;        // operator's login name
    // Copies of a day result for the result pages' dialogs; not stored.
    QString handleText;
    double absenceHours = 0.0;
    uint32_t lateMinutes = 0;
    uint32_t earlyMinutes = 0;
};

}  // namespace Horalux
