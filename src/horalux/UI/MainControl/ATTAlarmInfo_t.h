#pragma once
// One punch on its way from a host callback to the monitor's GUI thread. The picture travels as a
// QByteArray, so every copy owns its bytes and nothing has to be released by hand.

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <cstdint>

namespace Horalux {

struct ATTAlarmInfo_t {
    static constexpr uint32_t kFaceEventCode = 999;
    static constexpr uint32_t kForwardedStatus = 2;  // a recognised punch that display terminals get

    int64_t deviceId = -1;
    uint32_t channel = 0;
    int64_t time = 0;  // seconds since the epoch
    QString cardNumber;
    QString userId;  // the person number as the device knows it, or the stranger marker
    uint32_t eventCode = 0;
    uint32_t status = 0;
    QByteArray picture;
    uint32_t matchScore = 0;

    static QString StrangerMarker() { return QStringLiteral("VANE_STRANGER"); }
};

}  // namespace Horalux

Q_DECLARE_METATYPE(Horalux::ATTAlarmInfo_t)
