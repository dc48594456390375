#pragma once
// One stored punch of a selected person.

#include <QString>
#include <cstdint>

namespace Horalux {

struct PunchRecordRow {
    int64_t personId = 0;
    int64_t personNumber = 0;
    int64_t time = 0;        // ms since the epoch
    uint32_t eventCode = 0;  // PunchEventType
    uint32_t methodCode = 0;
    QString remark;
    int64_t deviceId = 0;  // 0 = imported
    int64_t value1 = 0;
    int64_t value2 = 0;
    QString personName;
    QString departmentPath;
    QString deviceName;  // tr("Import") for device 0
    QString pictureFile;
};

}  // namespace Horalux
