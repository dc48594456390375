// Attendance points saved from a device tree: the settings page's terminals and the monitor's node
// setting share one saver. Points of nodes that were not set up (an offline device) are never
// deleted, and additions stop at the host's limit.

#include <QStandardItem>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "MonitorFixture.h"
#include "RUZAR/KWMessageNotify.h"
#include "UI/Common/AttendancePointSaver.h"
#include "UI/Configuration/AttTerminal.h"
#include "UI/MainControl/AttendanceNodeManager.h"
#include "devices/SimulatedDeviceManager.h"
#include "store/StoreAccessControl.h"

using Horalux::AttendancePointSaver;

namespace {
constexpr int64_t kController = 102;
constexpr int64_t kGate = 104;  // offline
}  // namespace

class AttendancePointSaverTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyListedNodesChangeTheStore();
    void additionsStopAtTheLimit();
    void bothScreensKeepAnOfflineDevicesPoint();

private:
    void Store(int64_t device, int32_t channel);
    AttendancePointSaver::PointMap Stored();

    std::unique_ptr<MonitorFixture> m_fixture;
    QMap<QStandardItem*, bool> m_reverted;
    std::vector<std::unique_ptr<QStandardItem>> m_items;
    AttendancePointSaver Saver()
    {
        return AttendancePointSaver(
            &m_fixture->Services().AccessControl(),
            [this](QStandardItem* item, bool checked) { m_reverted[item] = checked; });
    }
    QStandardItem* Item()
    {
        m_items.push_back(std::make_unique<QStandardItem>());
        return m_items.back().get();
    }
};

void AttendancePointSaverTest::init()
{
    m_fixture = std::make_unique<MonitorFixture>();
    QVERIFY(m_fixture->Open());
    m_reverted.clear();
    RUZAR::KWMessageNotify::SetPopupsEnabled(false);
    RUZAR::KWMessageNotify::ClearNotifications();
}

void AttendancePointSaverTest::cleanup()
{
    m_items.clear();
    m_fixture.reset();
}

void AttendancePointSaverTest::Store(int64_t device, int32_t channel)
{
    AttendancePointInfo point;
    point.deviceId = device;
    point.channel = channel;
    point.flag = 1;
    QCOMPARE(m_fixture->Services().AccessControl().AddAttendancePoint(point), 0);
}

AttendancePointSaver::PointMap AttendancePointSaverTest::Stored()
{
    std::vector<AttendancePointInfo> points;
    m_fixture->Services().AccessControl().QueryAttendancePoint(points);
    AttendancePointSaver::PointMap out;
    for (const AttendancePointInfo& point : points) out[point.deviceId].insert(point.channel);
    return out;
}

void AttendancePointSaverTest::onlyListedNodesChangeTheStore()
{
    Store(kController, 1);
    Store(kController, 2);
    Store(kGate, 0);
    AttendancePointSaver::PointMap known = Stored();
    const QList<AttendancePointSaver::Node> nodes = {
        {Item(), kController, 1, false},  // unticked: deleted
        {Item(), kController, 2, true},   // unchanged
        {Item(), kController, 3, true},   // ticked: added
    };
    const AttendancePointSaver::Result result = Saver().Save(nodes, known);
    QVERIFY(result.ok);
    QVERIFY(!result.limitReached);
    const AttendancePointSaver::PointMap expected = {{kController, {2, 3}}, {kGate, {0}}};
    QCOMPARE(Stored(), expected);
    QCOMPARE(known, expected);
    QVERIFY(m_reverted.isEmpty());
}

void AttendancePointSaverTest::additionsStopAtTheLimit()
{
    for (int i = 0; i < AttendancePointSaver::kMaxPoints - 1; ++i) Store(5000 + i, 0);
    AttendancePointSaver::PointMap known = Stored();
    QStandardItem* first = Item();
    QStandardItem* second = Item();
    const AttendancePointSaver::Result result =
        Saver().Save({{first, kController, 1, true}, {second, kController, 2, true}}, known);
    QVERIFY(result.limitReached);
    QCOMPARE(int(Stored().size()), AttendancePointSaver::kMaxPoints);
    QVERIFY(AttendancePointSaver::Contains(Stored(), kController, 1));
    QVERIFY(!m_reverted.contains(first));
    QCOMPARE(m_reverted.value(second, true), false);  // unticked again
}

void AttendancePointSaverTest::bothScreensKeepAnOfflineDevicesPoint()
{
    Store(kGate, 0);
    Store(kController, 1);
    Store(kController, 3);
    m_fixture->Services().Devices().SetOnline(kController, false);  // its channels cannot be set up
    Horalux::AttTerminal terminals;
    terminals.Init(m_fixture->Registry());
    terminals.LoadTerminals();
    QVERIFY(terminals.SaveTerminals());
    QVERIFY(AttendancePointSaver::Contains(Stored(), kGate, 0));
    QVERIFY(AttendancePointSaver::Contains(Stored(), kController, 3));

    Horalux::AttendanceNodeManager nodes;
    nodes.Init(m_fixture->Registry(), &m_fixture->Services().AccessControl());
    nodes.LoadAttendancePoints();
    QVERIFY(nodes.SaveAttendancePoints());
    const AttendancePointSaver::PointMap expected = {{kController, {1, 3}}, {kGate, {0}}};
    QCOMPARE(Stored(), expected);
}

QTEST_MAIN(AttendancePointSaverTest)
#include "tst_AttendancePointSaver.moc"
