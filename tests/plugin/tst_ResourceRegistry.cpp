/*
 * Checks how the registry stores the host's resources and finds the managers behind them.
 * Resources are added in order, and an accessor searches them by exact name, then asks the one
 * found for the wanted interface. An accessor gives null when a step fails. The fakes stand on the
 * stack beside the registry, and the access and device pointers are made-up addresses, so the code
 * under test may pass them on but must not follow them.
 */
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvLogic/IDeviceManager.h"
#include "FakeVaneManager.h"
#include "Registry/CResourceRegistry.h"

using Horalux::CResourceRegistry;

namespace {
// Only the pointer identity matters to the registry.
CorvLogic::IAccessControl* FakeAccess(int n)
{
    // n keeps the addresses apart: FakeAccess(1) is 0x1001 and FakeAccess(2) is 0x1002, so a
    // comparison tells which manager answered.
    return reinterpret_cast<CorvLogic::IAccessControl*>(0x1000 + n);
}
CorvLogic::IDeviceManager* FakeDevices()
{
    return reinterpret_cast<CorvLogic::IDeviceManager*>(0x2000);
}
}  // namespace

class tst_ResourceRegistry : public QObject {
    Q_OBJECT
private slots:
    void addingKeepsOrderAndRefusesDuplicates()
    {
        CResourceRegistry registry;
        FakeVaneManager manager;
        QVERIFY(registry.AddResource(&manager));
        QVERIFY(!registry.AddResource(&manager));
        // A null resource is accepted like any other and counts as a duplicate the second time.
        QVERIFY(registry.AddResource(nullptr));
        QVERIFY(!registry.AddResource(nullptr));
        QCOMPARE(registry.FindResource("VanePluginManager"), &manager);
    }

    void lookupIsExactAndFirstWins()
    {
        CResourceRegistry registry;
        FakeVaneManager wrongCase("vanepluginmanager");
        FakeVaneManager first;
        FakeVaneManager second;
        first.access = FakeAccess(1);
        second.access = FakeAccess(2);
        // The null stands at the front, so each lookup below has to step over it.
        registry.AddResource(nullptr);
        registry.AddResource(&wrongCase);
        QCOMPARE(registry.GetAccessControl(), nullptr);
        registry.AddResource(&first);
        registry.AddResource(&second);
        // Both later managers bear the right name; the one added earlier answers.
        QCOMPARE(registry.GetAccessControl(), FakeAccess(1));
    }

    void resourceNamedRightButNotAnObjectManagerGivesNull()
    {
        CResourceRegistry registry;
        // The name matches but the type does not, so the accessors must check the type before they
        // use the resource as a manager.
        PlainResource impostor("VanePluginManager");
        registry.AddResource(&impostor);
        QCOMPARE(registry.GetAccessControl(), nullptr);
        QCOMPARE(registry.GetUserDataManager(), nullptr);
        QCOMPARE(registry.GetTreeModelExpand(), nullptr);
    }

    void accessorsBeforeAnyResourceAreNull()
    {
        CResourceRegistry registry;
        QCOMPARE(registry.GetSdkManager(), nullptr);
        QCOMPARE(registry.GetDeviceManager(), nullptr);
        QCOMPARE(registry.GetAlarmManager(), nullptr);
        QCOMPARE(registry.GetLoginManager(), nullptr);
        QCOMPARE(registry.GetTreeModelExpand(), nullptr);
    }

    void treeExpansionNeedsDevicesAndLogicAndIsBuiltOnce()
    {
        CResourceRegistry registry;
        FakeVaneManager manager;
        registry.AddResource(&manager);
        manager.access = FakeAccess(1);
        // The null result must not be remembered, or the call after the device manager appears
        // would still fail.
        QCOMPARE(registry.GetTreeModelExpand(), nullptr);  // no device manager yet: try again later
        manager.devices = FakeDevices();
        auto* expand = registry.GetTreeModelExpand();
        QVERIFY(expand);
        // The same pointer again shows that the object is built once and kept.
        QCOMPARE(registry.GetTreeModelExpand(), expand);
    }
};

QTEST_GUILESS_MAIN(tst_ResourceRegistry)
#include "tst_ResourceRegistry.moc"
