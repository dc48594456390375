#pragma once
// The wire form of the terminal messages: a frame is an 8-byte header, "HX", the message kind
// (one byte), a zero byte and the payload length (32-bit big-endian), followed by the payload, a
// JSON object in UTF-8. A frame that breaks any of these rules, or whose payload lacks a field of
// its kind or holds it in the wrong JSON type, is refused; the library then closes the connection.

#include <QByteArray>
#include <QJsonObject>
#include <optional>

#include "Brisolo/TerminalMessages.h"
#include "platform_devices_export.h"

namespace Brisolo {

enum class FrameKind : uint8_t {
    // terminal -> library
    LoginReq = 1,
    BondReq = 2,
    // library -> terminal
    LoginRes = 10,
    BondRes = 11,
    Motify = 12,
    Attendance = 13,
};

struct Frame {
    FrameKind kind = FrameKind::LoginReq;
    QJsonObject payload;
};

class PLATFORM_DEVICES_EXPORT TerminalFrame {
public:
    static constexpr int kHeaderBytes = 8;
    // Pictures travel in frames; anything larger is refused as garbage.
    static constexpr quint32 kMaxPayloadBytes = 8u * 1024u * 1024u;
    // A terminal's requests carry little more than its register ID; the library refuses larger ones.
    static constexpr quint32 kMaxRequestPayloadBytes = 4096u;

    static QByteArray Encode(FrameKind kind, const QJsonObject& payload);

    // Splits a byte stream into frames. Feed what arrives, then take frames until none is left.
    class PLATFORM_DEVICES_EXPORT Decoder {
    public:
        enum class Result { Frame, NeedMore, Bad };
        // Frames whose payload exceeds maxPayloadBytes are Bad.
        explicit Decoder(quint32 maxPayloadBytes = kMaxPayloadBytes) : m_maxPayloadBytes(maxPayloadBytes) {}
        void Feed(const QByteArray& bytes) { m_buffer.append(bytes); }
        // Bad is final: the stream cannot be resynchronised.
        Result Next(Frame& frame);
        // Bytes of a frame not complete yet are held.
        bool HasPartialFrame() const { return !m_buffer.isEmpty(); }

    private:
        quint32 m_maxPayloadBytes;
        QByteArray m_buffer;
        bool m_bad = false;
    };

    // Payloads of the terminal's requests: the register ID, which must be a non-empty text of
    // letters and digits of at most kMaxRegisterIdLength characters.
    static constexpr int kMaxRegisterIdLength = 32;
    static std::optional<std::string> RegisterIdOf(const QJsonObject& payload);
    static QJsonObject RequestPayload(const std::string& registerId);

    // Library -> terminal messages and back (the terminal side reads them).
    static QJsonObject ToJson(const LoginRes& message);
    static QJsonObject ToJson(const BondDeviceRes& message);
    static QJsonObject ToJson(const MotifyInfoReq& message);
    static QJsonObject ToJson(const AttendanceInfo& message);
    static std::optional<LoginRes> LoginResFrom(const QJsonObject& payload);
    static std::optional<BondDeviceRes> BondDeviceResFrom(const QJsonObject& payload);
    static std::optional<MotifyInfoReq> MotifyFrom(const QJsonObject& payload);
    static std::optional<AttendanceInfo> AttendanceFrom(const QJsonObject& payload);
};

}  // namespace Brisolo
