// The attendance node setting over the host's store and simulated devices: stored points load into
// the tree, OK adds and deletes exactly what changed, never deletes the points of an offline device
// that were never set up, and keeps to the limit of 256 points.

#include <QtTest>

#include "FakeVaneManager.h"
#include "RUZAR/KWMessageNotify.h"
#include "Registry/CResourceRegistry.h"
#include "UI/MainControl/AttendanceNodeManager.h"
#include "WindowDriver.h"
#include "devices/SimulatedDeviceManager.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"

using Horalux::AttendanceNodeManager;
using HoraluxHost::SimulatedDeviceManager;

namespace {

constexpr int64_t kTerminal = 201;    // kind 1, online
constexpr int64_t kController = 202;  // kind 12, online: reader 1 (type 1), reader 2 (type 6)
constexpr int64_t kOffline = 203;     // kind 12, offline: reader 1 (type 1)
constexpr int64_t kControllerCh1 = 20201;
constexpr int64_t kControllerCh2 = 20202;

CorvLogic::DeviceInfo Device(int64_t id, int32_t type, const char* name)
{
    CorvLogic::DeviceInfo device;
    device.id = id;
    device.type = type;
    device.name = name;
    return device;
}

CorvLogic::ChannelInfo Channel(int64_t device, int32_t number, int32_t type)
{
    CorvLogic::ChannelInfo channel;
    channel.deviceId = device;
    channel.number = number;
    channel.type = type;
    channel.name = "Reader " + std::to_string(number);
    return channel;
}

}  // namespace

class AttendanceNodeManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void okWithoutChangesKeepsOfflinePoints();
    void checkedNodesAreAddedAndUncheckedDeleted();
    void limitOf256Points();

private:
    void AddPoint(int64_t device, int32_t channel);
    QStandardItem* Node(int64_t id) const;
    std::set<std::pair<int64_t, int32_t>> Stored();

    QTemporaryDir m_dir;
    std::unique_ptr<HoraluxHost::HostServices> m_services;
    std::unique_ptr<SimulatedDeviceManager> m_devices;
    FakeVaneManager m_vane;
    std::unique_ptr<Horalux::CResourceRegistry> m_registry;
    std::unique_ptr<AttendanceNodeManager> m_dialog;
};

void AttendanceNodeManagerTest::init()
{
    QString error;
    m_services = HoraluxHost::HostServices::Open(
        m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction())), &error);
    QVERIFY2(m_services, qPrintable(error));
    m_devices = std::make_unique<SimulatedDeviceManager>(
        std::vector<CorvLogic::DeviceInfo>{Device(kTerminal, 1, "Terminal"), Device(kController, 12, "Door"),
                                           Device(kOffline, 12, "Far door")},
        std::set<int64_t>{kTerminal, kController},
        std::map<int64_t, CorvLogic::ChannelInfo>{{kControllerCh1, Channel(kController, 1, 1)},
                                                  {kControllerCh2, Channel(kController, 2, 6)},
                                                  {20301, Channel(kOffline, 1, 1)}});
    m_vane.devices = m_devices.get();
    m_vane.access = &m_services->AccessControl();
    m_registry = std::make_unique<Horalux::CResourceRegistry>();
    m_registry->AddResource(&m_vane);
    m_dialog = std::make_unique<AttendanceNodeManager>();
    m_dialog->Init(m_registry.get(), nullptr);
    QVERIFY(WindowDriver::Show(m_dialog.get()));
    RUZAR::KWMessageNotify::ClearNotifications();
}

void AttendanceNodeManagerTest::cleanup()
{
    m_dialog.reset();
    m_registry.reset();
    m_services.reset();
}

void AttendanceNodeManagerTest::AddPoint(int64_t device, int32_t channel)
{
    AttendancePointInfo point;
    point.deviceId = device;
    point.channel = channel;
    point.flag = 1;
    QCOMPARE(m_services->AccessControl().AddAttendancePoint(point), 0);
}

QStandardItem* AttendanceNodeManagerTest::Node(int64_t id) const
{
    const QModelIndexList found = m_dialog->Model()->match(
        m_dialog->Model()->index(0, 0), AttendanceNodeManager::TreeNodeIdRole,
        QVariant::fromValue<qlonglong>(id), 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : m_dialog->Model()->itemFromIndex(found.first());
}

std::set<std::pair<int64_t, int32_t>> AttendanceNodeManagerTest::Stored()
{
    std::vector<AttendancePointInfo> points;
    m_services->AccessControl().QueryAttendancePoint(points);
    std::set<std::pair<int64_t, int32_t>> out;
    for (const AttendancePointInfo& point : points) out.insert({point.deviceId, point.channel});
    return out;
}

void AttendanceNodeManagerTest::okWithoutChangesKeepsOfflinePoints()
{
    AddPoint(kOffline, 1);
    AddPoint(kController, 1);
    m_dialog->LoadAttendancePoints();
    QCOMPARE(Node(kControllerCh1)->checkState(), Qt::Checked);
    QVERIFY(!(Node(kOffline)->flags() & Qt::ItemIsUserCheckable));
    QVERIFY(WindowDriver::ClickChild(m_dialog.get(), QStringLiteral("btnOk")));
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{QStringLiteral("Successful")});
    QCOMPARE(Stored(), (std::set<std::pair<int64_t, int32_t>>{{kController, 1}, {kOffline, 1}}));
    AttendanceNodeManager::PointMap points;
    m_dialog->GetAttendancePoints(points);
    QCOMPARE(points, (AttendanceNodeManager::PointMap{{kController, {1}}, {kOffline, {1}}}));
}

void AttendanceNodeManagerTest::checkedNodesAreAddedAndUncheckedDeleted()
{
    AddPoint(kController, 1);
    m_dialog->LoadAttendancePoints();
    Node(kTerminal)->setCheckState(Qt::Checked);
    Node(kControllerCh2)->setCheckState(Qt::Checked);
    Node(kControllerCh1)->setCheckState(Qt::Unchecked);
    QVERIFY(m_dialog->SaveAttendancePoints());
    QCOMPARE(Stored(), (std::set<std::pair<int64_t, int32_t>>{{kTerminal, 0}, {kController, 2}}));
}

void AttendanceNodeManagerTest::limitOf256Points()
{
    for (int i = 0; i < AttendanceNodeManager::kMaxPoints - 1; ++i) AddPoint(1000 + i, 0);
    m_dialog->LoadAttendancePoints();
    Node(kTerminal)->setCheckState(Qt::Checked);
    Node(kControllerCh1)->setCheckState(Qt::Checked);
    QVERIFY(WindowDriver::ClickChild(m_dialog.get(), QStringLiteral("btnOk")));
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(),
             (QStringList{QStringLiteral("The max num of attendance device is 256!"),
                          QStringLiteral("Successful")}));
    QCOMPARE(int(Stored().size()), AttendanceNodeManager::kMaxPoints);
    QCOMPARE(Node(kTerminal)->checkState(), Qt::Checked);
    QCOMPARE(Node(kControllerCh1)->checkState(), Qt::Unchecked);
}

QTEST_MAIN(AttendanceNodeManagerTest)
#include "tst_AttendanceNodeManager.moc"
