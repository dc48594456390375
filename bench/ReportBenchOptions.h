#pragma once

#include <QString>
#include <vector>

// What a report benchmark run covers: "horalux-report-bench [NAME] [--persons N]" runs only the
// report of that name (daily_total, time_card, ...) and only N persons; the ratios then need both
// default sizes.
struct ReportBenchOptions {
    QString only;                         // empty: every report
    std::vector<int> sizes{1000, 10000};  // persons

    bool Runs(const char* name) const { return only.isEmpty() || only == QLatin1String(name); }
    bool HasRatio() const { return sizes.size() == 2; }

    static ReportBenchOptions Parse(int argc, char** argv)
    {
        ReportBenchOptions options;
        for (int i = 1; i < argc; ++i) {
            const QString arg = QString::fromLocal8Bit(argv[i]);
            if (arg == QLatin1String("--persons") && i + 1 < argc)
                options.sizes = {QString::fromLocal8Bit(argv[++i]).toInt()};
            else
                options.only = arg;
        }
        return options;
    }
};
