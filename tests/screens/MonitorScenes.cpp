#include "MonitorScenes.h"

#include <QAbstractItemView>
#include <QTest>
#include <cstdio>

#include "Brisolo/Vistrel.h"
#include "CResourceRegistry.h"
#include "CorvLogic/IAccessControl.h"
#include "PluginHarness.h"
#include "ScreenShooter.h"
#include "UI/MainControl/AttendanceNodeManager.h"
#include "UI/MainControl/CATDDisplayerMgr.h"
#include "UI/MainControl/DeviceDetailedInfo.h"
#include "devices/SimulatedDisplayTerminal.h"
#include "store/HostServices.h"

namespace {

constexpr int64_t kDemoTerminal = 101;
constexpr int kWaitMs = 3000;

void StoreDisplayers(CorvLogic::IAccessControl& access)
{
    AttendancePointInfo point;
    point.deviceId = kDemoTerminal;
    point.flag = 1;
    access.AddAttendancePoint(point);
    const DisplayerInfo hall{"DSP01", "Main hall screen", "PRX-A12"};
    const DisplayerInfo yard{"DSP02", "Yard screen", "PRX-B12"};
    access.SaveDisplayerInfo(hall, hall);
    access.SaveDisplayerInfo(yard, yard);
    access.SaveDisplayerDevice(hall, {{kDemoTerminal, {0}}});
}

}  // namespace

void SaveMonitorScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    HoraluxHost::HostServices* services = harness.Session().Services();
    if (!services || !harness.Access()) return;
    StoreDisplayers(*harness.Access());
    Horalux::CResourceRegistry registry;
    registry.AddResource(services->ResourceManager());
    Brisolo::Vistrel::SetPortOverride(0);
    {
        Horalux::CATDDisplayerMgr manager;
        manager.resize(1280, 800);
        manager.Init(&registry);
        manager.show();
        HoraluxHost::SimulatedDisplayTerminal terminal("DSP01");
        if (terminal.Connect(static_cast<quint16>(Brisolo::Vistrel::GetInstance()->ListeningPort()))) {
            terminal.Login();
            if (!QTest::qWaitFor([&terminal] { return !terminal.LoginAnswers().empty(); }, kWaitMs))
                std::fprintf(stderr, "horalux-screens: the simulated terminal got no answer\n");
        }
        QTest::qWait(50);
        shooter.Save(&manager, QStringLiteral("monitor-displayer-manager"));
        manager.OnRowClicked(manager.findChild<QAbstractItemView*>(QStringLiteral("displayerTableView"))
                                 ->model()
                                 ->index(0, 1));
        manager.OnModify(0);
        shooter.Save(&manager, QStringLiteral("monitor-displayer-editing"));
        manager.OnCancelEdit();
        manager.OnAddBtn();
        shooter.Save(&manager, QStringLiteral("monitor-displayer-adding"));
    }
    Brisolo::Vistrel::UnInstance();
    Brisolo::Vistrel::ClearPortOverride();
    {
        Horalux::AttendanceNodeManager nodes(harness.Workspace());
        nodes.Init(&registry, harness.Access());
        nodes.LoadAttendancePoints();
        nodes.CenterOnDesktop();
        nodes.show();
        shooter.Save(&nodes, QStringLiteral("monitor-attendance-node-setting"));
    }
    {
        Horalux::DeviceDetailedInfo details(harness.Workspace());
        Horalux::DeviceDetailInfo_t info;
        info.title = QStringLiteral("Office Door Controller");
        info.ip = QStringLiteral("192.168.10.30");
        info.type = QObject::tr("Access Controller");
        info.state = QObject::tr("Online");
        info.cardReaderCount = 2;
        details.SetDeviceInfo(info);
        details.show();
        shooter.Save(&details, QStringLiteral("monitor-device-details"));
    }
}
