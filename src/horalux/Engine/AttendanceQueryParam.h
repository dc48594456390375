#pragma once
// The query record of a calculation. Built by the statistics page
// and by the report page. The engine reads the range texts and bDeductBreak; the first stage reads
// the department, the person, the search texts, both id lists and iLimitedMinutes.

#include <QString>
#include <cstdint>
#include <vector>

namespace Horalux {

struct AttendanceQueryParam {
    QString strBeginTime;                // "yyyy-MM-dd hh:mm:ss", the first day at 00:00:00
    QString strEndTime;                  // the last day at 23:59:59
    uint32_t uDepID = 0;                 // 0 = no department restriction
    QString strDepName;                  // not read by the engine
    uint32_t uPersonID = 0;              // the person whose number equals the trimmed search text
    QString strPersonText;               // not read by the engine
    QString strSearchUpper;              // search text trimmed, upper case
    QString strSearchText;               // search text as typed; empty when the field is empty
    QString strPersonName;               // search text trimmed, set only when no person has it as number
    std::vector<uint32_t> vecDepIDs;     // every department of the host (or the ticked ones)
    std::vector<uint32_t> vecPersonIDs;  // checked persons (reports); empty from the statistics page
    int32_t iReserved = 0;               // not read by the engine
    bool bDeductBreak = false;           // take go-out breaks off the actual hours
    int32_t iLimitedMinutes = 5;         // repeated punches within this many minutes count once
};

}  // namespace Horalux
