// The reader tree built from the host's devices, the host's observer lists and fingerprint
// collection requests of a store without devices.
#include <QTreeWidget>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "CorvModel/ACSTreeModelExpand.h"
#include "CorvModel/PersonRecords.h"
#include "UI/UserManager/ATTReaderTreeBuilder.h"
#include "devices/HostAlarmManager.h"
#include "devices/SimulatedDeviceManager.h"
#include "devices/SimulatedFingerCollector.h"

using Horalux::ATTReaderTreeBuilder;
using HoraluxHost::SimulatedDeviceManager;

namespace {

CorvLogic::DeviceInfo Device(int64_t id, int32_t type, const char* name)
{
    CorvLogic::DeviceInfo device;
    device.id = id;
    device.type = type;
    device.name = name;
    return device;
}
CorvLogic::ChannelInfo Door(int64_t device, int32_t number)
{
    CorvLogic::ChannelInfo channel;
    channel.deviceId = device;
    channel.number = number;
    channel.type = SimulatedDeviceManager::kDoorChannel;
    channel.name = "Door " + std::to_string(number);
    return channel;
}

// Every reader item of the tree as "text:reader number", device by device.
QStringList Readers(QTreeWidget& tree)
{
    QStringList readers;
    QTreeWidgetItemIterator it(&tree);
    for (; *it; ++it) {
        const int reader = (*it)->data(0, Horalux::ReaderTreeReaderRole).toInt();
        if (reader > 0) readers << QStringLiteral("%1:%2").arg((*it)->text(0)).arg(reader);
    }
    return readers;
}

class CountingObserver : public CorvLogic::ICorvLogicObserver {
public:
    std::atomic<int> events{0};
    std::atomic<bool> inside{false};
    int delayMs = 0;
    int NotifyEvent(const CorvLogic::LogicMessage*) override
    {
        inside = true;
        if (delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ++events;
        inside = false;
        return 0;
    }
    int NotifyResponse(const CorvLogic::LogicMessage*) override { return 0; }
};

}  // namespace

class TestPersonsDeviceEvents : public QObject {
    Q_OBJECT
private:
    // A bidirectional controller with doors 0 and 1, a one-way controller with door 2, an
    // attendance device, an offline controller and a controller with sub-controls.
    std::unique_ptr<SimulatedDeviceManager> Fixture()
    {
        auto devices = std::make_unique<SimulatedDeviceManager>(
            std::vector<CorvLogic::DeviceInfo>{Device(1, 12, "Two-way"), Device(2, 12, "One-way"),
                                               Device(3, 16, "Attendance"), Device(4, 12, "Offline"),
                                               Device(5, 12, "Expanded"), Device(6, 1, "Terminal")},
            std::set<int64_t>{1, 2, 3, 5, 6},
            std::map<int64_t, CorvLogic::ChannelInfo>{{10, Door(1, 0)},
                                                      {11, Door(1, 1)},
                                                      {20, Door(2, 2)},
                                                      {30, Door(3, 0)},
                                                      {40, Door(4, 0)},
                                                      {50, Door(5, 0)},
                                                      {51, Door(5, 1)}});
        devices->SetBidirectional(1, true);
        CorvLogic::SubControlInfo first;
        first.number = 0;
        first.name = "Sub A";
        first.bidirectional = true;
        first.doors = {{0, 0, {"5", "6"}}, {9, 0, {"1"}}};  // door 9 has no channel
        CorvLogic::SubControlInfo emptyReaders;
        emptyReaders.number = 1;
        emptyReaders.name = "Sub B";
        emptyReaders.doors = {{1, 0, {}}};
        CorvLogic::SubControlInfo hidden;
        hidden.number = 2;
        hidden.name = "Sub C";
        hidden.shown = false;
        devices->SetSubControls(5, {first, emptyReaders, hidden});
        return devices;
    }

private slots:
    void cardTreeListsDoorsAndReaders()
    {
        auto devices = Fixture();
        CorvModel::ACSTreeModelExpand expand(devices.get(), nullptr, nullptr, nullptr);
        QTreeWidget tree;
        ATTReaderTreeBuilder(devices.get(), &expand, nullptr, ATTReaderTreeBuilder::CardSettings())
            .FillReaderTree(&tree);
        QStringList tops;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) tops << tree.topLevelItem(i)->text(0);
        QCOMPARE(tops, (QStringList{"Two-way", "One-way", "Attendance", "Expanded"}));
        QCOMPARE(Readers(tree),
                 (QStringList{"Reader1:1", "Reader2:2", "Reader3:3", "Reader4:4",  // doors 0 and 1, two-way
                              "Reader3:3",                                         // door 2, one-way: n + 1
                              "Reader1:1",                                         // attendance device door 0
                              "Reader5:5", "Reader6:6"}));                         // sub-control readers
        // Sub B's door has no reader numbers: named from 0, but no reader item without a number;
        // the hidden sub-control and the door without a channel are left out.
        QTreeWidgetItem* expanded = tree.topLevelItem(3);
        QCOMPARE(expanded->childCount(), 2);
        QCOMPARE(expanded->child(0)->childCount(), 1);
        QCOMPARE(expanded->child(0)->data(0, Horalux::ReaderTreeDoorRole).toInt(), -1);
        CorvModel::_AcsReaderInfo names;
        ATTReaderTreeBuilder builder(devices.get(), &expand, nullptr, ATTReaderTreeBuilder::CardSettings());
        QVERIFY(builder.GetDoorReaderNames(51, names));
        QCOMPARE(names.strFirstReaderName, QString("Reader0"));
        QVERIFY(!builder.GetDoorReaderNames(999, names));
    }

