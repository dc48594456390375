#pragma once
// One punch as the evaluator sees it. The last two fields are the local calendar day
// and time of day, computed once when the punch is loaded, so that no routine converts an instant
// per punch. The person's number and name are not copied into each punch: they are the job's person
// record (CalcAttendanceDate::PunchPerson), shared by all the person's punches and rows. Words are
// ordered so that a record (held for every punch of the range) has no padding between them.

#include <cstdint>

namespace Horalux {

struct PunchWorkRecord {
    uint32_t personId = 0;
    uint32_t eventCode = 0;  // PunchEventType
    int64_t time = 0;        // ms since the epoch
    int32_t msOfDay = 0;     // whole seconds since local midnight, in ms (below 86,400,000)
    int32_t localDay = 0;    // local calendar day number (LocalDayClock)
};

}  // namespace Horalux
