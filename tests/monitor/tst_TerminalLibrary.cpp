// The terminal library on loopback with simulated terminals: malformed frames are refused without a
// crash and without any event; logins, answers and closes reach the right connection; peers that
// stall, flood or never read cannot keep a real terminal out; the AES helper round-trips.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpSocket>
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>

#include "Brisolo/Vistrel.h"
#include "CorvSecurity/CorvSecurity.h"
#include "devices/SimulatedDisplayTerminal.h"

using Brisolo::CallBackType;
using Brisolo::FrameKind;
using Brisolo::TerminalFrame;
using HoraluxHost::SimulatedDisplayTerminal;

namespace {

struct Recorder {
    std::mutex mutex;
    std::vector<std::pair<CallBackType, Brisolo::TerminalEvent>> events;

    static void Callback(CallBackType type, void* data, void* user)
    {
        auto* self = static_cast<Recorder*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->events.emplace_back(type, *static_cast<Brisolo::TerminalEvent*>(data));
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events.size();
    }
    std::pair<CallBackType, Brisolo::TerminalEvent> At(size_t i)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events.at(i);
    }
};

QByteArray Header(char m0, char m1, uint8_t kind, char pad, quint32 length)
{
    QByteArray header(TerminalFrame::kHeaderBytes, '\0');
    header[0] = m0;
    header[1] = m1;
    header[2] = static_cast<char>(kind);
    header[3] = pad;
    qToBigEndian<quint32>(length, header.data() + 4);
    return header;
}

QByteArray Frame(uint8_t kind, const QByteArray& body)
{
    return Header('H', 'X', kind, '\0', static_cast<quint32>(body.size())) + body;
}

// The header of a login that announces 64 payload bytes and never sends them.
const QByteArray kStalledLogin("HX\x01\0\0\0\0\x40", TerminalFrame::kHeaderBytes);

// A bare connection that sends what it is given and nothing else.
std::unique_ptr<QTcpSocket> OpenSocket(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket->waitForConnected(3000) ? std::move(socket) : nullptr;
}

bool IsOpen(const QTcpSocket& socket)
{
    return socket.state() == QAbstractSocket::ConnectedState;
}

// A terminal that logs in and then never reads: a plain socket whose receive buffer is made small
// before it connects, so that unread answers back up to the library at once.
class NonReadingPeer {
public:
    static constexpr int kReceiveBufferBytes = 4096;
    ~NonReadingPeer()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool Connect(quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int size = kReceiveBufferBytes;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    bool Send(const QByteArray& bytes)
    {
        return ::send(m_fd, bytes.constData(), bytes.size(), 0) == bytes.size();
    }
    int LocalPort() const
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

private:
    int m_fd = -1;
};

}  // namespace

class TerminalLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void malformedFramesAreRefused_data();
    void malformedFramesAreRefused();
    void loginAnswerMakesTheConnectionOnline();
    void bondRequestBeforeLoginIsNotAnswered();
    void closeMonitorClosesOnlyTheNamedConnection();
    void stalledConnectionsHoldNoTerminalSlot();
    void stalledConnectionsAreClosedAfterTheTimeout();
    void pendingConnectionsAreBounded();
    void peerThatNeverReadsIsDropped();
    void aesRoundTripsAndRefusesForeignText();

private:
    quint16 Port() const { return static_cast<quint16>(Brisolo::Vistrel::GetInstance()->ListeningPort()); }
    void Start(const Brisolo::TerminalLimits& limits);
    void Stop();
    // Accepts the login that the recorder saw last, as the displayer manager does.
    void AcceptLastLogin(const std::string& name = "Hall");
    Recorder m_recorder;
};

void TerminalLibraryTest::init()
{
    Start(Brisolo::TerminalLimits());
}

void TerminalLibraryTest::cleanup()
{
    Stop();
}

