#pragma once
// An attendance display terminal that exists only in this process: it connects to the display
// terminal library over loopback TCP, logs in with its register ID, asks for its linked devices and
// keeps every message it receives. It decrypts the linked devices with the displayer key it is
// given, as a real terminal does. Runs on the thread that creates it (needs an event loop).

#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

#include "Brisolo/TerminalFrame.h"

class QTcpSocket;

namespace HoraluxHost {

class SimulatedDisplayTerminal : public QObject {
    Q_OBJECT
public:
    explicit SimulatedDisplayTerminal(const std::string& registerId, QObject* parent = nullptr);
    ~SimulatedDisplayTerminal() override;

    // Connects to the library on the loopback port; true once connected (waits at most timeoutMs).
    bool Connect(quint16 port, int timeoutMs = 3000);
    bool IsConnected() const;
    void Disconnect();
    quint16 LocalPort() const;

    void Login();
    void RequestBondDevices();
    // Sends bytes as they are (malformed frames included).
    void SendRaw(const QByteArray& bytes);

    const std::string& RegisterId() const { return m_registerId; }
    const std::vector<Brisolo::LoginRes>& LoginAnswers() const { return m_logins; }
    const std::vector<Brisolo::BondDeviceRes>& BondAnswers() const { return m_bonds; }
    const std::vector<Brisolo::MotifyInfoReq>& Notices() const { return m_notices; }
    const std::vector<Brisolo::AttendanceInfo>& Punches() const { return m_punches; }
    // Frames from the library that did not parse (none is expected).
    int BadFrames() const { return m_badFrames; }

signals:
    void SignalMessage();
    void SignalClosed();

private:
    void OnReadyRead();
    void Keep(const Brisolo::Frame& frame);

    std::string m_registerId;
    QTcpSocket* m_socket = nullptr;
    Brisolo::TerminalFrame::Decoder m_decoder;
    std::vector<Brisolo::LoginRes> m_logins;
    std::vector<Brisolo::BondDeviceRes> m_bonds;
    std::vector<Brisolo::MotifyInfoReq> m_notices;
    std::vector<Brisolo::AttendanceInfo> m_punches;
    int m_badFrames = 0;
};

}  // namespace HoraluxHost
