#include "devices/SimulatedDisplayTerminal.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace HoraluxHost {

using Brisolo::FrameKind;
using Brisolo::TerminalFrame;

SimulatedDisplayTerminal::SimulatedDisplayTerminal(const std::string& registerId, QObject* parent)
    : QObject(parent), m_registerId(registerId), m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::readyRead, this, &SimulatedDisplayTerminal::OnReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &SimulatedDisplayTerminal::SignalClosed);
}

SimulatedDisplayTerminal::~SimulatedDisplayTerminal() = default;

bool SimulatedDisplayTerminal::Connect(quint16 port, int timeoutMs)
{
    m_socket->connectToHost(QHostAddress::LocalHost, port);
    return m_socket->waitForConnected(timeoutMs);
}

bool SimulatedDisplayTerminal::IsConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void SimulatedDisplayTerminal::Disconnect()
{
    m_socket->disconnectFromHost();
}

quint16 SimulatedDisplayTerminal::LocalPort() const
{
    return m_socket->localPort();
}

void SimulatedDisplayTerminal::Login()
{
    SendRaw(TerminalFrame::Encode(FrameKind::LoginReq, TerminalFrame::RequestPayload(m_registerId)));
}

void SimulatedDisplayTerminal::RequestBondDevices()
{
    SendRaw(TerminalFrame::Encode(FrameKind::BondReq, TerminalFrame::RequestPayload(m_registerId)));
}

void SimulatedDisplayTerminal::SendRaw(const QByteArray& bytes)
{
    m_socket->write(bytes);
    m_socket->flush();
}

void SimulatedDisplayTerminal::OnReadyRead()
{
    m_decoder.Feed(m_socket->readAll());
    Brisolo::Frame frame;
    for (;;) {
        const auto result = m_decoder.Next(frame);
        if (result == TerminalFrame::Decoder::Result::Bad) ++m_badFrames;
        if (result != TerminalFrame::Decoder::Result::Frame) break;
        Keep(frame);
    }
    emit SignalMessage();
}

void SimulatedDisplayTerminal::Keep(const Brisolo::Frame& frame)
{
    bool ok = false;
    switch (frame.kind) {
        case FrameKind::LoginRes:
            if (auto m = TerminalFrame::LoginResFrom(frame.payload)) m_logins.push_back(*m), ok = true;
            break;
        case FrameKind::BondRes:
            if (auto m = TerminalFrame::BondDeviceResFrom(frame.payload)) m_bonds.push_back(*m), ok = true;
            break;
        case FrameKind::Motify:
            if (auto m = TerminalFrame::MotifyFrom(frame.payload)) m_notices.push_back(*m), ok = true;
            break;
        case FrameKind::Attendance:
            if (auto m = TerminalFrame::AttendanceFrom(frame.payload)) m_punches.push_back(*m), ok = true;
            break;
        default:
            break;
    }
    if (!ok) ++m_badFrames;
}

}  // namespace HoraluxHost
