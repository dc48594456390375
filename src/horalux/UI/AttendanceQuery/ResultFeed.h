#pragma once
// What the statistics page hands the result view of the searched page once the query job has
// ended, on the GUI thread: the host objects for SetParams and the page's part of the rows for
// SetData. The rows the engine keeps (day results, statistics, first-in/last-out) the view takes
// from the engine itself.

#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "Engine/ProcessItem.h"
#include "Engine/PunchRecordRow.h"
#include "ResultFilter.h"

namespace CorvLogic {
class IAccessControl;
}

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class AttendanceCalculator;
class QDevNameComboBox;

struct ResultFeed {
    CorvModel::ACSUserDataManager* users;
    AttendanceCalculator* engine;
    CorvLogic::IAccessControl* logic;
    const ResultFilter& filter;         // the status boxes of the page
    QDevNameComboBox* exceptionFilter;  // the exception-type filter of the page
    const std::vector<ProcessItem>& processItems;
    const std::vector<PunchRecordRow>& punchRows;
    // The day results the searched view's job took from the engine; the view may take them over.
    std::vector<AttendanceDayResult>& dayResults;
};

}  // namespace Horalux