    void fingerTreeShowsAttendanceDevicesAsOneReader()
    {
        auto devices = Fixture();
        CorvModel::ACSTreeModelExpand expand(devices.get(), nullptr, nullptr, nullptr);
        QTreeWidget tree;
        ATTReaderTreeBuilder(devices.get(), &expand, nullptr, ATTReaderTreeBuilder::FingerSettings())
            .FillReaderTree(&tree);
        QTreeWidgetItem* attendance = tree.topLevelItem(2);
        QCOMPARE(attendance->text(0), QString("Attendance"));
        QCOMPARE(attendance->childCount(), 1);
        QCOMPARE(attendance->child(0)->text(0), QString("Reader1"));
        QCOMPARE(attendance->child(0)->data(0, Horalux::ReaderTreeReaderRole).toInt(), 1);
        QCOMPARE(attendance->child(0)->data(0, Horalux::ReaderTreeDoorRole).toInt(), 0);
        // Only the sub-control numbered 0.
        QCOMPARE(tree.topLevelItem(3)->childCount(), 1);
    }

    void noDevicesGiveAnEmptyTree()
    {
        SimulatedDeviceManager none({}, {});
        CorvModel::ACSTreeModelExpand expand(&none, nullptr, nullptr, nullptr);
        QTreeWidget tree;
        ATTReaderTreeBuilder(&none, &expand, nullptr, ATTReaderTreeBuilder::CardSettings())
            .FillReaderTree(&tree);
        QCOMPARE(tree.topLevelItemCount(), 0);
        ATTReaderTreeBuilder(&none, nullptr, nullptr, ATTReaderTreeBuilder::CardSettings())
            .FillReaderTree(&tree);
        QCOMPARE(tree.topLevelItemCount(), 0);
    }

    void observersAreAddedOnceAndRemovalWaitsForCallsInFlight()
    {
        HoraluxHost::HostAlarmManager alarms;
        CountingObserver observer;
        alarms.AddObserver(&observer);
        alarms.AddObserver(&observer);
        const CorvLogic::LogicEventInfo event;
        alarms.RaiseDeviceEvent(1, event);
        alarms.Observers().Flush();
        QCOMPARE(observer.events.load(), 1);

        // Delivered on the host's thread; removal waits until the delivery under way has ended.
        observer.delayMs = 200;
        alarms.RaiseDeviceEvent(1, event);
        QTRY_VERIFY(observer.inside.load());
        alarms.RemoveObserver(&observer);
        QVERIFY(!observer.inside.load());
        QCOMPARE(observer.events.load(), 2);
        alarms.RaiseDeviceEvent(1, event);
        alarms.Observers().Flush();
        QCOMPARE(observer.events.load(), 2);
    }

    void storeWithoutDevicesRefusesCollection()
    {
        SimulatedDeviceManager none({}, {});
        HoraluxHost::HostAlarmManager alarms;
        std::atomic<int> answers{0};
        std::atomic<uint32_t> result{0};
        HoraluxHost::SimulatedFingerCollector collector(&none, &alarms,
                                                        [&](const CorvLogic::LogicMessage& answer) {
                                                            result = answer.result;
                                                            ++answers;
                                                        });
        collector.SetDelays(1, 1);
        CountingObserver observer;
        alarms.AddObserver(&observer);
        QCOMPARE(collector.StartCollectFinger(103, 0, "1"), 0);
        QTRY_COMPARE(answers.load(), 1);
        QVERIFY(result.load() != 0);
        QTest::qWait(50);
        QCOMPARE(observer.events.load(), 0);  // no template is made up
    }
};

QTEST_MAIN(TestPersonsDeviceEvents)
#include "tst_PersonsDeviceEvents.moc"
