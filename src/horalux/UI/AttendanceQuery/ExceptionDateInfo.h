#pragma once
// What the two exception-handling dialogs send to the result views: a correction, a leave of a kind
// and number of hours, or a go-out/come-back pair. Travels only through direct connections.

#include <QString>
#include <cstdint>

namespace Horalux {

struct ExceptionDateInfo_t {
    int iCategory = 0;       // ProcessCategory
    int iKind = 0;           // index of the leave kind (also sent with a correction)
    int iCheckType = -1;     // correction: 0 sign in, 1 sign out; leave: -1
    int iSubType = 0;        // sub-type of a go-out/come-back entry
    double dHours = 0.0;     // leave hours
    int64_t iBeginTime = 0;  // go-out instant, ms since the epoch
    int64_t iEndTime = 0;    // come-back instant, ms since the epoch
    QString strRemark;
};

}  // namespace Horalux
