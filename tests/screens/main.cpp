// Saves a PNG of every page and dialog of the workspace on demo data into the given folder.
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "PluginHarness.h"
#include "ScreenShooter.h"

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
    std::printf("%d pictures saved, %d failed\n", shooter.Saved(), shooter.Failed());
    harness.Shutdown();
    return shooter.Failed() == 0 ? 0 : 3;
}
