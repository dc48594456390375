#include "ReportBenchDayReports.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceStatistics.h"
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
    for (int p = 1; p <= persons; ++p) {
        const QString department = QString("Company\\Dept%1").arg(p % kDepartments);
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
            r.date = kFirst.addDays(d).toString("yyyy-MM-dd");
            r.periodId = d % 7 == 6 ? 0 : 1;
            r.checkIn = 9 * kHour + (d % 5 == 0 ? kHour / 4 : 0);
            r.checkOut = 18 * kHour;
            r.lateMinutes = d % 5 == 0 ? 15 : 0;
            results.push_back(r);
        }
    }
}

struct Report {
    const char* name;
    const char* file;
    const char* detailList;
    std::function<QStringList(Horalux::AttendanceReport&, const QDateTime&, const QDateTime&)> header;
    std::function<QStringList(Horalux::AttendanceReport&, std::vector<Horalux::AttendanceDayResult>&,
                              std::vector<Horalux::AttendanceStatistics>&)>
        detail;
};

// Seconds for the rows (sorting included) and for the layout of one report of N persons, from rows
// made beforehand, the medians of the runs; the digest of the rows.
void Time(Horalux::AttendanceReport& page, const Report& report, int persons, double& rows, double& layout,
          QString& digest)
{
    std::vector<Horalux::AttendanceDayResult> fixtureResults;
    std::vector<Horalux::AttendanceStatistics> fixtureStatistics;
    MakeRows(persons, fixtureResults, fixtureStatistics);
    const QDateTime begin(kFirst, QTime(0, 0)), end(kFirst.addDays(kDays - 1), QTime(23, 59, 59));
    page.SetReportRange(begin, end);
    std::vector<double> rowRuns, layoutRuns;
    for (int run = 0; run < kReportBenchRuns; ++run) {
        std::vector<Horalux::AttendanceDayResult> results = fixtureResults;
        std::vector<Horalux::AttendanceStatistics> statistics = fixtureStatistics;
        QElapsedTimer timer;
        timer.start();
        const QStringList header = report.header(page, begin, end);
        const QStringList detail = report.detail(page, results, statistics);
        rowRuns.push_back(timer.nsecsElapsed() / 1e9);
        timer.restart();
        NCReport engine;
        engine.setReportFile(QStringLiteral(HORALUX_REPORT_DIR "/") + report.file, true);
        engine.addStringList("baseInfo", header);
        engine.addStringList(report.detailList, detail);
        engine.runReportToPreview();
        layoutRuns.push_back(timer.nsecsElapsed() / 1e9);
        digest = RowsDigest(detail);
    }
    rows = MedianSeconds(rowRuns);
    layout = MedianSeconds(layoutRuns);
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
    const std::vector<int>& persons = options.sizes;
    for (const Report& report : reports) {
        if (!options.Runs(report.name)) continue;
        std::vector<double> rows(persons.size()), layout(persons.size());
        for (size_t i = 0; i < persons.size(); ++i) {
            QString digest;
            Time(page, report, persons[i], rows[i], layout[i], digest);
            printf("%s_%d_persons_rows_s: %.3f\n", report.name, persons[i], rows[i]);
            printf("%s_%d_persons_layout_s: %.3f\n", report.name, persons[i], layout[i]);
            printf("%s_%d_persons_rows_digest: %s\n", report.name, persons[i], qPrintable(digest));
        }
        if (options.HasRatio()) {
            printf("%s_per_person_rows_cost_ratio: %.2f\n", report.name,
                   options.PerPersonRatio(rows[0], rows[1]));
            printf("%s_per_person_cost_ratio: %.2f\n", report.name,
                   options.PerPersonRatio(rows[0] + layout[0], rows[1] + layout[1]));
        }
        fflush(stdout);
    }
}
