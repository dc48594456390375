/*
 * Times the rows of five reports, without their layout, from made-up day results, statistics and
 * punches. The rows are made once per run; before a build that sorts, a prepare function copies
 * the ones it needs, outside the time, and a build function then sorts the copy and makes the
 * detail strings. Sample averages enough such builds to fill a sample, and TimeRuns takes the
 * median of the samples. CardSize carries the rows and their copies between these steps.
 */
#include "ReportBenchTimeCards.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceStatistics.h"
#include "Engine/PunchRecordRow.h"
#include "FixtureTexts.h"
#include "ReportBenchOptions.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/ReportResultOrder.h"

namespace {

using Horalux::AttendanceReport;

const int kDays = 31;
const int64_t kHour = 3600000;
const QDate kFirst(2026, 12, 1);
const int kDepartments = 10;

QString Department(int person)
{
    return QString("Company\\Dept %1").arg(person % kDepartments);
}

// Gives 62 rows a person, 1,240,000 for 20,000 persons; reserving them first keeps the vector from
// reallocating as it grows.
std::vector<Horalux::AttendanceDayResult> DayResults(int persons)
{
    std::vector<Horalux::AttendanceDayResult> results;
    results.reserve(size_t(persons) * kDays * 2);
    FixtureTexts texts(kFirst, kDays);
    for (int p = 1; p <= persons; ++p) {
        const QString number = QString::number(p);
        const QString name = QString("Person %1").arg(p);
        const QString& department = texts.Shared(Department(p));
        for (int d = 0; d < kDays; ++d) {
            for (uint32_t slot = 0; slot < 2; ++slot) {  // a split day: two slots of one period
                Horalux::AttendanceDayResult r;
                r.personId = p;
                r.personNumber = number;
                r.personName = name;
                r.departmentPath = department;
                r.date = texts.Day(d);
                r.periodId = 3;
                r.slotIndex = slot;
                r.checkIn = (slot == 0 ? 9 : 13) * kHour;
                r.checkOut = (slot == 0 ? 12 : 18) * kHour;
                // Both slots of a late day carry the 10 minutes, and checkIn stays on the hour.
                // Days d = 0, 7, 14, 21 and 28 make ten such rows a person.
                r.lateMinutes = d % 7 == 0 ? 10 : 0;
                results.push_back(r);
            }
        }
    }
    return results;
}

// The hours and minutes are fixed values, the same for each person and not summed from DayResults,
// so a change there leaves these rows as they are. Person p sits at index p - 1.
std::vector<Horalux::AttendanceStatistics> Statistics(int persons)
{
    std::vector<Horalux::AttendanceStatistics> rows(static_cast<size_t>(persons));
    FixtureTexts texts(kFirst, kDays);
    for (int p = 1; p <= persons; ++p) {
        Horalux::AttendanceStatistics& s = rows[size_t(p - 1)];
        s.personId = uint32_t(p);
        s.personNumber = QString::number(p);
        s.personName = QString("Person %1").arg(p);
        s.departmentPath = texts.Shared(Department(p));
        s.standardHours = 176;
        s.actualHours = 170.5;
        s.presenceHours = 180.25;
        s.lateMinutes = 40;
        s.restDayHours = 192;
    }
    return rows;
}

// Gives 124 rows a person, by ascending personId and, within a person, ascending time;
// device_state's sort starts from that order.
std::vector<Horalux::PunchRecordRow> Punches(int persons)
{
    std::vector<Horalux::PunchRecordRow> rows;
    rows.reserve(size_t(persons) * kDays * 4);
    const int hours[4] = {9, 10, 11, 18};
    // Each day's local midnight once: the hours of a December day are that many hours after it.
    std::vector<int64_t> midnights;
    for (int d = 0; d < kDays; ++d)
        midnights.push_back(QDateTime(kFirst.addDays(d), QTime(0, 0)).toMSecsSinceEpoch());
    FixtureTexts texts(kFirst, kDays);
    for (int p = 1; p <= persons; ++p) {
        const QString name = QString("Person %1").arg(p);
        const QString& department = texts.Shared(Department(p));
        for (int d = 0; d < kDays; ++d)
            for (int k = 0; k < 4; ++k) {
                Horalux::PunchRecordRow r;
                r.personId = p;
                r.time = midnights[size_t(d)] + hours[k] * kHour;
                r.eventCode = uint32_t(k + 1);  // sign in, go out, come back, sign out
                r.personName = name;
                r.departmentPath = department;
                rows.push_back(r);
            }
    }
    return rows;
}

// A sample repeats a report's build until it has built the rows of this many persons, so that a
// sample of a small size lasts as long as one of the large size and is well above the timer's noise.
const int kSamplePersons = 20000;

// Seconds of one report's rows for one build, one sample: its sort and its detail strings, from rows
// made beforehand (prepare copies them, outside the time, as the page has its rows from the
// engine). lines and digest are the first build's.
double Sample(int persons, const std::function<void()>& prepare, const std::function<QStringList()>& build,
              int& lines, QString& digest)
{
    // Rounds up: 1000 persons give 20999 / 1000 = 20 repetitions, 3000 give 22999 / 3000 = 7, and
    // 20000 or more give 1.
    const int repetitions = std::max(1, (kSamplePersons + persons - 1) / persons);
    double seconds = 0;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // Repeated for each build because the one before may have left its copy sorted; without it
        // the later builds would time a sort of rows already in order.
        prepare();
        QElapsedTimer timer;
        timer.start();
        const QStringList detail = build();
        seconds += timer.nsecsElapsed() / 1e9;
        // The builds repeat the same input, so the first stands for all. Hashing comes after the
        // time is read and costs none of it.
        if (repetition == 0) {
            lines = detail.size();
            digest = RowsDigest(detail);
        }
    }
    return seconds / repetitions;
}

