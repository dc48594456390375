#include "Brisolo/TerminalFrame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtEndian>

namespace Brisolo {

namespace {

constexpr char kMagic0 = 'H';
constexpr char kMagic1 = 'X';
constexpr int kKindOffset = 2;
constexpr int kPadOffset = 3;
constexpr int kLengthOffset = 4;

bool IsKnownKind(uint8_t kind)
{
    switch (static_cast<FrameKind>(kind)) {
        case FrameKind::LoginReq:
        case FrameKind::BondReq:
        case FrameKind::LoginRes:
        case FrameKind::BondRes:
        case FrameKind::Motify:
        case FrameKind::Attendance:
            return true;
    }
    return false;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Strict readers: a missing field or one of another JSON type makes the message invalid.
bool ReadText(const QJsonObject& object, const char* key, std::string& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString()) return false;
    out = value.toString().toStdString();
    return true;
}

template <typename Int>
bool ReadInt(const QJsonObject& object, const char* key, Int& out, qint64 low, qint64 high)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble()) return false;
    const double number = value.toDouble();
    if (number != static_cast<double>(static_cast<qint64>(number))) return false;
    const qint64 whole = static_cast<qint64>(number);
    if (whole < low || whole > high) return false;
    out = static_cast<Int>(whole);
    return true;
}

bool ReadU32(const QJsonObject& object, const char* key, uint32_t& out)
{
    return ReadInt(object, key, out, 0, 0xFFFFFFFFLL);
}

bool ReadI32(const QJsonObject& object, const char* key, int32_t& out)
{
    return ReadInt(object, key, out, INT32_MIN, INT32_MAX);
}

}  // namespace

QByteArray TerminalFrame::Encode(FrameKind kind, const QJsonObject& payload)
{
    const QByteArray body = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    QByteArray frame(kHeaderBytes, '\0');
    frame[0] = kMagic0;
    frame[1] = kMagic1;
    frame[kKindOffset] = static_cast<char>(kind);
    qToBigEndian<quint32>(static_cast<quint32>(body.size()), frame.data() + kLengthOffset);
    return frame + body;
}

TerminalFrame::Decoder::Result TerminalFrame::Decoder::Next(Frame& frame)
{
    if (m_bad) return Result::Bad;
    if (m_buffer.size() < kHeaderBytes) return Result::NeedMore;
    const auto kind = static_cast<uint8_t>(m_buffer[kKindOffset]);
    const quint32 length = qFromBigEndian<quint32>(m_buffer.constData() + kLengthOffset);
    if (m_buffer[0] != kMagic0 || m_buffer[1] != kMagic1 || m_buffer[kPadOffset] != '\0' ||
        !IsKnownKind(kind) || length > m_maxPayloadBytes) {
        m_bad = true;
        m_buffer.clear();
        return Result::Bad;
    }
    if (static_cast<quint64>(m_buffer.size()) < kHeaderBytes + static_cast<quint64>(length))
        return Result::NeedMore;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(m_buffer.mid(kHeaderBytes, static_cast<int>(length)), &error);
    m_buffer.remove(0, kHeaderBytes + static_cast<int>(length));
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_bad = true;
        m_buffer.clear();
        return Result::Bad;
    }
    frame.kind = static_cast<FrameKind>(kind);
    frame.payload = document.object();
    return Result::Frame;
}

std::optional<std::string> TerminalFrame::RegisterIdOf(const QJsonObject& payload)
{
    static const QRegularExpression kRegisterId(QStringLiteral("^[a-zA-Z0-9]+$"));
    const QJsonValue value = payload.value(QLatin1String("registerId"));
    if (!value.isString()) return std::nullopt;
    const QString id = value.toString();
    if (id.size() > kMaxRegisterIdLength || !kRegisterId.match(id).hasMatch()) return std::nullopt;
    return id.toStdString();
}

QJsonObject TerminalFrame::RequestPayload(const std::string& registerId)
{
    return QJsonObject{{QStringLiteral("registerId"), Text(registerId)}};
}

QJsonObject TerminalFrame::ToJson(const LoginRes& m)
{
    return QJsonObject{{QStringLiteral("result"), m.result},
                       {QStringLiteral("status"), qint64(m.status)},
                       {QStringLiteral("registerId"), Text(m.registerId)},
                       {QStringLiteral("name"), Text(m.displayerName)},
                       {QStringLiteral("reserved"), Text(m.reserved)},
                       {QStringLiteral("ip"), Text(m.ip)},
                       {QStringLiteral("port"), m.port}};
}

QJsonObject TerminalFrame::ToJson(const BondDeviceRes& m)
{
    QJsonArray devices;
    for (const BondDeviceItem& item : m.devices) {
        QJsonArray channels;
        for (int32_t channel : item.channels) channels.append(channel);
        devices.append(QJsonObject{{QStringLiteral("ip"), Text(item.ip)},
                                   {QStringLiteral("number"), Text(item.number)},
                                   {QStringLiteral("account"), Text(item.account)},
                                   {QStringLiteral("secret"), Text(item.secret)},
                                   {QStringLiteral("channels"), channels}});
    }
    return QJsonObject{
        {QStringLiteral("result"), m.result},         {QStringLiteral("registerId"), Text(m.registerId)},
        {QStringLiteral("status"), qint64(m.status)}, {QStringLiteral("key"), Text(m.key)},
        {QStringLiteral("devices"), devices},         {QStringLiteral("reserved"), Text(m.reserved)}};
}

