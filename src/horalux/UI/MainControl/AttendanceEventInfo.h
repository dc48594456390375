#pragma once
// One punch the monitor shows: what the event list, the detail pane, the stored punch record and
// the display terminals take from it.

#include <QString>
#include <cstdint>

namespace Horalux {

struct AttendanceEventInfo {
    uint32_t serial = 0;
    int64_t deviceId = 0;
    uint32_t channel = 0;
    int64_t channelId = 0;  // the matching channel of the device; 0 when none
    QString timeText;       // "yyyy-MM-dd hh:mm:ss", local time
    QString cardNumber;
    uint32_t personId = 0;
    QString personNumber;
    QString name;
    QString department;
    QString pointName;  // device name, or device name, "-" and channel name
    uint32_t eventCode = 0;
    uint32_t status = 0;
    uint32_t matchScore = 0;
    QString picturePath;  // empty without a picture
};

}  // namespace Horalux
