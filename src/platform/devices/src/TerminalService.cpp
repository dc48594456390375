#include "TerminalService.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace Brisolo {

namespace {
constexpr uint32_t kStatusUnknownId = 502;
// The sweep runs a few times per timeout, so that a connection is closed soon after it overstays.
constexpr int kSweepsPerTimeout = 4;
constexpr int kMinSweepIntervalMs = 10;
constexpr int kMaxSweepIntervalMs = 1000;
}  // namespace

TerminalService::TerminalService(EventSink sink) : m_sink(std::move(sink)) {}

TerminalService::~TerminalService()
{
    if (m_thread.isRunning()) {
        QMetaObject::invokeMethod(
            m_context, [this] { Shutdown(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    delete m_context;
}

bool TerminalService::Start(int port, int maxTerminals, const TerminalLimits& limits)
{
    m_maxTerminals = maxTerminals;
    m_limits = limits;
    m_context = new QObject();
    m_server = new QTcpServer(m_context);
    if (!m_server->listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
        delete m_context;
        m_context = nullptr;
        m_server = nullptr;
        return false;
    }
    m_port = m_server->serverPort();
    QObject::connect(m_server, &QTcpServer::newConnection, m_context, [this] { OnNewConnection(); });
    m_sweep = new QTimer(m_context);
    m_sweep->setInterval(
        std::clamp(std::min(m_limits.loginTimeoutMs, m_limits.frameTimeoutMs) / kSweepsPerTimeout,
                   kMinSweepIntervalMs, kMaxSweepIntervalMs));
    QObject::connect(m_sweep, &QTimer::timeout, m_context, [this] { Sweep(); });
    m_clock.start();
    m_context->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("TerminalService"));
    m_thread.start();
    Post([this] { m_sweep->start(); });
    return true;
}

void TerminalService::Post(std::function<void()> f)
{
    if (m_context) QMetaObject::invokeMethod(m_context, std::move(f), Qt::QueuedConnection);
}

void TerminalService::Shutdown()
{
    std::vector<QTcpSocket*> sockets;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Connection& c : m_connections) sockets.push_back(c.socket);
        m_connections.clear();
    }
    for (QTcpSocket* socket : sockets) {
        socket->disconnect();
        socket->abort();
        delete socket;
    }
    m_sweep->stop();
    delete m_server;
    m_server = nullptr;
}

TerminalService::Connection* TerminalService::Find(QTcpSocket* socket)
{
    auto it = std::find_if(m_connections.begin(), m_connections.end(),
                           [socket](const Connection& c) { return c.socket == socket; });
    return it == m_connections.end() ? nullptr : &*it;
}

void TerminalService::OnNewConnection()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!MakeRoomForPending()) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        Connection connection(TerminalFrame::kMaxRequestPayloadBytes);
        connection.socket = socket;
        connection.ip = socket->peerAddress().toString().toStdString();
        connection.port = socket->peerPort();
        connection.acceptedAtMs = Now();
        m_connections.push_back(std::move(connection));
        QObject::connect(socket, &QTcpSocket::readyRead, m_context, [this, socket] { OnReadyRead(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, m_context,
                         [this, socket] { OnDisconnected(socket); });
    }
}

bool TerminalService::MakeRoomForPending()
{
    const auto pending = std::count_if(m_connections.begin(), m_connections.end(),
                                       [](const Connection& c) { return c.Pending(); });
    if (pending < m_limits.maxPendingConnections) return true;
    // The vector holds connections in the order they were accepted: the first silent one is the oldest.
    auto oldest = std::find_if(m_connections.begin(), m_connections.end(),
                               [](const Connection& c) { return c.Pending() && !c.loginWaiting; });
    if (oldest == m_connections.end()) return false;
    Drop(*oldest);
    return true;
}

void TerminalService::OnReadyRead(QTcpSocket* socket)
{
    std::vector<Frame> frames;
    bool bad = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Connection* connection = Find(socket);
        if (!connection || connection->dropping) return;
        connection->decoder.Feed(socket->readAll());
        Frame frame;
        for (;;) {
            const auto result = connection->decoder.Next(frame);
            if (result == TerminalFrame::Decoder::Result::Frame) frames.push_back(frame);
            if (result == TerminalFrame::Decoder::Result::Bad) bad = true;
            if (result != TerminalFrame::Decoder::Result::Frame) break;
        }
        TrackPartialFrame(*connection, !frames.empty());
    }
    for (const Frame& frame : frames) {
        if (!HandleFrame(socket, frame)) {
            bad = true;
            break;
        }
    }
    if (bad) socket->abort();  // ends in OnDisconnected
}

void TerminalService::TrackPartialFrame(Connection& connection, bool framesCompleted)
{
    if (!connection.decoder.HasPartialFrame())
        connection.partialSinceMs = kNoPartialFrame;
    else if (framesCompleted || connection.partialSinceMs == kNoPartialFrame)
        connection.partialSinceMs = Now();  // a new frame has begun
}

