// The device tree controls: which device kinds show (a black list, once set, alone decides), hidden
// node sets that replace each other, checks that cascade, and renames that reach the host.

#include <QStandardItem>
#include <QtTest>

#include "UI/MainControl/ACSGroupTreeModel.h"
#include "UI/MainControl/ACSRegionTreeModel.h"
#include "UI/MainControl/GroupTreeCtrl.h"
#include "UI/MainControl/RegionTreeCtrl.h"
#include "devices/SimulatedDeviceManager.h"

using CorvModel::DeviceTreeModel;

namespace {
constexpr int64_t kTerminal = 101;    // kind 1
constexpr int64_t kController = 102;  // kind 12
constexpr int64_t kFace = 103;        // kind 16
constexpr int64_t kGate = 104;        // kind 5
constexpr int64_t kReader1 = 10201;
}  // namespace

class DeviceTreeCtrlTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kindListsDecideWhichDevicesShow();
    void hiddenSetsReplaceEachOther();
    void checksCascade();
    void renameReachesTheHost();

private:
    QStandardItem* Node(int64_t id, int kind) const;
    QSet<int64_t> ShownDevices() const;

    std::unique_ptr<HoraluxHost::SimulatedDeviceManager> m_devices;
    std::unique_ptr<CorvComponent::GroupTreeCtrl> m_tree;
    CorvModel::ACSGroupTreeModel* m_model = nullptr;
};

void DeviceTreeCtrlTest::init()
{
    m_devices.reset(HoraluxHost::SimulatedDeviceManager::CreateDemo());
    m_tree = std::make_unique<CorvComponent::GroupTreeCtrl>();
    m_model = new CorvModel::ACSGroupTreeModel(m_devices.get(), 1, m_tree.get());
    m_tree->SetDeviceManager(m_devices.get());
    m_tree->SetModel(m_model);
}

QStandardItem* DeviceTreeCtrlTest::Node(int64_t id, int kind) const
{
    const QModelIndexList found = m_model->match(m_model->index(0, 0), DeviceTreeModel::kNodeIdRole,
                                                 qlonglong(id), -1, Qt::MatchRecursive | Qt::MatchExactly);
    for (const QModelIndex& index : found)
        if (index.data(DeviceTreeModel::kNodeKindRole).toInt() == kind) return m_model->itemFromIndex(index);
    return nullptr;
}

QSet<int64_t> DeviceTreeCtrlTest::ShownDevices() const
{
    QSet<int64_t> shown;
    for (int64_t id : {kTerminal, kController, kFace, kGate})
        if (m_tree->IsShown(Node(id, 2))) shown.insert(id);
    return shown;
}

void DeviceTreeCtrlTest::kindListsDecideWhichDevicesShow()
{
    QCOMPARE(ShownDevices(), (QSet<int64_t>{kTerminal, kController, kFace, kGate}));  // no list: all
    QCOMPARE(Node(kController, 2)->data(DeviceTreeModel::kDeviceKindRole).toInt(), 12);
    QCOMPARE(Node(kReader1, 3)->data(DeviceTreeModel::kDeviceKindRole).toInt(), 12);
    m_tree->AddDeviceWhiteList(12);
    QCOMPARE(ShownDevices(), (QSet<int64_t>{kController}));
    QVERIFY(m_tree->IsShown(Node(kReader1, 3)));
    m_tree->AddDeviceBlackList(16);  // now the black list alone decides
    QCOMPARE(ShownDevices(), (QSet<int64_t>{kTerminal, kController, kGate}));
}

void DeviceTreeCtrlTest::hiddenSetsReplaceEachOther()
{
    m_tree->HideNodeDevice({kGate});
    m_tree->HideNodeChannel({kReader1});
    QVERIFY(!m_tree->IsShown(Node(kGate, 2)));
    QVERIFY(!m_tree->IsShown(Node(kReader1, 3)));
    m_tree->HideNodeDevice({kFace});
    QCOMPARE(ShownDevices(), (QSet<int64_t>{kTerminal, kController, kGate}));
    m_tree->Refresh();  // a rebuilt model keeps the filters
    QVERIFY(!m_tree->IsShown(Node(kFace, 2)));
    QVERIFY(!m_tree->IsShown(Node(kReader1, 3)));
    QList<QStandardItem*> visible;
    m_tree->GetVisibleItem(Node(kController, 2)->index(), visible);
    QCOMPARE(visible.size(), 2);  // reader 2 and the door
}

void DeviceTreeCtrlTest::checksCascade()
{
    m_tree->EnableCheckBox(true);
    QSignalSpy checked(m_tree.get(), &CorvComponent::DeviceTreeCtrl::SignalChecked);
    QStandardItem* controller = Node(kController, 2);
    controller->setCheckState(Qt::Checked);
    for (int row = 0; row < controller->rowCount(); ++row)
        QCOMPARE(controller->child(row)->checkState(), Qt::Checked);
    QCOMPARE(Node(1, 1)->checkState(), Qt::PartiallyChecked);  // the group: some devices checked
    Node(kReader1, 3)->setCheckState(Qt::Unchecked);
    QCOMPARE(controller->checkState(), Qt::PartiallyChecked);
    QCOMPARE(checked.size(), 2);  // one per click, none for the cascade
}

void DeviceTreeCtrlTest::renameReachesTheHost()
{
    Node(1, 1)->setText(QStringLiteral("Head Office"));
    CorvLogic::GroupInfo group;
    QCOMPARE(m_devices->GetGroupInfo(1, group), 0);
    QCOMPARE(group.name, std::string("Head Office"));
    Node(kReader1, 3)->setText(QStringLiteral("   "));  // refused: the old name comes back
    QCOMPARE(Node(kReader1, 3)->text(), QStringLiteral("Reader 1"));

    CorvComponent::RegionTreeCtrl regions;
    auto* model = new CorvModel::ACSRegionTreeModel(m_devices.get(), 1, &regions);
    regions.SetModel(model);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->item(0)->rowCount(), 4);  // every channel of the demo
    QCOMPARE(model->item(0)->child(0)->data(DeviceTreeModel::kNodeKindRole).toInt(), 2);
}

QTEST_MAIN(DeviceTreeCtrlTest)
#include "tst_DeviceTreeCtrl.moc"
