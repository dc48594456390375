#pragma once
// The benchmarks' "--name value" options.

#include <QString>
#include <QStringList>

namespace HoraluxBench {

// The text after NAME on the command line, or an empty text.
inline QString TextOption(const QStringList& args, const QString& name)
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

// The number after NAME on the command line, or fallback.
inline int IntOption(const QStringList& args, const QString& name, int fallback)
{
    const int i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

}  // namespace HoraluxBench
