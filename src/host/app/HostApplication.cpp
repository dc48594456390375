#include "HostApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "HeapPolicy.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "HostWindow.h"
#include "QuitSignals.h"
#include "devices/SimulatedCardReader.h"
#include "kwl/DPrintLog.h"
#include "store/HostServices.h"

namespace {
constexpr int kExitBadArguments = 1;
constexpr int kExitCannotStart = 2;
constexpr int kLogInfo = 4;
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 800;

constexpr int kNoticeWidth = 560;
constexpr int kNoticeHeight = 120;

void PrintError(const QString& text)
{
    std::fprintf(stderr, "horalux: %s\n", qPrintable(text));
}

// Nobody can see or answer a dialog on these platforms: the message goes to stderr only.
bool HasScreen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Shown while the store is checked after an unclean stop, which takes a while on a large store.
std::unique_ptr<QSplashScreen> ShowCheckNotice(const QString& text)
{
    QPixmap canvas(kNoticeWidth, kNoticeHeight);
    canvas.fill(Qt::white);
    QPainter frame(&canvas);
    frame.setPen(Qt::gray);
    frame.drawRect(canvas.rect().adjusted(0, 0, -1, -1));
    frame.end();
    auto notice = std::make_unique<QSplashScreen>(canvas);
    notice->show();
    notice->showMessage(text, Qt::AlignCenter | Qt::TextWordWrap, Qt::black);
    QApplication::processEvents();
    return notice;
}
}  // namespace

int HostApplication::Run(int argc, char** argv)
{
    HoraluxHost::ApplyHeapPolicy();
    // The command line is read before any window system is needed, so --help works anywhere.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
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
    // From here a termination signal ends the program as the window's close does; one that comes
    // during the start waits for the window. Quit also ends a dialog's loop the signal came in.
    QuitSignals quitSignals;
    HostWindow* shownWindow = nullptr;
    bool quitPending = false;
    const auto quitAsTheWindowCloses = [&shownWindow, &quitPending] {
        quitPending = shownWindow == nullptr;
        if (quitPending) return;
        shownWindow->close();
        QApplication::quit();
    };
    QObject::connect(&quitSignals, &QuitSignals::QuitRequested, &app, quitAsTheWindowCloses);

    HostSession session;
    HostSession::Options sessionOptions;
    sessionOptions.dataDir = options.dataDir;
    sessionOptions.demo = options.demo;
    std::unique_ptr<QSplashScreen> checkNotice;
    sessionOptions.onLongCheck = [&checkNotice](const QString& text) {
        std::fprintf(stderr, "horalux: %s\n", qPrintable(text));
        if (HasScreen()) checkNotice = ShowCheckNotice(text);
    };
    QString error;
    const bool started = session.Start(sessionOptions, &error);
    checkNotice.reset();
    if (!started) {
        PrintError(error);
        if (HasScreen()) QMessageBox::critical(nullptr, QObject::tr("Horalux"), error);
        return kExitCannotStart;
    }
    // Cards appear at the demo devices' readers now and then, so that they can be issued.
    if (options.demo && session.Services()) session.Services()->CardReader().StartDemoFeed();
    HostWindow window(session.Workspace(), options.demo ? QObject::tr("demo") : options.dataDir);
    window.resize(kDefaultWidth, kDefaultHeight);
    window.show();
    shownWindow = &window;
    if (quitPending) QTimer::singleShot(0, &app, quitAsTheWindowCloses);
    kwl::DPrintLog::Log("app/HostApplication", __LINE__, __func__, "", kLogInfo, "started on %s",
                        qPrintable(options.demo ? QObject::tr("demo") : options.dataDir));
    const int rc = app.exec();
    shownWindow = nullptr;
    session.StopPlugin();
    return rc;
}
