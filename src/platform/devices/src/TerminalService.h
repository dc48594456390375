#pragma once
// The terminal service behind Vistrel: a TCP server on the loopback interface, run on its own thread.
// Connection state is shared with callers on other threads under m_mutex; sockets are touched on
// the service thread only.
//
// Before its login is accepted a connection is pending: it may send nothing but its login request,
// gets no answer but the login answer, must log in within the login timeout and counts against
// the bound of pending connections, not against the terminal slots. A peer that stalls inside a
// frame or leaves too many answers unread is dropped.

#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Brisolo/TerminalFrame.h"
#include "Brisolo/TerminalLimits.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace Brisolo {

class TerminalService {
public:
    using EventSink = std::function<void(CallBackType, TerminalEvent&)>;

    TerminalService(EventSink sink);
    ~TerminalService();

    // Binds and starts the thread; false when the port cannot be bound. maxTerminals bounds the
    // connections that are logged in or whose login waits for its answer.
    bool Start(int port, int maxTerminals, const TerminalLimits& limits);
    int Port() const { return m_port; }

    bool IsLoggedIn(const std::string& registerId) const;
    // Marks the waiting login of (ip, port) logged in when accepted, and sends the answer.
    void AnswerLogin(const LoginRes& message);
    void SendToLoggedIn(const std::string& registerId, FrameKind kind, const QJsonObject& payload);
    // An empty ip closes every connection of the register ID.
    void Close(const std::string& registerId, const std::string& ip, int port);

private:
    static constexpr qint64 kNoPartialFrame = -1;
    static constexpr qint64 kNotClosing = -1;

    struct Connection {
        explicit Connection(quint32 maxRequestBytes) : decoder(maxRequestBytes) {}
        QTcpSocket* socket = nullptr;
        std::string ip;
        int port = 0;
        std::string registerId;  // from its login request; empty before
        bool loginWaiting = false;
        bool loggedIn = false;
        bool dropping = false;  // its abort is on the way; it no longer counts
        qint64 acceptedAtMs = 0;
        qint64 partialSinceMs = kNoPartialFrame;  // the unfinished frame's first bytes arrived then
        qint64 closingSinceMs = kNotClosing;      // a close was asked for then; it waits for unsent answers
        TerminalFrame::Decoder decoder;

        bool Pending() const { return !loggedIn && !dropping; }
    };

    void OnNewConnection();
    void OnReadyRead(QTcpSocket* socket);
    void OnDisconnected(QTcpSocket* socket);
    // Under m_mutex: makes room for one more pending connection; false when there is none.
    bool MakeRoomForPending();
    // Under m_mutex: the frame clock of a connection after bytes arrived.
    void TrackPartialFrame(Connection& connection, bool framesCompleted);
    // Aborts connections that overstayed their login timeout, or their frame timeout inside a
    // frame or while their close waits for unsent answers.
    void Sweep();
    // Handles one frame of a terminal; false refuses it (the connection is then closed).
    bool HandleFrame(QTcpSocket* socket, const Frame& frame);
    // Under m_mutex: whether a login may take a terminal slot now.
    bool HasFreeSlot() const;
    void RefuseBond(Connection& connection, const std::string& registerId);
    // Under m_mutex: queues the frame; drops the peer when its unread answers exceed the bound.
    void Write(Connection& connection, const QByteArray& frame);
    // Under m_mutex: aborts the connection from the event loop, where OnDisconnected can lock.
    void Drop(Connection& connection);
    Connection* Find(QTcpSocket* socket);
    qint64 Now() const { return m_clock.elapsed(); }
    // Runs f on the service thread.
    void Post(std::function<void()> f);
    void Shutdown();

    EventSink m_sink;
    QThread m_thread;
    QObject* m_context = nullptr;  // lives on m_thread
    QTcpServer* m_server = nullptr;
    QTimer* m_sweep = nullptr;  // child of m_context
    QElapsedTimer m_clock;
    int m_port = 0;
    int m_maxTerminals = 0;
    TerminalLimits m_limits;
    mutable std::mutex m_mutex;
    std::vector<Connection> m_connections;
};

}  // namespace Brisolo
