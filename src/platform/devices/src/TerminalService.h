#pragma once
// The terminal service behind Vistrel: a TCP server on the loopback interface, run on its own thread.
// Connection state is shared with callers on other threads under m_mutex; sockets are touched on
// the service thread only.

#include <QObject>
#include <QThread>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Brisolo/TerminalFrame.h"

class QTcpServer;
class QTcpSocket;

namespace Brisolo {

class TerminalService {
public:
    using EventSink = std::function<void(CallBackType, TerminalEvent&)>;

    TerminalService(EventSink sink);
    ~TerminalService();

    // Binds and starts the thread; false when the port cannot be bound.
    bool Start(int port, int maxConnections);
    int Port() const { return m_port; }

    bool IsLoggedIn(const std::string& registerId) const;
    // Marks the waiting login of (ip, port) logged in when accepted, and sends the answer.
    void AnswerLogin(const LoginRes& message);
    void SendToLoggedIn(const std::string& registerId, FrameKind kind, const QJsonObject& payload);
    // An empty ip closes every connection of the register ID.
    void Close(const std::string& registerId, const std::string& ip, int port);

private:
    struct Connection {
        QTcpSocket* socket = nullptr;
        std::string ip;
        int port = 0;
        std::string registerId;  // from its login request; empty before
        bool loginWaiting = false;
        bool loggedIn = false;
        TerminalFrame::Decoder decoder;
    };

    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);
    void OnDisconnected(QTcpSocket* socket);
    // Handles one frame of a terminal; false refuses it (the connection is then closed).
    bool HandleFrame(QTcpSocket* socket, const Frame& frame);
    void RefuseBond(QTcpSocket* socket, const std::string& registerId);
    void Write(QTcpSocket* socket, const QByteArray& frame);
    Connection* Find(QTcpSocket* socket);
    // Runs f on the service thread.
    void Post(std::function<void()> f);
    void Shutdown();

    EventSink m_sink;
    QThread m_thread;
    QObject* m_context = nullptr;  // lives on m_thread
    QTcpServer* m_server = nullptr;
    int m_port = 0;
    int m_maxConnections = 0;
    mutable std::mutex m_mutex;
    std::vector<Connection> m_connections;
};

}  // namespace Brisolo
