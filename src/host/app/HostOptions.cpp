/*
 * Turns the command-line words into a HostOptions value and stops at the first word it can't use,
 * leaving the reason in error. The data folder is settled after the loop, so that --demo and
 * --data-dir may come in either order. Nothing is created on disk here.
 */
#include "HostOptions.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString DefaultDataDir()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base.isEmpty() ? QDir::homePath() : base).filePath(QStringLiteral("Horalux"));
}
}  // namespace

HostOptions HostOptions::Parse(const QStringList& arguments)
{
    HostOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--demo")) {
            options.demo = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.showHelp = true;
        } else if (arg == QLatin1String("--data-dir")) {
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("--data-dir needs a folder");
                return options;
            }
            options.dataDir = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--data-dir="))) {
            // sizeof counts the terminating zero, so 12 - 1 = 11 characters are cut:
            // --data-dir=/srv/h gives /srv/h.
            options.dataDir = arg.mid(int(sizeof("--data-dir=")) - 1);
        } else {
            options.error = QStringLiteral("unknown argument: %1").arg(arg);
            return options;
        }
    }
    // Also reached with an empty --data-dir= value, which thus means the default folder.
    if (options.dataDir.isEmpty()) options.dataDir = DefaultDataDir();
    options.dataDir = QDir(options.dataDir).absolutePath();
    // With --data-dir /srv/h the demo store lives in /srv/h/demo, apart from the real one.
    if (options.demo) options.dataDir = QDir(options.dataDir).filePath(QStringLiteral("demo"));
    return options;
}

QString HostOptions::HelpText()
{
    return QStringLiteral(
        "Usage: horalux [--demo] [--data-dir DIR]\n"
        "\n"
        "Starts Horalux, the time-attendance workspace.\n"
        "\n"
        "  --demo            use a separate store holding a sample company (created on first use)\n"
        "  --data-dir DIR    keep the store, configuration and logs in DIR\n"
        "                    (default: ~/.local/share/Horalux; the demo store lives in DIR/demo)\n"
        "  --help            show this text\n");
}
