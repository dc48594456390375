#pragma once
// The values the device details dialog shows for one device.

#include <QString>
#include <cstdint>

namespace Horalux {

struct DeviceDetailInfo_t {
    QString title;  // the device name
    QString ip;
    QString type;
    QString model;
    QString state;
    QString serialNumber;  // not shown
    QString version;
    int32_t cardReaderCount = 0;
    int32_t recordCount = 0;       // not shown
    int32_t alarmRecordCount = 0;  // not shown
};

}  // namespace Horalux
