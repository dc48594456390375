// The report benchmark: Daily Total rows for N persons over a month, then the engine's layout and
// the painting of one page, as the preview does. Prints "name: value" lines.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>

#include "Engine/AttendanceDayResult.h"
#include "NCReport.h"
#include "ReportBenchDayReports.h"
#include "ReportBenchOptions.h"
#include "ReportBenchTimeCards.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/ReportResultOrder.h"

namespace {

const int kDays = 31;
const int64_t kHour = 3600000;

std::vector<Horalux::AttendanceDayResult> DayResults(int persons)
{
    std::vector<Horalux::AttendanceDayResult> results;
    results.reserve(size_t(persons) * kDays);
    const QDate first(2026, 12, 1);
    for (int p = 1; p <= persons; ++p) {
        for (int d = 0; d < kDays; ++d) {
            Horalux::AttendanceDayResult r;
            r.personId = p;
            r.personNumber = QString::number(p);
            r.personName = QString("Person %1").arg(p);
            r.departmentPath = "Company\\Sales";
            r.date = first.addDays(d).toString("yyyy-MM-dd");
            r.periodId = 0;
            r.checkIn = 9 * kHour;
            r.checkOut = 18 * kHour;
            results.push_back(r);
        }
    }
    return results;
}

// Seconds for the rows (from the engine's day results, made beforehand, as the page sorts and
// builds them), the layout and one page of N persons, the medians of the runs; the digest of the rows.
void Run(Horalux::AttendanceReport& page, const QString& definition, int persons, double& rows,
         double& layout, double& paint, int& pages, QString& digest)
{
    const std::vector<Horalux::AttendanceDayResult> fixture = DayResults(persons);
    std::vector<double> rowRuns, layoutRuns, paintRuns;
    for (int run = 0; run < kReportBenchRuns; ++run) {
        std::vector<Horalux::AttendanceDayResult> results = fixture;
        QElapsedTimer timer;
        timer.start();
        Horalux::ReportResultOrder::SortByDate(results);
        const QStringList detail = page.BuildDailyTotalDetailList(results);
        const QStringList header = page.BuildDailyTotalHeaderList(
            QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        rowRuns.push_back(timer.nsecsElapsed() / 1e9);
        timer.restart();
        NCReport report;
        report.setReportFile(definition, true);
        report.addStringList("baseInfo", header);
        report.addStringList("personnel", detail);
        report.runReportToPreview();
        layoutRuns.push_back(timer.nsecsElapsed() / 1e9);
        pages = report.output() ? report.output()->pageCount() : 0;
        timer.restart();
        QImage image(report.output()->pageSize().toSize() * 2, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.scale(2, 2);
        report.output()->paintPage(painter, pages / 2);
        paintRuns.push_back(timer.nsecsElapsed() / 1e9);
        digest = RowsDigest(detail);
    }
    rows = MedianSeconds(rowRuns);
    layout = MedianSeconds(layoutRuns);
    paint = MedianSeconds(paintRuns);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ReportBenchOptions options = ReportBenchOptions::Parse(argc, argv);
    const QString definition = QStringLiteral(HORALUX_REPORT_DIR "/dailyTotal.ncr");
    Horalux::AttendanceReport page;
    if (options.Runs("daily_total")) {
        std::vector<double> rows(options.sizes.size()), layout(options.sizes.size());
        for (size_t i = 0; i < options.sizes.size(); ++i) {
            const int persons = options.sizes[i];
            double paint = 0;
            int pages = 0;
            QString digest;
            Run(page, definition, persons, rows[i], layout[i], paint, pages, digest);
            printf("daily_total_%d_persons_rows_s: %.3f\n", persons, rows[i]);
            printf("daily_total_%d_persons_layout_s: %.3f\n", persons, layout[i]);
            printf("daily_total_%d_persons_pages: %d\n", persons, pages);
            printf("daily_total_%d_persons_one_page_paint_s: %.4f\n", persons, paint);
            printf("daily_total_%d_persons_rows_digest: %s\n", persons, qPrintable(digest));
        }
        if (options.HasRatio())
            printf("daily_total_per_person_cost_ratio: %.2f\n",
                   options.PerPersonRatio(rows[0] + layout[0], rows[1] + layout[1]));
        fflush(stdout);
    }
    RunDayReportBenches(page, options);
    RunTimeCardReportBenches(page, options);
    return 0;
}
