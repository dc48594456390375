// Punches forwarded to the display terminals linked to a device: only terminals online now receive
// them, and a stranger only at a registered attendance point of a kind that admits strangers.

#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "MonitorFixture.h"
#include "RUZAR/KWMessageBox.h"
#include "UI/MainControl/CATDDisplayerMgr.h"
#include "UI/MainControl/CDisplayerForwarder.h"
#include "devices/SimulatedDisplayTerminal.h"
#include "store/StoreAccessControl.h"

using Horalux::CDisplayerForwarder;
using HoraluxHost::SimulatedDisplayTerminal;

namespace {

constexpr int64_t kTerminal = 101;    // kind 1
constexpr int64_t kController = 102;  // kind 12
constexpr int64_t kFace = 103;        // kind 16
constexpr int64_t kGate = 104;        // kind 5

DisplayerInfo Displayer(const std::string& id)
{
    return DisplayerInfo{id, id + " screen", "PRX-A12"};
}

}  // namespace

class ForwardingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyOnlineLinkedTerminalsReceive();
    void strangerNeedsARegisteredPoint_data();
    void strangerNeedsARegisteredPoint();
    void strangerMessageCarriesThePicture();

private:
    SimulatedDisplayTerminal* LoggedIn(const std::string& id);
    CDisplayerForwarder Forwarder()
    {
        return CDisplayerForwarder(&m_fixture->Services().AccessControl(),
                                   m_fixture->Registry()->GetDeviceManager());
    }

    std::unique_ptr<MonitorFixture> m_fixture;
    std::unique_ptr<Horalux::CATDDisplayerMgr> m_manager;
    std::vector<std::unique_ptr<SimulatedDisplayTerminal>> m_terminals;
};

void ForwardingTest::init()
{
    m_fixture = std::make_unique<MonitorFixture>();
    QVERIFY(m_fixture->Open());
    auto& access = m_fixture->Services().AccessControl();
    const std::pair<int64_t, uint8_t> points[] = {{kTerminal, 1}, {kController, 1}, {kFace, 1}, {kGate, 1}};
    for (const auto& [device, flag] : points) {
        AttendancePointInfo point;
        point.deviceId = device;
        point.flag = flag;
        QCOMPARE(access.AddAttendancePoint(point), 0);
    }
    for (const char* id : {"DSP01", "DSP02"}) {
        QCOMPARE(access.SaveDisplayerInfo(Displayer(id), Displayer(id)), 0);
        DisplayerDeviceMap links;
        for (int64_t device : {kTerminal, kController, kFace, kGate}) links[device] = {0};
        QCOMPARE(access.SaveDisplayerDevice(Displayer(id), links), 0);
    }
    m_manager = std::make_unique<Horalux::CATDDisplayerMgr>();
    m_manager->Init(m_fixture->Registry());
    QVERIFY(m_manager->ServiceStarted());
}

void ForwardingTest::cleanup()
{
    m_terminals.clear();
    m_manager.reset();
    m_fixture.reset();
}

SimulatedDisplayTerminal* ForwardingTest::LoggedIn(const std::string& id)
{
    m_terminals.push_back(std::make_unique<SimulatedDisplayTerminal>(id));
    SimulatedDisplayTerminal* terminal = m_terminals.back().get();
    if (!terminal->Connect(m_fixture->Port())) return nullptr;
    terminal->Login();
    if (!QTest::qWaitFor([&] { return !terminal->LoginAnswers().empty(); }, 3000)) return nullptr;
    return terminal;
}

void ForwardingTest::onlyOnlineLinkedTerminalsReceive()
{
    SimulatedDisplayTerminal* online = LoggedIn("DSP01");
    QVERIFY(online);
    Brisolo::AttendanceInfo punch;
    punch.status = "Card Success";
    punch.name = "Ada";
    QCOMPARE(Forwarder().SendToLinkedDisplayers(kTerminal, 2, punch), 1);  // channel 0 links every channel
    QTRY_COMPARE(online->Punches().size(), size_t(1));
    QCOMPARE(online->Punches().front().registerId, std::string("DSP01"));
    QCOMPARE(online->Punches().front().name, std::string("Ada"));
    QCOMPARE(Forwarder().SendToLinkedDisplayers(999, 0, punch), 0);  // linked to nothing
}

void ForwardingTest::strangerNeedsARegisteredPoint_data()
{
    QTest::addColumn<qlonglong>("device");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("forwarded");
    QTest::newRow("kind 1, any channel") << qlonglong(kTerminal) << 3 << true;
    QTest::newRow("kind 5, its registered channel") << qlonglong(kGate) << 0 << true;
    QTest::newRow("kind 5, another channel") << qlonglong(kGate) << 2 << false;
    QTest::newRow("access controller") << qlonglong(kController) << 0 << false;
    QTest::newRow("face device") << qlonglong(kFace) << 0 << false;
    QTest::newRow("unknown device") << qlonglong(999) << 0 << false;
}

void ForwardingTest::strangerNeedsARegisteredPoint()
{
    QFETCH(qlonglong, device);
    QFETCH(int, channel);
    QFETCH(bool, forwarded);
    SimulatedDisplayTerminal* online = LoggedIn("DSP01");
    QVERIFY(online);
    QCOMPARE(Forwarder().SendStranger(device, channel, 1767000000, QByteArray()), forwarded ? 1 : 0);
    if (forwarded) QTRY_COMPARE(online->Punches().size(), size_t(1));
}

void ForwardingTest::strangerMessageCarriesThePicture()
{
    const QByteArray picture("\xff\xd8\xff\xe0 jpeg bytes", 16);
    const Brisolo::AttendanceInfo message = Forwarder().StrangerMessage(kTerminal, 0, 1767000000, picture);
    QCOMPARE(message.status, std::string("Stranger"));
    QCOMPARE(message.name, std::string("Unknown"));
    QCOMPARE(message.personNumber, std::string("0"));
    QCOMPARE(message.pointName, std::string("Main Entrance Terminal"));
    QCOMPARE(message.time,
             QDateTime::fromSecsSinceEpoch(1767000000).toString("yyyy-MM-dd hh:mm:ss").toStdString());
    QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(message.eventPicture)), picture);
    QCOMPARE(message.eventPictureLength, uint32_t(message.eventPicture.size()));
    QVERIFY(message.photo.empty());
    QCOMPARE(message.photoLength, 0u);
    QVERIFY(CDisplayerForwarder::PictureText(QStringLiteral("/nonexistent.png")).empty());
}

QTEST_MAIN(ForwardingTest)
#include "tst_Forwarding.moc"
