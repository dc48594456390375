#pragma once
// What the query job of the statistics page hands the result view of the searched page: the
// engine, the query record and the page's lists for the rows that the view's steps produce. The
// job runs on the thread pool, so a view's steps read no widget.

#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceQueryParam.h"
#include "Engine/ProcessItem.h"
#include "Engine/PunchRecordRow.h"

namespace Horalux {

class AttendanceCalculator;

struct ResultQuery {
    AttendanceCalculator* engine;
    const AttendanceQueryParam& param;
    std::vector<ProcessItem>& processItems;  // emptied before the view's steps
    std::vector<PunchRecordRow>& punchRows;
    // The day results, for a view that shows them: taken from the engine on the job, not on the
    // GUI thread. Emptied before the view's steps.
    std::vector<AttendanceDayResult>& dayResults;
};

}  // namespace Horalux
