#include "HostApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "HostOptions.h"
#include "HostSession.h"
#include "HostWindow.h"
#include "devices/SimulatedCardReader.h"
#include "store/HostServices.h"

namespace {
constexpr int kExitBadArguments = 1;
constexpr int kExitCannotStart = 2;
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 800;

void PrintError(const QString& text) { std::fprintf(stderr, "horalux: %s\n", qPrintable(text)); }
}  // namespace

int HostApplication::Run(int argc, char** argv)
{
    // The command line is read before any window system is needed, so --help works anywhere.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const HostOptions options = HostOptions::Parse(arguments);
    if (options.showHelp) {
        std::fputs(qPrintable(HostOptions::HelpText()), stdout);
        return 0;
    }
    if (!options.error.isEmpty()) {
        PrintError(options.error);
        std::fputs(qPrintable(HostOptions::HelpText()), stderr);
        return kExitBadArguments;
    }

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Horalux"));

    HostSession session;
    HostSession::Options sessionOptions;
    sessionOptions.dataDir = options.dataDir;
    sessionOptions.demo = options.demo;
    QString error;
    if (!session.Start(sessionOptions, &error)) {
        PrintError(error);
        QMessageBox::critical(nullptr, QObject::tr("Horalux"), error);
        return kExitCannotStart;
    }
    // Cards appear at the demo devices' readers now and then, so that they can be issued.
    if (options.demo && session.Services()) session.Services()->CardReader().StartDemoFeed();
    HostWindow window(session.Workspace(), options.demo ? QObject::tr("demo") : options.dataDir);
    window.resize(kDefaultWidth, kDefaultHeight);
    window.show();
    const int rc = app.exec();
    session.StopPlugin();
    return rc;
}