void TerminalLibraryTest::Start(const Brisolo::TerminalLimits& limits)
{
    Brisolo::Vistrel::SetPortOverride(0);
    Brisolo::Vistrel::GetInstance()->SetLimits(limits);
    QVERIFY(Brisolo::Vistrel::GetInstance()->Init(8101, 25));
    Brisolo::Vistrel::GetInstance()->RegisterCallbackFun(&Recorder::Callback, &m_recorder);
    m_recorder.events.clear();
}

void TerminalLibraryTest::Stop()
{
    Brisolo::Vistrel::GetInstance()->UnregisterCallbackFun(&Recorder::Callback, &m_recorder);
    Brisolo::Vistrel::UnInstance();
}

void TerminalLibraryTest::AcceptLastLogin(const std::string& name)
{
    QVERIFY(m_recorder.Count() > 0);
    const auto [type, event] = m_recorder.At(m_recorder.Count() - 1);
    QCOMPARE(type, CallBackType::Login);
    Brisolo::LoginRes answer;
    answer.result = 1;
    answer.status = 200;
    answer.registerId = event.registerId;
    answer.displayerName = name;
    answer.ip = event.ip;
    answer.port = event.port;
    Brisolo::Vistrel::GetInstance()->SendLoginRes(answer);
}

void TerminalLibraryTest::malformedFramesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray login = "{\"registerId\":\"DSP01\"}";
    QTest::newRow("wrong magic") << Header('X', 'H', 1, '\0', login.size()) + login;
    QTest::newRow("unknown kind") << Frame(77, login);
    QTest::newRow("kind zero") << Frame(0, login);
    QTest::newRow("pad byte set") << Header('H', 'X', 1, '\x01', login.size()) + login;
    QTest::newRow("length beyond limit") << Header('H', 'X', 1, '\0', TerminalFrame::kMaxPayloadBytes + 1);
    QTest::newRow("length of all ones") << Header('H', 'X', 1, '\0', 0xFFFFFFFFu);
    QTest::newRow("not json") << Frame(1, "registerId=DSP01");
    QTest::newRow("json array") << Frame(1, "[\"DSP01\"]");
    QTest::newRow("empty payload") << Frame(1, QByteArray());
    QTest::newRow("no register id") << Frame(1, "{\"id\":\"DSP01\"}");
    QTest::newRow("register id a number") << Frame(1, "{\"registerId\":1}");
    QTest::newRow("register id empty") << Frame(1, "{\"registerId\":\"\"}");
    QTest::newRow("register id with a path") << Frame(1, "{\"registerId\":\"..\\/x\"}");
    QTest::newRow("register id too long") << Frame(1, "{\"registerId\":\"" + QByteArray(33, 'A') + "\"}");
    QTest::newRow("answer kind from a terminal") << Frame(10, login);
    QTest::newRow("second login on one connection") << Frame(1, login) + Frame(1, login);
    QTest::newRow("nul bytes") << QByteArray(64, '\0');
}

