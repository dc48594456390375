// The terminal library on loopback with simulated terminals: malformed frames are refused without a
// crash and without any event; logins, answers and closes reach the right connection; the AES helper
// round-trips.

#include <QtTest>
#include <atomic>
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

}  // namespace

class TerminalLibraryTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void malformedFramesAreRefused_data();
    void malformedFramesAreRefused();
    void loginAnswerMakesTheConnectionOnline();
    void bondRequestBeforeAcceptedLoginIsRefused();
    void closeMonitorClosesOnlyTheNamedConnection();
    void aesRoundTripsAndRefusesForeignText();

private:
    quint16 Port() const { return static_cast<quint16>(Brisolo::Vistrel::GetInstance()->ListeningPort()); }
    Recorder m_recorder;
};

void TerminalLibraryTest::init()
{
    Brisolo::Vistrel::SetPortOverride(0);
    QVERIFY(Brisolo::Vistrel::GetInstance()->Init(8101, 25));
    Brisolo::Vistrel::GetInstance()->RegisterCallbackFun(&Recorder::Callback, &m_recorder);
    m_recorder.events.clear();
}

void TerminalLibraryTest::cleanup()
{
    Brisolo::Vistrel::GetInstance()->UnregisterCallbackFun(&Recorder::Callback, &m_recorder);
    Brisolo::Vistrel::UnInstance();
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
    QVERIFY(m_recorder.At(1).first == CallBackType::Logout || m_recorder.At(1).first == CallBackType::Disconnect);
    QVERIFY(!Brisolo::Vistrel::GetInstance()->isDevOnline("DSP01"));
}

void TerminalLibraryTest::bondRequestBeforeAcceptedLoginIsRefused()
{
    SimulatedDisplayTerminal terminal("DSP01");
    QVERIFY(terminal.Connect(Port()));
    terminal.RequestBondDevices();
    QTRY_COMPARE(terminal.BondAnswers().size(), size_t(1));
    QCOMPARE(terminal.BondAnswers().front().status, 502u);
    QCOMPARE(terminal.BondAnswers().front().result, uint8_t(0));
    QVERIFY(terminal.BondAnswers().front().key.empty());
    QCOMPARE(m_recorder.Count(), size_t(0));  // the module never hears of it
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
    QCOMPARE(CorvSecurity::AesDecrypt(CorvSecurity::AesEncrypt("", 0, key), key).value_or("x"), std::string());
    for (const char* foreign : {"", "not base64!", "QUJD"})
        QVERIFY(!CorvSecurity::AesDecrypt(foreign, key).has_value());
    QVERIFY(CorvSecurity::AesEncrypt(plain.data(), plain.size(), nullptr).empty());
}

QTEST_GUILESS_MAIN(TerminalLibraryTest)
#include "tst_TerminalLibrary.moc"
