#pragma once

#include <QString>
#include <vector>

// What a report benchmark run covers: "horalux-report-bench [NAME] [--persons N]" runs only the
// report of that name (daily_total, time_card, ...) and only N persons; the ratios then need both
// default sizes. A report's "per_person_cost_ratio" is its cost per person at the larger size over
// that at the smaller: 1.00 is a cost that grows as the persons do.
struct ReportBenchOptions {
    QString only;                         // empty: every report
    std::vector<int> sizes{1000, 20000};  // persons

    bool Runs(const char* name) const { return only.isEmpty() || only == QLatin1String(name); }
    bool HasRatio() const { return sizes.size() == 2; }
    // Seconds at the larger size per person over seconds at the smaller per person.
    double PerPersonRatio(double small, double large) const
    {
        return (large / double(sizes[1])) / (small / double(sizes[0]));
    }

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
