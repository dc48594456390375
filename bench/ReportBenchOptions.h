#pragma once

#include <QCryptographicHash>
#include <QString>
#include <QStringList>
#include <algorithm>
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

// The runs a report's figures are the median of: the machine is shared, and a single run's figure
// may be other work's.
const int kReportBenchRuns = 5;

// The middle of the runs' seconds (the mean of the two middle ones for an even count).
inline double MedianSeconds(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    const size_t middle = seconds.size() / 2;
    return seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
}

// The first 16 hex digits of the SHA-1 of a report's detail lines, each ended by a newline, in order:
// equal digests before and after a change of the report code show its rows unchanged. (The header is
// left out: it holds the time it was printed at.)
inline QString RowsDigest(const QStringList& detail)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& line : detail) {
        hash.addData(line.toUtf8());
        hash.addData("\n", 1);
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}