void TerminalService::Sweep()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = Now();
    for (Connection& c : m_connections) {
        if (c.dropping) continue;
        const bool loginOverdue = !c.loggedIn && now - c.acceptedAtMs >= m_limits.loginTimeoutMs;
        const bool frameOverdue =
            c.partialSinceMs != kNoPartialFrame && now - c.partialSinceMs >= m_limits.frameTimeoutMs;
        const bool closeOverdue =
            c.closingSinceMs != kNotClosing && now - c.closingSinceMs >= m_limits.frameTimeoutMs;
        if (loginOverdue || frameOverdue || closeOverdue) Drop(c);
    }
}

bool TerminalService::HasFreeSlot() const
{
    const auto taken = std::count_if(m_connections.begin(), m_connections.end(), [](const Connection& c) {
        return !c.dropping && (c.loggedIn || c.loginWaiting);
    });
    return taken < m_maxTerminals;
}

bool TerminalService::HandleFrame(QTcpSocket* socket, const Frame& frame)
{
    const std::optional<std::string> id = TerminalFrame::RegisterIdOf(frame.payload);
    if (!id) return false;
    TerminalEvent event;
    CallBackType type{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Connection* connection = Find(socket);
        if (!connection || connection->dropping) return false;
        if (frame.kind == FrameKind::LoginReq) {
            // One login per connection, and only while a terminal slot is free.
            if (connection->loginWaiting || connection->loggedIn || !HasFreeSlot()) return false;
            connection->registerId = *id;
            connection->loginWaiting = true;
            type = CallBackType::Login;
        } else if (frame.kind == FrameKind::BondReq) {
            if (!connection->loggedIn) return true;  // nothing but the login is answered before it
            if (connection->registerId != *id) {
                RefuseBond(*connection, *id);
                return true;
            }
            type = CallBackType::BondDevices;
        } else {
            return false;  // answers travel the other way only
        }
        event.registerId = *id;
        event.ip = connection->ip;
        event.port = connection->port;
    }
    m_sink(type, event);
    return true;
}

void TerminalService::RefuseBond(Connection& connection, const std::string& registerId)
{
    BondDeviceRes refusal;
    refusal.registerId = registerId;
    refusal.status = kStatusUnknownId;
    Write(connection, TerminalFrame::Encode(FrameKind::BondRes, TerminalFrame::ToJson(refusal)));
}

void TerminalService::OnDisconnected(QTcpSocket* socket)
{
    TerminalEvent event;
    bool report = false;
    CallBackType type = CallBackType::Disconnect;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find_if(m_connections.begin(), m_connections.end(),
                               [socket](const Connection& c) { return c.socket == socket; });
        if (it == m_connections.end()) return;
        report = it->loggedIn;
        event.registerId = it->registerId;
        event.ip = it->ip;
        event.port = it->port;
        if (socket->error() == QAbstractSocket::RemoteHostClosedError) type = CallBackType::Logout;
        m_connections.erase(it);
    }
    socket->deleteLater();
    // A refused or never logged-in connection was never online: nothing to report.
    if (report) m_sink(type, event);
}

void TerminalService::Write(Connection& connection, const QByteArray& frame)
{
    if (connection.dropping) return;
    QTcpSocket* socket = connection.socket;
    socket->write(frame);
    // Hands the system what it takes now, so that only what the peer has not read stays queued.
    socket->flush();
    if (socket->bytesToWrite() > m_limits.maxUnreadBytes) Drop(connection);
}

void TerminalService::Drop(Connection& connection)
{
    connection.dropping = true;
    QTcpSocket* socket = connection.socket;
    QMetaObject::invokeMethod(
        socket, [socket] { socket->abort(); }, Qt::QueuedConnection);
}

bool TerminalService::IsLoggedIn(const std::string& registerId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_connections.begin(), m_connections.end(), [&](const Connection& c) {
        return c.loggedIn && !c.dropping && c.registerId == registerId;
    });
}

void TerminalService::AnswerLogin(const LoginRes& message)
{
    QTcpSocket* target = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Connection& c : m_connections) {
            if (c.loginWaiting && !c.dropping && c.registerId == message.registerId && c.ip == message.ip &&
                c.port == message.port) {
                c.loginWaiting = false;
                c.loggedIn = message.result == 1;
                target = c.socket;
                break;
            }
        }
    }
    if (!target) return;
    const QByteArray frame = TerminalFrame::Encode(FrameKind::LoginRes, TerminalFrame::ToJson(message));
    Post([this, target, frame] {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Connection* connection = Find(target)) Write(*connection, frame);
    });
}

void TerminalService::SendToLoggedIn(const std::string& registerId, FrameKind kind,
                                     const QJsonObject& payload)
{
    const QByteArray frame = TerminalFrame::Encode(kind, payload);
    Post([this, registerId, frame] {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Connection& c : m_connections)
            if (c.loggedIn && c.registerId == registerId) Write(c, frame);
    });
}

void TerminalService::Close(const std::string& registerId, const std::string& ip, int port)
{
    Post([this, registerId, ip, port] {
        std::vector<QTcpSocket*> sockets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (Connection& c : m_connections) {
                if (c.registerId != registerId || (!ip.empty() && (c.ip != ip || c.port != port))) continue;
                if (c.closingSinceMs == kNotClosing) c.closingSinceMs = Now();
                sockets.push_back(c.socket);
            }
        }
        // Written answers go out before the close, unless the peer leaves them unread (Sweep).
        for (QTcpSocket* socket : sockets) socket->disconnectFromHost();
    });
}

}  // namespace Brisolo