QJsonObject TerminalFrame::ToJson(const MotifyInfoReq& m)
{
    return QJsonObject{{QStringLiteral("registerId"), Text(m.registerId)},
                       {QStringLiteral("kind"), qint64(m.kind)}};
}

QJsonObject TerminalFrame::ToJson(const AttendanceInfo& m)
{
    return QJsonObject{{QStringLiteral("registerId"), Text(m.registerId)},
                       {QStringLiteral("status"), Text(m.status)},
                       {QStringLiteral("name"), Text(m.name)},
                       {QStringLiteral("sex"), m.sex},
                       {QStringLiteral("personNumber"), Text(m.personNumber)},
                       {QStringLiteral("department"), Text(m.department)},
                       {QStringLiteral("time"), Text(m.time)},
                       {QStringLiteral("pointName"), Text(m.pointName)},
                       {QStringLiteral("reservedValue"), qint64(m.reserved)},
                       {QStringLiteral("eventPictureLength"), qint64(m.eventPictureLength)},
                       {QStringLiteral("eventPicture"), Text(m.eventPicture)},
                       {QStringLiteral("photoLength"), qint64(m.photoLength)},
                       {QStringLiteral("photo"), Text(m.photo)},
                       {QStringLiteral("score"), qint64(m.score)},
                       {QStringLiteral("remark"), Text(m.remark)}};
}

std::optional<LoginRes> TerminalFrame::LoginResFrom(const QJsonObject& o)
{
    LoginRes m;
    uint32_t result = 0;
    if (!ReadU32(o, "result", result) || result > 1 || !ReadU32(o, "status", m.status) ||
        !ReadText(o, "registerId", m.registerId) || !ReadText(o, "name", m.displayerName) ||
        !ReadText(o, "reserved", m.reserved) || !ReadText(o, "ip", m.ip) || !ReadI32(o, "port", m.port))
        return std::nullopt;
    m.result = static_cast<uint8_t>(result);
    return m;
}

std::optional<BondDeviceRes> TerminalFrame::BondDeviceResFrom(const QJsonObject& o)
{
    BondDeviceRes m;
    uint32_t result = 0;
    if (!ReadU32(o, "result", result) || result > 1 || !ReadText(o, "registerId", m.registerId) ||
        !ReadU32(o, "status", m.status) || !ReadText(o, "key", m.key) ||
        !ReadText(o, "reserved", m.reserved) || !o.value(QLatin1String("devices")).isArray())
        return std::nullopt;
    m.result = static_cast<uint8_t>(result);
    for (const QJsonValue& value : o.value(QLatin1String("devices")).toArray()) {
        const QJsonObject d = value.toObject();
        BondDeviceItem item;
        if (!value.isObject() || !ReadText(d, "ip", item.ip) || !ReadText(d, "number", item.number) ||
            !ReadText(d, "account", item.account) || !ReadText(d, "secret", item.secret) ||
            !d.value(QLatin1String("channels")).isArray())
            return std::nullopt;
        for (const QJsonValue& channel : d.value(QLatin1String("channels")).toArray()) {
            if (!channel.isDouble()) return std::nullopt;
            item.channels.insert(channel.toInt());
        }
        m.devices.push_back(std::move(item));
    }
    return m;
}

std::optional<MotifyInfoReq> TerminalFrame::MotifyFrom(const QJsonObject& o)
{
    MotifyInfoReq m;
    if (!ReadText(o, "registerId", m.registerId) || !ReadU32(o, "kind", m.kind)) return std::nullopt;
    return m;
}

std::optional<AttendanceInfo> TerminalFrame::AttendanceFrom(const QJsonObject& o)
{
    AttendanceInfo m;
    if (!ReadText(o, "registerId", m.registerId) || !ReadText(o, "status", m.status) ||
        !ReadText(o, "name", m.name) || !ReadI32(o, "sex", m.sex) ||
        !ReadText(o, "personNumber", m.personNumber) || !ReadText(o, "department", m.department) ||
        !ReadText(o, "time", m.time) || !ReadText(o, "pointName", m.pointName) ||
        !ReadU32(o, "reservedValue", m.reserved) || !ReadU32(o, "eventPictureLength", m.eventPictureLength) ||
        !ReadText(o, "eventPicture", m.eventPicture) || !ReadU32(o, "photoLength", m.photoLength) ||
        !ReadText(o, "photo", m.photo) || !ReadU32(o, "score", m.score) || !ReadText(o, "remark", m.remark))
        return std::nullopt;
    return m;
}

}  // namespace Brisolo
