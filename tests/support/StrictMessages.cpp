// Installed in every test executable: a failed signal/slot connection or an unknown meta-type
// aborts the test, so that a broken string connection cannot pass silently.
#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_previous = nullptr;

bool IsConnectionFailure(const QString& text)
{
    return text.contains(QLatin1String("QObject::connect")) ||
           text.contains(QLatin1String("No such signal")) || text.contains(QLatin1String("No such slot")) ||
           text.contains(QLatin1String("Cannot queue arguments of type"));
}

void StrictHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && IsConnectionFailure(message)) {
        std::fprintf(stderr, "FATAL (failed connection): %s\n", qPrintable(message));
        std::fflush(stderr);
        std::abort();
    }
    if (g_previous) g_previous(type, context, message);
}

void InstallStrictHandler()
{
    g_previous = qInstallMessageHandler(StrictHandler);
}

}  // namespace

Q_CONSTRUCTOR_FUNCTION(InstallStrictHandler)