// The rows of one size, made beforehand, and the copies a build sorts.
struct CardSize {
    // results, stats and punchRows stay as made; punches, sorted and sortedStats are overwritten
    // from them before a build that sorts.
    std::vector<Horalux::AttendanceDayResult> results;
    std::vector<Horalux::AttendanceStatistics> stats;
    std::vector<Horalux::PunchRecordRow> punchRows;
    std::vector<Horalux::PunchRecordRow> punches;
    std::vector<Horalux::AttendanceDayResult> sorted;
    std::vector<Horalux::AttendanceStatistics> sortedStats;
};

}  // namespace

void RunTimeCardReportBenches(AttendanceReport& page, const ReportBenchOptions& options)
{
    const int persons = options.sizes.front();
    // names, prepares and builds go by the same index, so a report has to sit at the same place in
    // all three, with reportCount their common length.
    const char* const names[] = {"device_state", "time_card", "time_card_list", "total_time_card",
                                 "time_summary"};
    const int reportCount = 5;
    bool any = false;
    for (const char* name : names) any = any || options.Runs(name);
    // A name that belongs to another bench leaves here, before the costly rows are made.
    if (!any) return;
    CardSize card;
    card.results = DayResults(persons);
    card.stats = Statistics(persons);
    card.punchRows = Punches(persons);
    // The fourth entry does nothing: total_time_card builds straight from stats without a sort, so
    // it needs no copy.
    const std::function<void(CardSize&)> prepares[reportCount] = {
        [](CardSize& c) { c.punches = c.punchRows; }, [](CardSize& c) { c.sorted = c.results; },
        [](CardSize& c) { c.sorted = c.results; },    [](CardSize&) {},
        [](CardSize& c) { c.sortedStats = c.stats; },
    };
    const std::function<QStringList(CardSize&)> builds[reportCount] = {
        [&page](CardSize& c) {
            AttendanceReport::SortPunchRowsByPersonAndTime(c.punches);
            std::vector<Horalux::DeviceStateRow> rows;
            page.BuildDeviceStateRows(c.punches, rows);
            return page.BuildDeviceStateDetailList(rows);
        },
        [&page](CardSize& c) {
            AttendanceReport::SortDayResultsByDepartment(c.sorted);
            return page.BuildTimeCardDetailList(c.sorted);
        },
        [&page](CardSize& c) {
            AttendanceReport::SortDayResultsByDepartment(c.sorted);
            return page.BuildTimeCardListDetailList(c.sorted);
        },
        [&page](CardSize& c) { return page.BuildTotalTimeCardDetailList(c.stats); },
        [&page](CardSize& c) {
            Horalux::ReportResultOrder::SortByDepartment(c.sortedStats);
            return page.BuildTimeSummaryDetailList(c.sortedStats);
        },
    };
    for (int r = 0; r < reportCount; ++r) {
        if (!options.Runs(names[r])) continue;
        int lines = 0;
        QString digest;
        const ReportFigures figures = TimeRuns([&] {
            ReportSample sample;
            // layout stays 0 and no layout_s line is printed, which makes RunReportsInTurns leave
            // out its layout and rows-ratio lines for these reports.
            sample.rows = Sample(
                persons, [&] { prepares[r](card); }, [&] { return builds[r](card); }, lines, digest);
            return sample;
        });
        std::printf("%s_%d_persons_rows_s: %.6f\n", names[r], persons, figures.rows);
        std::printf("%s_%d_persons_lines: %d\n", names[r], persons, lines);
        std::printf("%s_%d_persons_rows_digest: %s\n", names[r], persons, qPrintable(digest));
        std::fflush(stdout);
    }
}
