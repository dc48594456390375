// horalux-bench build --store PATH [--persons N] [--days N]
// horalux-bench calculate --store PATH [--days N] [--runs N]
// The second runs the details page's engine sequence through the real store (five times by
// default) and prints "name: value" lines, medians of the runs; scan_ms is a bare SQLite read of
// every column of the same punches in the same process, scan_needed_ms one of the columns the
// calculation keeps (person, event, time); ratio and ratio_needed are the calculation over each.
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "BenchArguments.h"
#include "BenchStoreBuilder.h"
#include "Core/AttendanceSetDataManage.h"
#include "Engine/AttendanceCalculator.h"
#include "ProcessMemory.h"
#include "ResultChecksum.h"
#include "app/HeapPolicy.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using namespace Horalux;

namespace {

using HoraluxBench::IntOption;
using HoraluxBench::TextOption;

constexpr double kBytesPerMb = 1024.0 * 1024.0;
constexpr int kRuns = 5;  // the sequence's runs in one process; the figures are their medians

// What a bare scan reads of each punch in [begin, end], in the store's order.
enum class ScanColumns {
    All,     // every column, as a full punch record holds them
    Needed,  // only those the calculation keeps: person, event and time
};

// Reads the punches in [begin, end] as the store's query does, keeping nothing, on a connection
// opened as the store opens its own (no mutex: one connection per thread). Returns the ms taken.
int64_t BareScan(const QString& path, int64_t begin, int64_t end, ScanColumns columns, int64_t* rows)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const bool all = columns == ScanColumns::All;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       all ? "SELECT person_id, person_number, punch_time, event_code, method_code, remark, "
                             "device_id, value1, value2, picture_file, text, handler FROM punch WHERE "
                             "punch_time BETWEEN ? AND ? ORDER BY punch_time, id"
                           : "SELECT person_id, event_code, punch_time FROM punch WHERE punch_time BETWEEN "
                             "? AND ? ORDER BY punch_time, id",
                       -1, &s, nullptr);
    sqlite3_bind_int64(s, 1, begin);
    sqlite3_bind_int64(s, 2, end);
    QElapsedTimer timer;
    timer.start();
    int64_t count = 0, checksum = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        if (all) {
            for (int c : {0, 1, 2, 3, 4, 6, 7, 8}) checksum += sqlite3_column_int64(s, c);
            for (int c : {5, 9, 10, 11})
                checksum += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) ? 1 : 0);
        } else {
            for (int c : {0, 1, 2}) checksum += sqlite3_column_int64(s, c);
        }
        ++count;
    }
    const int64_t ms = timer.elapsed();
    sqlite3_finalize(s);
    sqlite3_close(db);
    *rows = count + (checksum == -1 ? 1 : 0);
    return ms;
}

template <typename T>
T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

OvertimeLevelMap Windows(HoraluxHost::StoreAccessControl& access)
{
    OvertimeLevelMap map;
    for (int w = 0; w < 7; ++w) {
        for (int level = 0; level < 3; ++level) {
            int begin = 120 * level, end = 120 * (level + 1);
            access.GetOvertimeSection(w, level, &begin, &end);
            map[{w, level}] = OvertimeSection{w, level, begin, end};
        }
    }
    return map;
}

int Build(const QString& path, const QStringList& args)
{
    QString error;
    auto store = HoraluxHost::HostStore::Open(path, &error);
    if (!store) {
        std::fprintf(stderr, "store: %s\n", qPrintable(error));
        return 1;
    }
    HoraluxHost::StoreAccessControl access(*store);
    HoraluxHost::StoreUserDataManager users(*store);
    HoraluxBench::BenchShape shape;
    shape.persons = IntOption(args, "--persons", shape.persons);
    shape.days = IntOption(args, "--days", shape.days);
    QElapsedTimer timer;
    timer.start();
    const int64_t punches = HoraluxBench::BuildBenchStore(*store, access, users, shape);
    std::printf("build_ms: %lld\nstored_punches: %lld\n", qint64(timer.elapsed()), qint64(punches));
    return 0;
}

// The figures of one run of the page's sequence, ms.
struct Timings {
    qint64 total = 0;
    qint64 stage1 = 0;
    qint64 loadItems = 0;
    qint64 statistics = 0;
    qint64 dayResults = 0;
    qint64 reading = 0;
};

// The details page's engine sequence: calculate, load the items, build the statistics and day
// results, read them.
Timings RunSequence(AttendanceCalculator& engine, const AttendanceQueryParam& query,
                    std::vector<AttendanceDayResult>& rows, std::vector<AttendanceStatistics>& totals,
                    std::vector<ProcessItem>& items)
{
    Timings t;
    QElapsedTimer timer, step;
    timer.start();
    step.start();
    engine.Calculate(query, PageDetails);
    t.stage1 = step.restart();
    engine.LoadProcessItems(items);
    t.loadItems = step.restart();
    engine.BuildStatistics(query.strBeginTime, query.strEndTime, &items);
    t.statistics = step.restart();
    engine.BuildDayResults(&items);
    t.dayResults = step.restart();
    engine.GetDayResults(rows);
    engine.GetStatistics(totals);
    t.reading = step.restart();
    t.total = timer.elapsed();
    return t;
}

