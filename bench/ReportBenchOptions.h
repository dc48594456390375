#pragma once

#include <QCryptographicHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// What a report benchmark run covers: "horalux-report-bench [NAME] --persons N" times the report of
// that name (daily_total, time_card, ...; every report of the program without one) at N persons, in
// this process. Without --persons the reports are timed at both default sizes in turns, each timing
// in a process of its own (RunReportsInTurns), and their ratios printed: a report's
// "per_person_cost_ratio" is its cost per person at the larger size over that at the smaller, 1.00
// being a cost that grows as the persons do.
struct ReportBenchOptions {
    QString only;                         // empty: every report
    std::vector<int> sizes{1000, 20000};  // persons
    bool inTurns = true;                  // no --persons: the sizes in turns, in processes of their own

    bool Runs(const char* name) const { return only.isEmpty() || only == QLatin1String(name); }

    static ReportBenchOptions Parse(int argc, char** argv)
    {
        ReportBenchOptions options;
        for (int i = 1; i < argc; ++i) {
            const QString arg = QString::fromLocal8Bit(argv[i]);
            if (arg == QLatin1String("--persons") && i + 1 < argc) {
                options.sizes = {QString::fromLocal8Bit(argv[++i]).toInt()};
                options.inTurns = false;
            } else {
                options.only = arg;
            }
        }
        return options;
    }
};

// The samples a process's figures are the median of: a process runs at one speed throughout (see
// kReportBenchRounds), so a few samples give it.
const int kReportBenchRuns = 3;

// The rounds of RunReportsInTurns; each times both sizes, each in a process of its own. The machine
// is shared: a process runs either at full speed or, for its whole life, at about half of it (seen
// at random in every second process, pinned to one processor or not, with the address layout fixed
// or not), and the speed drifts over minutes. Each size's fastest round is the code's cost; the
// rounds' own ratios show how far the two sizes can land apart.
const int kReportBenchRounds = 5;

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

// One timing of a report's build: seconds for its rows and for their layout.
struct ReportSample {
    double rows = 0;
    double layout = 0;
};

// The medians of the samples' seconds.
struct ReportFigures {
    double rows = 0;
    double layout = 0;
};

// The samples follow one that is not counted: the first build of a process also pays for its
// heap's first growth and the caches' first fill.
inline ReportFigures TimeRuns(const std::function<ReportSample()>& sample)
{
    sample();
    std::vector<double> rows, layout;
    for (int run = 0; run < kReportBenchRuns; ++run) {
        const ReportSample taken = sample();
        rows.push_back(taken.rows);
        layout.push_back(taken.layout);
    }
    return {MedianSeconds(rows), MedianSeconds(layout)};
}

// Times each named report at both default sizes in turns, kReportBenchRounds rounds, each timing in
// a process of its own ("PROGRAM NAME --persons N"): no size's figures carry the heap or the caches
// the other left. Prints each size's lines as the last round's process printed them and its seconds
// in its fastest round (of rows and layout together), then the report's ratios: the larger size's
// cost a person over the smaller's, "per_person_rows_ratio" of the rows alone (where the report has
// a layout) and "per_person_cost_ratio" of rows and layout, from each size's fastest round; and
// "per_person_cost_ratio_rounds", the median of the rounds' own ratios. Returns 0, or 1 when a
// process failed.
inline int RunReportsInTurns(const QString& program, const QStringList& names)
{
    const ReportBenchOptions defaults;
    for (const QString& name : names) {
        std::vector<std::vector<double>> rows(defaults.sizes.size()), layout(defaults.sizes.size());
        std::vector<QStringList> lines(defaults.sizes.size());
        std::vector<double> costRatios;
        bool hasLayout = false;
        for (int round = 0; round < kReportBenchRounds; ++round) {
            double cost[2] = {0, 0};
            for (size_t i = 0; i < defaults.sizes.size() && i < 2; ++i) {
                const QString persons = QString::number(defaults.sizes[i]);
                QProcess child;
                child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child.start(program, {name, QStringLiteral("--persons"), persons});
                if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                    std::fprintf(stderr, "%s --persons %s failed\n", qPrintable(name), qPrintable(persons));
                    return 1;
                }
                const QString prefix = name + QLatin1Char('_') + persons + QStringLiteral("_persons_");
                lines[i].clear();
                double rowSeconds = 0, layoutSeconds = 0;
                for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
                    const QString key = line.section(QStringLiteral(": "), 0, 0);
                    const double value = line.section(QStringLiteral(": "), 1).toDouble();
                    if (key == prefix + QStringLiteral("rows_s")) {
                        rowSeconds = value;
                    } else if (key == prefix + QStringLiteral("layout_s")) {
                        layoutSeconds = value;
                        hasLayout = true;
                    } else if (!line.isEmpty()) {
                        lines[i] << line;
                    }
                }
                rows[i].push_back(rowSeconds);
                layout[i].push_back(layoutSeconds);
                cost[i] = (rowSeconds + layoutSeconds) / defaults.sizes[i];
            }
            if (cost[0] > 0) costRatios.push_back(cost[1] / cost[0]);
        }
        double fastestRows[2] = {0, 0}, fastestCost[2] = {0, 0};
        for (size_t i = 0; i < defaults.sizes.size() && i < 2; ++i) {
            const QString prefix = name + QLatin1Char('_') + QString::number(defaults.sizes[i]) + "_persons_";
            size_t fastest = 0;
            for (size_t k = 1; k < rows[i].size(); ++k) {
                if (rows[i][k] + layout[i][k] < rows[i][fastest] + layout[i][fastest]) fastest = k;
            }
            for (const QString& line : lines[i]) std::printf("%s\n", qPrintable(line));
            std::printf("%srows_s: %.4f\n", qPrintable(prefix), rows[i][fastest]);
            if (hasLayout) std::printf("%slayout_s: %.4f\n", qPrintable(prefix), layout[i][fastest]);
            fastestRows[i] = *std::min_element(rows[i].begin(), rows[i].end()) / defaults.sizes[i];
            fastestCost[i] = (rows[i][fastest] + layout[i][fastest]) / defaults.sizes[i];
        }
        if (hasLayout && fastestRows[0] > 0)
            std::printf("%s_per_person_rows_ratio: %.2f\n", qPrintable(name),
                        fastestRows[1] / fastestRows[0]);
        if (fastestCost[0] > 0)
            std::printf("%s_per_person_cost_ratio: %.2f\n", qPrintable(name),
                        fastestCost[1] / fastestCost[0]);
        std::printf("%s_per_person_cost_ratio_rounds: %.2f\n", qPrintable(name), MedianSeconds(costRatios));
        std::fflush(stdout);
    }
    return 0;
}