// Each bad stream closes its connection; the service goes on serving a well-formed terminal.
void TerminalLibraryTest::malformedFramesAreRefused()
{
    QFETCH(QByteArray, bytes);
    SimulatedDisplayTerminal bad("BAD");
    QVERIFY(bad.Connect(Port()));
    QSignalSpy closed(&bad, &SimulatedDisplayTerminal::SignalClosed);
    bad.SendRaw(bytes);
    QTRY_VERIFY(!bad.IsConnected());
    const bool doubleLogin = QByteArray(QTest::currentDataTag()) == "second login on one connection";
    QCOMPARE(m_recorder.Count(), size_t(doubleLogin ? 1 : 0));  // only the first, valid login
    QVERIFY(!Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01"));

    SimulatedDisplayTerminal good("GOOD1");
    QVERIFY(good.Connect(Port()));
    good.Login();
    QTRY_COMPARE(m_recorder.Count(), size_t(doubleLogin ? 2 : 1));
    QCOMPARE(m_recorder.At(m_recorder.Count() - 1).second.registerId, std::string("GOOD1"));
}

void TerminalLibraryTest::loginAnswerMakesTheConnectionOnline()
{
    SimulatedDisplayTerminal terminal("DSP01");
    QVERIFY(terminal.Connect(Port()));
    terminal.Login();
    QTRY_COMPARE(m_recorder.Count(), size_t(1));
    const auto [type, event] = m_recorder.At(0);
    QCOMPARE(type, CallBackType::Login);
    QCOMPARE(event.ip, std::string("127.0.0.1"));
    QCOMPARE(event.port, int(terminal.LocalPort()));
    // A login waiting for its answer is not a repeat of itself.
    QVERIFY(!Brisolo::Vistrel::GetInstance()->isDevIDRepeat("DSP01"));

    Brisolo::LoginRes answer;
    answer.result = 1;
    answer.status = 200;
    answer.registerId = "DSP01";
    answer.displayerName = "Hall";
    answer.ip = event.ip;
    answer.port = event.port;
    Brisolo::Vistrel::GetInstance()->SendLoginRes(answer);
    QVERIFY(Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01"));
    QTRY_COMPARE(terminal.LoginAnswers().size(), size_t(1));
    QCOMPARE(terminal.LoginAnswers().front().displayerName, std::string("Hall"));

    Brisolo::AttendanceInfo punch;
    punch.registerId = "DSP01";
    punch.status = "Card Success";
    Brisolo::Vistrel::GetInstance()->SendAttendanceToClient(punch);
    QTRY_COMPARE(terminal.Punches().size(), size_t(1));
    QCOMPARE(terminal.BadFrames(), 0);

    terminal.Disconnect();
    QTRY_COMPARE(m_recorder.Count(), size_t(2));
    QVERIFY(m_recorder.At(1).first == CallBackType::Logout ||
            m_recorder.At(1).first == CallBackType::Disconnect);
    QVERIFY(!Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01"));
}

// Before its login is accepted a connection hears nothing but the login answer, and the module
// hears nothing of its bond requests.
void TerminalLibraryTest::bondRequestBeforeLoginIsNotAnswered()
{
    SimulatedDisplayTerminal terminal("DSP01");
    QVERIFY(terminal.Connect(Port()));
    terminal.RequestBondDevices();
    // The login and a bond request behind it go in one write, so that the library reads the request
    // while the login still waits for its answer (sent apart, it may read it only after the answer).
    const QJsonObject request = TerminalFrame::RequestPayload("DSP01");
    terminal.SendRaw(TerminalFrame::Encode(FrameKind::LoginReq, request) +
                     TerminalFrame::Encode(FrameKind::BondReq, request));
    QTRY_COMPARE(m_recorder.Count(), size_t(1));
    AcceptLastLogin();
    QTRY_COMPARE(terminal.LoginAnswers().size(), size_t(1));
    QTest::qWait(50);
    QVERIFY(terminal.BondAnswers().empty());
    QCOMPARE(m_recorder.Count(), size_t(1));
    QVERIFY(terminal.IsConnected());

    terminal.RequestBondDevices();  // logged in now: the module is asked
    QTRY_COMPARE(m_recorder.Count(), size_t(2));
    QCOMPARE(m_recorder.At(1).first, CallBackType::BondDevices);
}

void TerminalLibraryTest::closeMonitorClosesOnlyTheNamedConnection()
{
    SimulatedDisplayTerminal first("DSP01");
    SimulatedDisplayTerminal second("DSP01");
    QVERIFY(first.Connect(Port()));
    QVERIFY(second.Connect(Port()));
    first.Login();
    second.Login();
    QTRY_COMPARE(m_recorder.Count(), size_t(2));
    Brisolo::Vistrel::GetInstance()->CloseMonitor("DSP01", "127.0.0.1", second.LocalPort());
    QTRY_VERIFY(!second.IsConnected());
    QTest::qWait(100);
    QVERIFY(first.IsConnected());
    QCOMPARE(m_recorder.Count(), size_t(2));  // never logged in: no disconnect is reported
}

// Connections that send half a login header's worth and stop take no terminal slot: with all 25
// stalled, a real terminal logs in at once.
void TerminalLibraryTest::stalledConnectionsHoldNoTerminalSlot()
{
    constexpr int kStalled = 25;
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    for (int k = 0; k < kStalled; ++k) {
        stalled.push_back(OpenSocket(Port()));
        QVERIFY(stalled.back());
        stalled.back()->write(kStalledLogin);
        QVERIFY(stalled.back()->waitForBytesWritten(1000));
    }
    SimulatedDisplayTerminal terminal("DSP01");
    QVERIFY(terminal.Connect(Port()));
    terminal.Login();
    QTRY_COMPARE(m_recorder.Count(), size_t(1));
    AcceptLastLogin();
    QTRY_COMPARE(terminal.LoginAnswers().size(), size_t(1));
    QCOMPARE(terminal.LoginAnswers().front().result, uint8_t(1));
    QVERIFY(Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01"));
    QVERIFY(terminal.IsConnected());
}

// A connection that never logs in, one stuck inside its first frame and a logged-in terminal stuck
// inside a later frame are closed once their timeout has passed; an idle logged-in terminal stays.
// The login timeout leaves the two terminals' logins time to be answered on a busy machine (the
// answer is the test's own, after polling); the frame timeout is short.
void TerminalLibraryTest::stalledConnectionsAreClosedAfterTheTimeout()
{
    constexpr int kTimeoutMs = 200;
    constexpr int kLoginTimeoutMs = 2000;
    Stop();
    Brisolo::TerminalLimits limits;
    limits.loginTimeoutMs = kLoginTimeoutMs;
    limits.frameTimeoutMs = kTimeoutMs;
    Start(limits);

    SimulatedDisplayTerminal idle("IDLE01");
    SimulatedDisplayTerminal stuck("STUCK01");
    for (SimulatedDisplayTerminal* terminal : {&idle, &stuck}) {
        QVERIFY(terminal->Connect(Port()));
        terminal->Login();
        QTRY_COMPARE(m_recorder.Count(), size_t(terminal == &idle ? 1 : 2));
        AcceptLastLogin();
        QTRY_COMPARE(terminal->LoginAnswers().size(), size_t(1));
    }
    QElapsedTimer clock;
    clock.start();
    const std::unique_ptr<QTcpSocket> silent = OpenSocket(Port());
    const std::unique_ptr<QTcpSocket> halfFrame = OpenSocket(Port());
    QVERIFY(silent && halfFrame);
    halfFrame->write(kStalledLogin);
    stuck.SendRaw(kStalledLogin);

    QTRY_VERIFY(!IsOpen(*halfFrame) && !IsOpen(*silent) && !stuck.IsConnected());
    QVERIFY(clock.elapsed() >= kLoginTimeoutMs);  // the silent one waited for its whole timeout
    QVERIFY(idle.IsConnected());
    QVERIFY(Brisolo::Vistrel::GetInstance()->isDevOnline("IDLE01"));
    QVERIFY(!Brisolo::Vistrel::GetInstance()->isDevOnline("STUCK01"));
    QTRY_COMPARE(m_recorder.Count(), size_t(3));  // only the logged-in one was online
    QCOMPARE(m_recorder.At(2).first, CallBackType::Disconnect);
    QCOMPARE(m_recorder.At(2).second.registerId, std::string("STUCK01"));
}

// Beyond the bound of connections not logged in, a new one closes the oldest silent one; when all
// of them wait for their login answer, the new one is refused.
void TerminalLibraryTest::pendingConnectionsAreBounded()
{
    constexpr int kPending = 3;
    Stop();
    Brisolo::TerminalLimits limits;
    limits.maxPendingConnections = kPending;
    Start(limits);

    std::vector<std::unique_ptr<QTcpSocket>> silent;
    for (int k = 0; k < kPending; ++k) silent.push_back(OpenSocket(Port()));
    SimulatedDisplayTerminal terminal("DSP01");
    QVERIFY(terminal.Connect(Port()));
    QTRY_VERIFY(!IsOpen(*silent.front()));
    terminal.Login();
    QTRY_COMPARE(m_recorder.Count(), size_t(1));
    QTest::qWait(50);
    QVERIFY(IsOpen(*silent[1]) && IsOpen(*silent[2]) && terminal.IsConnected());

    // The two silent ones make room in turn; then every pending connection waits for its answer.
    SimulatedDisplayTerminal second("DSP02");
    SimulatedDisplayTerminal third("DSP03");
    for (SimulatedDisplayTerminal* waiting : {&second, &third}) {
        QVERIFY(waiting->Connect(Port()));
        waiting->Login();
    }
    QTRY_COMPARE(m_recorder.Count(), size_t(3));
    QTRY_VERIFY(!IsOpen(*silent[1]) && !IsOpen(*silent[2]));
    const std::unique_ptr<QTcpSocket> refused = OpenSocket(Port());
    QVERIFY(refused);
    QTRY_VERIFY(!IsOpen(*refused));
    QVERIFY(terminal.IsConnected() && second.IsConnected() && third.IsConnected());
}

// A logged-in peer that stops reading is dropped once its unread answers pass the bound, and the
// module hears of the disconnection.
void TerminalLibraryTest::peerThatNeverReadsIsDropped()
{
    constexpr int64_t kMaxUnreadBytes = 256 * 1024;
    constexpr int kPictureBytes = 256 * 1024;
    constexpr int kMaxPunches = 400;  // far beyond what the system buffers on both sides hold
    Stop();
    Brisolo::TerminalLimits limits;
    limits.maxUnreadBytes = kMaxUnreadBytes;
    Start(limits);

    NonReadingPeer peer;
    QVERIFY(peer.Connect(Port()));
    QVERIFY(peer.Send(TerminalFrame::Encode(FrameKind::LoginReq, TerminalFrame::RequestPayload("DSP01"))));
    QTRY_COMPARE(m_recorder.Count(), size_t(1));
    QCOMPARE(m_recorder.At(0).second.port, peer.LocalPort());
    AcceptLastLogin();
    QVERIFY(Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01"));

    Brisolo::AttendanceInfo punch;
    punch.registerId = "DSP01";
    punch.eventPicture = std::string(kPictureBytes, 'A');
    punch.eventPictureLength = kPictureBytes;
    int sent = 0;
    while (Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01") && sent < kMaxPunches) {
        Brisolo::Vistrel::GetInstance()->SendAttendanceToClient(punch);
        ++sent;
        QTest::qWait(5);
    }
    // The service writes on its own thread: on a busy machine the last sends may still be on their
    // way to it when the loop ends.
    QTRY_VERIFY2_WITH_TIMEOUT(!Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01"),
                              "the peer was never dropped", 10000);
    QTRY_COMPARE(m_recorder.Count(), size_t(2));
    QCOMPARE(m_recorder.At(1).first, CallBackType::Disconnect);
    QCOMPARE(m_recorder.At(1).second.registerId, std::string("DSP01"));
}

void TerminalLibraryTest::aesRoundTripsAndRefusesForeignText()
{
    const char key[] = "0123456789abcdef";
    const std::string plain = "192.168.10.21";
    const std::string once = CorvSecurity::AesEncrypt(plain.data(), plain.size(), key);
    const std::string twice = CorvSecurity::AesEncrypt(plain.data(), plain.size(), key);
    QVERIFY(!once.empty());
    QVERIFY(once != twice);  // a fresh IV each time
    QCOMPARE(CorvSecurity::AesDecrypt(once, key).value_or(""), plain);
    QVERIFY(!CorvSecurity::AesDecrypt(once, "fedcba9876543210").has_value() ||
            CorvSecurity::AesDecrypt(once, "fedcba9876543210").value() != plain);
    QCOMPARE(CorvSecurity::AesDecrypt(CorvSecurity::AesEncrypt("", 0, key), key).value_or("x"),
             std::string());
    for (const char* foreign : {"", "not base64!", "QUJD"})
        QVERIFY(!CorvSecurity::AesDecrypt(foreign, key).has_value());
    QVERIFY(CorvSecurity::AesEncrypt(plain.data(), plain.size(), nullptr).empty());
}

QTEST_GUILESS_MAIN(TerminalLibraryTest)
#include "tst_TerminalLibrary.moc"
