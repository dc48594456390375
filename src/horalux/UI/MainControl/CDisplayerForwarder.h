#pragma once
// Forwarding of punches to the attendance display terminals linked to a device: the choice of the
// terminals (linked to the device and channel, online now), the stranger message and the picture
// texts. The monitor calls it for every recognised punch it shows and for every stranger a face
// device reports at a registered attendance point; nothing is queued for offline terminals.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

#include "Brisolo/TerminalMessages.h"

namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
}  // namespace CorvLogic

namespace Horalux {

class CDisplayerForwarder {
public:
    CDisplayerForwarder(CorvLogic::IAccessControl* access, CorvLogic::IDeviceManager* devices);

    // Puts each linked register ID, in ascending order, at the head of the message and sends it to
    // those online. The number of terminals reached; 0 when the host query fails.
    int SendToLinkedDisplayers(int64_t deviceId, int32_t channel, Brisolo::AttendanceInfo message) const;
    // Whether a terminal linked to the device and channel is online now; lets callers skip building
    // a message (pictures are encoded) that nobody would receive.
    bool AnyLinkedDisplayerOnline(int64_t deviceId, int32_t channel) const;

    // A stranger counts only at a device of kind 1, 2, 3 or 5 that is an attendance point in force
    // (for kinds other than 1: that channel of it).
    bool IsStrangerPoint(int64_t deviceId, int32_t channel) const;
    // The device name, and for kinds 2, 3 and 5 "-" and the name of its type-1 channel of that number.
    std::string PointName(int64_t deviceId, int32_t channel) const;
    // The message for a stranger seen at time (seconds since the epoch) with the received picture.
    Brisolo::AttendanceInfo StrangerMessage(int64_t deviceId, int32_t channel, int64_t timeSeconds,
                                            const QByteArray& picture) const;
    // Sends the stranger message when the device is a stranger point; the number of terminals reached.
    int SendStranger(int64_t deviceId, int32_t channel, int64_t timeSeconds, const QByteArray& picture) const;

    // The image file at path as PNG (quality 20), Base64; empty when it cannot be read as an image.
    static std::string PictureText(const QString& path);

private:
    CorvLogic::IAccessControl* m_access = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
};

}  // namespace Horalux
