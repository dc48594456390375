#include "ReportBenchTimeCards.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceStatistics.h"
#include "Engine/PunchRecordRow.h"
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

std::vector<Horalux::AttendanceDayResult> DayResults(int persons)
{
    std::vector<Horalux::AttendanceDayResult> results;
    results.reserve(size_t(persons) * kDays * 2);
    for (int p = 1; p <= persons; ++p) {
        for (int d = 0; d < kDays; ++d) {
            for (uint32_t slot = 0; slot < 2; ++slot) {  // a split day: two slots of one period
                Horalux::AttendanceDayResult r;
                r.personId = p;
                r.personNumber = QString::number(p);
                r.personName = QString("Person %1").arg(p);
                r.departmentPath = Department(p);
                r.date = kFirst.addDays(d).toString("yyyy-MM-dd");
                r.periodId = 3;
                r.slotIndex = slot;
                r.checkIn = (slot == 0 ? 9 : 13) * kHour;
                r.checkOut = (slot == 0 ? 12 : 18) * kHour;
                r.lateMinutes = d % 7 == 0 ? 10 : 0;
                results.push_back(r);
            }
        }
    }
    return results;
}

std::vector<Horalux::AttendanceStatistics> Statistics(int persons)
{
    std::vector<Horalux::AttendanceStatistics> rows(static_cast<size_t>(persons));
    for (int p = 1; p <= persons; ++p) {
        Horalux::AttendanceStatistics& s = rows[size_t(p - 1)];
        s.personId = uint32_t(p);
        s.personNumber = QString::number(p);
        s.personName = QString("Person %1").arg(p);
        s.departmentPath = Department(p);
        s.standardHours = 176;
        s.actualHours = 170.5;
        s.presenceHours = 180.25;
        s.lateMinutes = 40;
        s.restDayHours = 192;
    }
    return rows;
}

std::vector<Horalux::PunchRecordRow> Punches(int persons)
{
    std::vector<Horalux::PunchRecordRow> rows;
    rows.reserve(size_t(persons) * kDays * 4);
    const int hours[4] = {9, 10, 11, 18};
    for (int p = 1; p <= persons; ++p)
        for (int d = 0; d < kDays; ++d)
            for (int k = 0; k < 4; ++k) {
                Horalux::PunchRecordRow r;
                r.personId = p;
                r.time = QDateTime(kFirst.addDays(d), QTime(hours[k], 0)).toMSecsSinceEpoch();
                r.eventCode = uint32_t(k + 1);  // sign in, go out, come back, sign out
                r.personName = QString("Person %1").arg(p);
                r.departmentPath = Department(p);
                rows.push_back(r);
            }
    return rows;
}

// A sample repeats a report's build until it has built the rows of this many persons, so that a
// sample of a small size lasts as long as one of the large size and is well above the timer's noise.
const int kSamplePersons = 20000;

// Seconds of one report's rows for one build, the median of the samples: its sort and its detail
// strings, from rows made beforehand (prepare copies them, outside the time, as the page has its
// rows from the engine). lines and digest are the last build's.
double Time(int persons, const std::function<void()>& prepare, const std::function<QStringList()>& build,
            int& lines, QString& digest)
{
    const int repetitions = std::max(1, (kSamplePersons + persons - 1) / persons);
    std::vector<double> samples;
    for (int run = 0; run < kReportBenchRuns; ++run) {
        double seconds = 0;
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            prepare();
            QElapsedTimer timer;
            timer.start();
            const QStringList detail = build();
            seconds += timer.nsecsElapsed() / 1e9;
            lines = detail.size();
            if (run == 0 && repetition == 0) digest = RowsDigest(detail);
        }
        samples.push_back(seconds / repetitions);
    }
    return MedianSeconds(samples);
}

}  // namespace

void RunTimeCardReportBenches(AttendanceReport& page, const ReportBenchOptions& options)
{
    const std::vector<int>& persons = options.sizes;
    const char* const names[] = {"device_state", "time_card", "time_card_list", "total_time_card",
                                 "time_summary"};
    const int reportCount = 5;
    double seconds[reportCount][2] = {};
    bool any = false;
    for (const char* name : names) any = any || options.Runs(name);
    if (!any) return;
    for (size_t i = 0; i < persons.size() && i < 2; ++i) {
        const std::vector<Horalux::AttendanceDayResult> results = DayResults(persons[i]);
        const std::vector<Horalux::AttendanceStatistics> stats = Statistics(persons[i]);
        const std::vector<Horalux::PunchRecordRow> punchRows = Punches(persons[i]);
        std::vector<Horalux::PunchRecordRow> punches;
        std::vector<Horalux::AttendanceDayResult> sorted;
        std::vector<Horalux::AttendanceStatistics> sortedStats;
        const std::function<void()> prepares[reportCount] = {
            [&] { punches = punchRows; }, [&] { sorted = results; }, [&] { sorted = results; }, [] {},
            [&] { sortedStats = stats; },
        };
        const std::function<QStringList()> builds[reportCount] = {
            [&] {
                AttendanceReport::SortPunchRowsByPersonAndTime(punches);
                std::vector<Horalux::DeviceStateRow> rows;
                page.BuildDeviceStateRows(punches, rows);
                return page.BuildDeviceStateDetailList(rows);
            },
            [&] {
                AttendanceReport::SortDayResultsByDepartment(sorted);
                return page.BuildTimeCardDetailList(sorted);
            },
            [&] {
                AttendanceReport::SortDayResultsByDepartment(sorted);
                return page.BuildTimeCardListDetailList(sorted);
            },
            [&] { return page.BuildTotalTimeCardDetailList(stats); },
            [&] {
                Horalux::ReportResultOrder::SortByDepartment(sortedStats);
                return page.BuildTimeSummaryDetailList(sortedStats);
            },
        };
        for (int r = 0; r < reportCount; ++r) {
            if (!options.Runs(names[r])) continue;
            int lines = 0;
            QString digest;
            seconds[r][i] = Time(persons[i], prepares[r], builds[r], lines, digest);
            std::printf("%s_%d_persons_rows_s: %.3f\n", names[r], persons[i], seconds[r][i]);
            std::printf("%s_%d_persons_lines: %d\n", names[r], persons[i], lines);
            std::printf("%s_%d_persons_rows_digest: %s\n", names[r], persons[i], qPrintable(digest));
        }
    }
    if (!options.HasRatio()) return;
    for (int r = 0; r < reportCount; ++r) {
        if (options.Runs(names[r]))
            std::printf("%s_per_person_cost_ratio: %.2f\n", names[r],
                        options.PerPersonRatio(seconds[r][0], seconds[r][1]));
    }
}
