#include "CDisplayerForwarder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <set>
#include <vector>

#include "Brisolo/Vistrel.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"

namespace Horalux {

namespace {

constexpr int kPictureQuality = 20;
constexpr int kPointAsWhole = 1;
constexpr int kChannelAttendance = 1;
const char kContext[] = "AttendanceMainControl";
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

bool IsStrangerKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 5;
}

bool HasNamedChannels(int kind)
{
    return kind == 2 || kind == 3 || kind == 5;
}

std::string Translated(const char* text)
{
    return QCoreApplication::translate(kContext, text).toStdString();
}

}  // namespace

CDisplayerForwarder::CDisplayerForwarder(CorvLogic::IAccessControl* access,
                                         CorvLogic::IDeviceManager* devices)
    : m_access(access), m_devices(devices)
{
}

int CDisplayerForwarder::SendToLinkedDisplayers(int64_t deviceId, int32_t channel,
                                                Brisolo::AttendanceInfo message) const
{
    std::set<std::string> displayers;
    if (!m_access || m_access->QueryDeviceDisplayer(deviceId, channel, displayers) != 0) return 0;
    Brisolo::Vistrel* library = Brisolo::Vistrel::GetInstance();
    int sent = 0;
    for (const std::string& registerId : displayers) {
        if (!library->isDevOnline(registerId)) continue;
        message.registerId = registerId;
        library->SendAttendanceToClient(message);
        ++sent;
    }
    return sent;
}

bool CDisplayerForwarder::AnyLinkedDisplayerOnline(int64_t deviceId, int32_t channel) const
{
    std::set<std::string> displayers;
    if (!m_access || m_access->QueryDeviceDisplayer(deviceId, channel, displayers) != 0) return false;
    Brisolo::Vistrel* library = Brisolo::Vistrel::GetInstance();
    for (const std::string& registerId : displayers)
        if (library->isDevOnline(registerId)) return true;
    return false;
}

bool CDisplayerForwarder::IsStrangerPoint(int64_t deviceId, int32_t channel) const
{
    if (!m_devices || !m_access) return false;
    const int kind = m_devices->GetDeviceType(deviceId);
    if (!IsStrangerKind(kind)) return false;
    std::vector<AttendancePointInfo> points;
    if (m_access->QueryAttendancePoint(points) != 0) return false;
    for (const AttendancePointInfo& point : points) {
        if (point.flag != 0 && point.deviceId == deviceId &&
            (kind == kPointAsWhole || point.channel == channel))
            return true;
    }
    return false;
}

std::string CDisplayerForwarder::PointName(int64_t deviceId, int32_t channel) const
{
    CorvLogic::DeviceInfo device;
    if (!m_devices || m_devices->GetDeviceInfo(deviceId, device) != 0) return {};
    std::string name = device.name;
    if (!HasNamedChannels(m_devices->GetDeviceType(deviceId))) return name;
    std::vector<int64_t> channelIds;
    m_devices->QueryChannelID(deviceId, channelIds);
    for (int64_t channelId : channelIds) {
        CorvLogic::ChannelInfo info;
        if (m_devices->GetChannelInfo(channelId, info) == 0 && info.number == channel &&
            info.type == kChannelAttendance)
            return name + "-" + info.name;
    }
    return name;
}

Brisolo::AttendanceInfo CDisplayerForwarder::StrangerMessage(int64_t deviceId, int32_t channel,
                                                             int64_t timeSeconds,
                                                             const QByteArray& picture) const
{
    Brisolo::AttendanceInfo message;
    message.status = Translated("Stranger");
    message.name = Translated("Unknown");
    message.personNumber = "0";
    message.time =
        QDateTime::fromSecsSinceEpoch(timeSeconds).toString(QString::fromLatin1(kTimeFormat)).toStdString();
    message.pointName = PointName(deviceId, channel);
    if (!picture.isEmpty()) {
        message.eventPicture = picture.toBase64().toStdString();
        message.eventPictureLength = static_cast<uint32_t>(message.eventPicture.size());
    }
    return message;
}

int CDisplayerForwarder::SendStranger(int64_t deviceId, int32_t channel, int64_t timeSeconds,
                                      const QByteArray& picture) const
{
    if (!IsStrangerPoint(deviceId, channel)) return 0;
    return SendToLinkedDisplayers(deviceId, channel,
                                  StrangerMessage(deviceId, channel, timeSeconds, picture));
}

std::string CDisplayerForwarder::PictureText(const QString& path)
{
    if (path.isEmpty()) return {};
    const QImage image(path);
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", kPictureQuality)) return {};
    return bytes.toBase64().toStdString();
}

}  // namespace Horalux
