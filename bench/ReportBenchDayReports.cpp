/*
 * Builds a made-up month of day results and per-person statistics, then times the chosen reports
 * over it and prints their seconds and a digest of their rows. A table holds what differs between
 * the reports: the definition file, the list name and the functions that build the header and the
 * detail. Sample copies the rows, times those two functions and then the layout of what they
 * return, and TimeRuns turns its samples into medians. The sorts touch the copies alone, so one
 * set of rows serves all the reports.
 */
#include "ReportBenchDayReports.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceStatistics.h"
#include "FixtureTexts.h"
#include "NCReport.h"
#include "ReportBenchOptions.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/ReportResultOrder.h"

namespace {

const int kDays = 31;
const int64_t kHour = 3600000;
const int kDepartments = 20;
const QDate kFirst(2026, 12, 1);

// A month of one-slot days per person, every fifth day late; persons spread over departments.
void MakeRows(int persons, std::vector<Horalux::AttendanceDayResult>& results,
              std::vector<Horalux::AttendanceStatistics>& statistics)
{
    results.clear();
    statistics.clear();
    results.reserve(size_t(persons) * kDays);
    FixtureTexts texts(kFirst, kDays);
    for (int p = 1; p <= persons; ++p) {
        // Neighbours land in different departments (persons 1 and 21 in Dept1, person 20 in
        // Dept0), so the sorts by department have rows to regroup.
        const QString department = texts.Shared(QString("Company\\Dept%1").arg(p % kDepartments));
        Horalux::AttendanceStatistics s;
        s.departmentPath = department;
        s.personId = uint32_t(p);
        s.personNumber = QString::number(p);
        s.personName = QString("Person %1").arg(p);
        s.standardHours = 8 * kDays;
        statistics.push_back(s);
        for (int d = 0; d < kDays; ++d) {
            Horalux::AttendanceDayResult r;
            r.personId = p;
            r.personNumber = s.personNumber;
            r.personName = s.personName;
            r.departmentPath = department;
            r.date = texts.Day(d);
            // Days 7, 14, 21 and 28 of the month get period 0, the other 27 period 1.
            r.periodId = d % 7 == 6 ? 0 : 1;
            // A late day adds kHour / 4 = 900000 ms, the 15 minutes that lateMinutes states, so
            // the two conditions have to change together. Seven of the 31 days are late: d = 0, 5,
            // 10 and so on to 30.
            r.checkIn = 9 * kHour + (d % 5 == 0 ? kHour / 4 : 0);
            r.checkOut = 18 * kHour;
            r.lateMinutes = d % 5 == 0 ? 15 : 0;
            results.push_back(r);
        }
    }
}

// What sets one report apart from the others. name is both what Runs tests and the start of the
// printed lines, and RunReportsInTurns finds the figures by it, so it has to equal the name listed
// in main. detail takes its rows by non-const reference because it sorts them in place.
struct Report {
    const char* name;
    const char* file;
    const char* detailList;
    std::function<QStringList(Horalux::AttendanceReport&, const QDateTime&, const QDateTime&)> header;
    std::function<QStringList(Horalux::AttendanceReport&, std::vector<Horalux::AttendanceDayResult>&,
                              std::vector<Horalux::AttendanceStatistics>&)>
        detail;
};

// The rows of one size, made beforehand, and the last sample's digest.
struct DaySize {
    std::vector<Horalux::AttendanceDayResult> results;
    std::vector<Horalux::AttendanceStatistics> statistics;
    QString digest;
};

// One sample of one report: seconds for the rows (sorting included, from copies of the rows made
// beforehand) and for their layout.
ReportSample Sample(Horalux::AttendanceReport& page, const Report& report, DaySize& size)
{
    const QDateTime begin(kFirst, QTime(0, 0)), end(kFirst.addDays(kDays - 1), QTime(23, 59, 59));
    // The range is set on the page before the builders run; the detail builders get no range
    // argument.
    page.SetReportRange(begin, end);
    std::vector<Horalux::AttendanceDayResult> results = size.results;
    std::vector<Horalux::AttendanceStatistics> statistics = size.statistics;
    ReportSample sample;
    QElapsedTimer timer;
    timer.start();
    const QStringList header = report.header(page, begin, end);
    const QStringList detail = report.detail(page, results, statistics);
    sample.rows = timer.nsecsElapsed() / 1e9;
    timer.restart();
    NCReport engine;
    engine.setReportFile(QStringLiteral(HORALUX_REPORT_DIR "/") + report.file, true);
    engine.addStringList("baseInfo", header);
    engine.addStringList(report.detailList, detail);
    engine.runReportToPreview();
    sample.layout = timer.nsecsElapsed() / 1e9;
    size.digest = RowsDigest(detail);
    return sample;
}

}  // namespace

void RunDayReportBenches(Horalux::AttendanceReport& page, const ReportBenchOptions& options)
{
    using Horalux::AttendanceReport;
    const Report reports[] = {
        {"daily_attendance", "dailyAttendance.ncr", "dailyAttendance",
         [](AttendanceReport& p, const QDateTime& b, const QDateTime& e) {
             return p.BuildDailyAttendanceHeaderList(b, e);
         },
         [](AttendanceReport& p, std::vector<Horalux::AttendanceDayResult>& r,
            std::vector<Horalux::AttendanceStatistics>& s) {
             // This report takes both lists, so both are sorted. The builder wants the statistics
             // first, the other way round from the lambda's own parameters.
             Horalux::ReportResultOrder::SortByDepartment(s);
             Horalux::ReportResultOrder::SortByDepartment(r);
             return p.BuildDailyAttendanceDetailList(s, r);
         }},
        {"monthly_summary", "monthlySummary.ncr", "monthlySummary",
         [](AttendanceReport& p, const QDateTime& b, const QDateTime& e) {
             return p.BuildMonthlySummaryHeaderList(b, e);
         },
         [](AttendanceReport& p, std::vector<Horalux::AttendanceDayResult>& r,
            std::vector<Horalux::AttendanceStatistics>&) {
             Horalux::ReportResultOrder::SortByDepartment(r);
             return p.BuildMonthlySummaryDetailList(r);
         }},
        {"attendance_card", "attendanceCard.ncr", "attendanceCard",
         [](AttendanceReport& p, const QDateTime& b, const QDateTime& e) {
             return p.BuildAttendanceCardHeaderList(b, e);
         },
         [](AttendanceReport& p, std::vector<Horalux::AttendanceDayResult>& r,
            std::vector<Horalux::AttendanceStatistics>&) {
             Horalux::ReportResultOrder::SortByDepartment(r);
             return p.BuildAttendanceCardDetailList(r);
         }},
    };
    const int persons = options.sizes.front();
    DaySize size;
    for (const Report& report : reports) {
        if (!options.Runs(report.name)) continue;
        // Filled at the first report chosen and kept for the later ones; a run that chooses none
        // of them builds no rows.
        if (size.results.empty()) MakeRows(persons, size.results, size.statistics);
        const ReportFigures figures = TimeRuns([&] { return Sample(page, report, size); });
        // With 1000 persons the first key is daily_attendance_1000_persons_rows_s.
        // RunReportsInTurns looks for just this form and the layout_s one, and passes other lines
        // through as text.
        printf("%s_%d_persons_rows_s: %.6f\n", report.name, persons, figures.rows);
        printf("%s_%d_persons_layout_s: %.6f\n", report.name, persons, figures.layout);
        printf("%s_%d_persons_rows_digest: %s\n", report.name, persons, qPrintable(size.digest));
        fflush(stdout);
    }
}
