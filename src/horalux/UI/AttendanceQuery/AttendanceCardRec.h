#pragma once
// A record that the device extraction dialog received from a device, before it is matched to a
// person and stored as a punch. Time in ms since the epoch.

#include <QMetaType>
#include <QString>
#include <QVector>
#include <cstdint>

namespace Horalux {

struct AttendanceCardRec_t {
    int64_t deviceId = 0;
    int32_t channel = 0;
    QString cardNumber;
    int64_t time = 0;
    QString userId;
    uint32_t eventCode = 0;
    uint32_t methodCode = 0;
    QString pictureFile;
};

}  // namespace Horalux

Q_DECLARE_METATYPE(Horalux::AttendanceCardRec_t)
