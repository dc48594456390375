#include "QuitSignals.h"

#include <errno.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "kwl/DPrintLog.h"

namespace {
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kLogInfo = 4;
// [0] written by the handler, [1] read by the notifier; -1 while no object exists.
int g_sockets[2] = {-1, -1};

void SetAction(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kQuitSignals) ::sigaction(number, &action, nullptr);
}
}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (g_sockets[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0) return;
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::OnReadable);
    SetAction(&QuitSignals::Handle);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier) return;
    SetAction(SIG_DFL);
    delete m_notifier;
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

// Only async-signal-safe calls: write, and errno kept for the code the signal interrupted.
void QuitSignals::Handle(int signalNumber)
{
    const int saved = errno;
    const char number = static_cast<char>(signalNumber);
    if (::write(g_sockets[0], &number, 1) < 0) {
        // Nothing more can be done inside a handler; the socket's buffer holds a pending quit.
    }
    errno = saved;
}

void QuitSignals::OnReadable()
{
    char number = 0;
    if (::read(g_sockets[1], &number, 1) != 1) return;
    kwl::DPrintLog::Log("app/QuitSignals", __LINE__, __func__, "", kLogInfo, "signal %d: quitting",
                        int(number));
    emit QuitRequested(int(number));
}
