// horalux-store-open-bench --store PATH: how long the store takes to open after a clean stop
// (header, application id and version only) and after an unclean one (the quick check as well).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "store/HostStore.h"

namespace {

// Opens and closes the store; the time of the opening in ms, or -1 when it was refused.
qint64 TimedOpen(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    std::unique_ptr<HoraluxHost::HostStore> store = HoraluxHost::HostStore::Open(path, &error);
    const qint64 elapsed = timer.elapsed();
    if (!store) std::fprintf(stderr, "%s\n", qPrintable(error));
    return store ? elapsed : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--store"));
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: %s --store PATH\n", argv[0]);
        return 2;
    }
    const QString path = args[at + 1];
    if (TimedOpen(path) < 0) return 1;  // leaves the note of a clean stop
    const qint64 clean = TimedOpen(path);
    // As a crash leaves it: no note in the lock file.
    if (!QFile::resize(path + QStringLiteral(".lock"), 0)) return 1;
    const qint64 unclean = TimedOpen(path);
    std::printf("store_mb: %.1f\nopen_after_clean_stop_ms: %lld\nopen_after_unclean_stop_ms: %lld\n",
                double(QFileInfo(path).size()) / (1024.0 * 1024.0), clean, unclean);
    return clean < 0 || unclean < 0 ? 1 : 0;
}