int Calculate(const QString& path, const QStringList& args)
{
    QString error;
    auto store = HoraluxHost::HostStore::Open(path, &error);
    if (!store) {
        std::fprintf(stderr, "store: %s\n", qPrintable(error));
        return 1;
    }
    HoraluxHost::StoreAccessControl access(*store);
    HoraluxHost::StoreUserDataManager users(*store);
    const HoraluxBench::BenchShape shape;
    const int days = IntOption(args, "--days", shape.days);
    const QDate first = shape.first;
    const QDate last = first.addDays(days - 1);

    AttendanceQueryParam query;
    query.strBeginTime = first.toString("yyyy-MM-dd") + " 00:00:00";
    query.strEndTime = last.toString("yyyy-MM-dd") + " 23:59:59";
    users.GetAllDepartmentID(query.vecDepIDs);
    query.bDeductBreak = true;

    AttendanceCalculator* engine = AttendanceCalculator::GetInstance();
    AttendanceSetDataManage::GetInstance(nullptr)->SetLogic(&access);
    engine->Init(&access, &users, static_cast<CorvLogic::IDeviceManager*>(nullptr));
    engine->SetOvertimeLevels(Windows(access));

    const int64_t from = first.addDays(-1).startOfDay().toMSecsSinceEpoch();
    const int64_t to = QDateTime(last.addDays(1), QTime(23, 59, 59)).toMSecsSinceEpoch();
    int64_t scanned = 0;
    BareScan(path, from, to, ScanColumns::All, &scanned);  // warms the page cache for both
    const int runs = std::max(1, IntOption(args, "--runs", kRuns));

    // Each run repeats the page's sequence from the start, as a second press of Calculate does; the
    // bare scans run between them, so that all figures meet the same state of the machine. The peak
    // is the process's, so it covers every run.
    const double baseline = ResidentBytes();
    std::vector<Timings> timings;
    std::vector<int64_t> scans, neededScans;
    std::vector<AttendanceDayResult> rows;
    std::vector<AttendanceStatistics> totals;
    std::vector<ProcessItem> items;
    QString firstChecksum;
    bool sameChecksums = true;
    for (int run = 0; run < runs; ++run) {
        scans.push_back(BareScan(path, from, to, ScanColumns::All, &scanned));
        neededScans.push_back(BareScan(path, from, to, ScanColumns::Needed, &scanned));
        // The last run's lists go before the next run, with their room.
        std::vector<AttendanceDayResult>().swap(rows);
        std::vector<AttendanceStatistics>().swap(totals);
        std::vector<ProcessItem>().swap(items);
        timings.push_back(RunSequence(*engine, query, rows, totals, items));
        HoraluxBench::ResultChecksum checksum;
        checksum.Add(rows);
        checksum.Add(totals);
        checksum.Add(items);
        if (run == 0) firstChecksum = checksum.Text();
        sameChecksums = sameChecksums && checksum.Text() == firstChecksum;
    }
    const auto median = [&](qint64 Timings::*field) {
        std::vector<qint64> values;
        for (const Timings& t : timings) values.push_back(t.*field);
        return Median(values);
    };
    const qint64 calculateMs = median(&Timings::total);
    const int64_t scanMs = Median(scans), neededMs = Median(neededScans);
    std::printf("persons: %zu\ndays: %d\npunches: %lld\nruns: %d\n", totals.size(), days, qint64(scanned),
                runs);
    std::printf("calculate_ms: %lld\nscan_ms: %lld\nscan_needed_ms: %lld\nratio: %.2f\nratio_needed: %.2f\n",
                calculateMs, qint64(scanMs), qint64(neededMs),
                scanMs > 0 ? double(calculateMs) / double(scanMs) : 0.0,
                neededMs > 0 ? double(calculateMs) / double(neededMs) : 0.0);
    std::printf(
        "stage1_ms: %lld\nload_items_ms: %lld\nstatistics_ms: %lld\nday_results_ms: %lld\nread_ms: %lld\n",
        median(&Timings::stage1), median(&Timings::loadItems), median(&Timings::statistics),
        median(&Timings::dayResults), median(&Timings::reading));
    size_t absent = 0, late = 0, overtime = 0, handled = 0;
    for (const AttendanceDayResult& r : rows) {
        absent += r.absenceHours > 0 ? 1 : 0;
        late += r.lateMinutes > 0 ? 1 : 0;
        overtime += r.overtimeMinutes > 0 ? 1 : 0;
        handled += r.handled ? 1 : 0;
        if (qEnvironmentVariableIsSet("HORALUX_BENCH_DUMP") && r.absenceHours > 0)
            std::printf("absent: %s %s %s #%u in %lld out %lld\n", qPrintable(r.personNumber),
                        qPrintable(r.date), qPrintable(r.periodName), r.slotIndex, qint64(r.checkIn / 60000),
                        qint64(r.checkOut / 60000));
    }
    std::printf("rows: %zu\nabsent_rows: %zu\nlate_rows: %zu\novertime_rows: %zu\nhandled_rows: %zu\n",
                rows.size(), absent, late, overtime, handled);
    // Memory of a day row: what the calculation added to the process's peak, over persons x days.
    const double peak = PeakBytes();
    const double dayRows = double(totals.size()) * double(days);
    std::printf("items: %zu\npeak_mb: %.1f\nbaseline_mb: %.1f\nbytes_per_row: %.0f\n", items.size(),
                peak / kBytesPerMb, baseline / kBytesPerMb, dayRows > 0 ? (peak - baseline) / dayRows : 0.0);
    std::printf("checksum: %s\n", qPrintable(firstChecksum));
    if (!sameChecksums) std::printf("checksums_differ: the runs gave different results\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    HoraluxHost::ApplyHeapPolicy();  // as the program does
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = TextOption(args, "--store");
    if (args.size() < 2 || path.isEmpty()) {
        std::fprintf(stderr, "usage: %s build|calculate --store PATH [--persons N] [--days N]\n", argv[0]);
        return 2;
    }
    if (args[1] == QLatin1String("build")) return Build(path, args);
    if (args[1] == QLatin1String("calculate")) return Calculate(path, args);
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
}
