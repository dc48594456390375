#pragma once
// Which day results the Details view lists: the status boxes of the statistics page.

namespace Horalux {

struct ResultFilter {
    bool bAll = true;  // every row; true exactly when the other seven are all false
    bool bNormal = false;
    bool bAbsence = false;
    bool bLateIn = false;
    bool bEarlyOut = false;
    bool bOverTime = false;
    bool bLeaveTrip = false;
    bool bReset = false;

    bool NoneChosen() const
    {
        return !bNormal && !bAbsence && !bLateIn && !bEarlyOut && !bOverTime && !bLeaveTrip && !bReset;
    }
};

}  // namespace Horalux
