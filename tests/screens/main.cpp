// Saves a PNG of every page and dialog of the workspace on demo data into the given folder.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "ChooserScenes.h"
#include "FieldScenes.h"
#include "Lumenkit/CNavigationBarCtrl.h"
#include "MonitorScenes.h"
#include "PersonDeviceScenes.h"
#include "PersonScenes.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWWaitDialog.h"
#include "ReportPdfScenes.h"
#include "ReportScenes.h"
#include "ScreenShooter.h"
#include "StatisticsScenes.h"
#include "WindowDriver.h"
#include "app/HostWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: horalux-screens DIR\n");
        return 1;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    PluginHarness::Options options;
    options.demo = true;
    PluginHarness harness(options);
    if (!harness.Boot()) {
        std::fprintf(stderr, "horalux-screens: %s\n", qPrintable(harness.Error()));
        return 2;
    }
    ScreenShooter shooter(harness, folder);
    shooter.SavePages();
    if (auto* bar = harness.Find<Lumenkit::CNavigationBarCtrl>(QStringLiteral("TabList"))) {
        harness.ShowPage(0);
        bar->ShowOverlay(true);
        shooter.Save(harness.Workspace(), QStringLiteral("navigation-expanded"));
        bar->ShowOverlay(false);
    }
    shooter.SaveDialog(QStringLiteral("dialog-message-box"), [&harness] {
        RUZAR::KWMessageBox::ShowInformation(harness.Workspace(), QObject::tr("Prompt"),
                                             QObject::tr("Are you sure to delete the department?"), 0x14000);
    });
    shooter.SaveDialog(QStringLiteral("dialog-wait"), [&harness] {
        RUZAR::KWWaitDialog wait(harness.Workspace());
        wait.OnWaitRateValue(40);
        wait.exec();
    });
    {
        // The host's own window around the workspace, as the program shows it.
        HostWindow window(harness.Workspace(), QStringLiteral("demo"));
        window.resize(1280, 800);
        window.show();
        harness.ShowPage(0);
        shooter.Save(&window, QStringLiteral("host-window"));
        window.takeCentralWidget();
    }
    // The workspace left the host window with its picture: it stands alone again, shown, so that
    // the scenes below press buttons on pages a user can reach.
    if (!WindowDriver::Show(harness.Workspace())) return 1;
    SaveMonitorScenes(harness, shooter);
    SavePersonDeviceScenes(harness, shooter);
    SaveReportScenes(harness, shooter);
    const int reportsFailed = SaveReportPdfs(harness, QDir(folder.filePath(QStringLiteral("reports"))));
    SavePersonScenes(harness, shooter);
    SaveStatisticsScenes(harness, shooter);
    SaveChooserScenes(harness, shooter);
    SaveFieldScenes(harness, shooter);
    std::printf("%d pictures saved, %d failed\n", shooter.Saved(), shooter.Failed());
    harness.Shutdown();
    return shooter.Failed() == 0 && reportsFailed == 0 ? 0 : 3;
}
