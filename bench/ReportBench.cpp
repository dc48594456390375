// The report benchmark: Daily Total rows for N persons over a month, then the engine's layout and
// the painting of one page, as the preview does. Prints "name: value" lines.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>

#include "Engine/AttendanceDayResult.h"
#include "FixtureTexts.h"
#include "NCReport.h"
#include "ReportBenchDayReports.h"
#include "ReportBenchOptions.h"
#include "ReportBenchTimeCards.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/ReportResultOrder.h"
#include "app/HeapPolicy.h"

namespace {

// Sample spells out the same month, 1 to 31 December 2026, for the header, so a change here needs
// its dates changed too.
const int kDays = 31;
const int64_t kHour = 3600000;

// Rows are grouped by person with the days ascending, so two persons give 62 rows, the first 31 of
// them person 1's. The sort by date in Sample therefore has rows to interleave.
std::vector<Horalux::AttendanceDayResult> DayResults(int persons)
{
    std::vector<Horalux::AttendanceDayResult> results;
    results.reserve(size_t(persons) * kDays);
    const FixtureTexts texts(QDate(2026, 12, 1), kDays);
    const QString department = "Company\\Sales";
    for (int p = 1; p <= persons; ++p) {
        const QString number = QString::number(p);
        const QString name = QString("Person %1").arg(p);
        for (int d = 0; d < kDays; ++d) {
            Horalux::AttendanceDayResult r;
            r.personId = p;
            r.personNumber = number;
            r.personName = name;
            r.departmentPath = department;
            r.date = texts.Day(d);
            r.periodId = 0;
            r.checkIn = 9 * kHour;
            r.checkOut = 18 * kHour;
            results.push_back(r);
        }
    }
    return results;
}

// The figures of one size that are not timed: the last sample's pages and digest, the paint's seconds.
struct DailyTotalSize {
    std::vector<Horalux::AttendanceDayResult> fixture;
    // Sample adds an entry on each call, TimeRuns' uncounted first one included, so four calls
    // leave four entries and the printed median is the mean of the two middle ones.
    std::vector<double> paints;
    int pages = 0;
    QString digest;
};

// One sample of N persons: seconds for the rows (from the engine's day results, made beforehand, as
// the page sorts and builds them) and for the layout; then one page painted.
ReportSample Sample(Horalux::AttendanceReport& page, const QString& definition, DailyTotalSize& size)
{
    // The sort works in place, so it gets a copy and the fixture keeps its order for the next
    // sample. The copy is made before the timer starts.
    std::vector<Horalux::AttendanceDayResult> results = size.fixture;
    ReportSample sample;
    QElapsedTimer timer;
    timer.start();
    Horalux::ReportResultOrder::SortByDate(results);
    const QStringList detail = page.BuildDailyTotalDetailList(results);
    const QStringList header = page.BuildDailyTotalHeaderList(
        QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    sample.rows = timer.nsecsElapsed() / 1e9;
    // From here the time covers loading the definition and handing over both lists as well as the
    // layout run itself.
    timer.restart();
    NCReport report;
    report.setReportFile(definition, true);
    report.addStringList("baseInfo", header);
    report.addStringList("personnel", detail);
    report.runReportToPreview();
    sample.layout = timer.nsecsElapsed() / 1e9;
    size.pages = report.output() ? report.output()->pageCount() : 0;
    timer.restart();
    QImage image(report.output()->pageSize().toSize() * 2, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(2, 2);
    report.output()->paintPage(painter, size.pages / 2);
    size.paints.push_back(timer.nsecsElapsed() / 1e9);
    // Hashed after the last reading, so the digest costs none of the three timings.
    size.digest = RowsDigest(detail);
    return sample;
}

}  // namespace

int main(int argc, char** argv)
{
    HoraluxHost::ApplyHeapPolicy();  // as the program does
    // Has to be set before the QApplication is constructed, which picks its platform then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication takes argc by reference and removes the options it knows, so Parse reads what
    // is left.
    const ReportBenchOptions options = ReportBenchOptions::Parse(argc, argv);
    const QString definition = QStringLiteral(HORALUX_REPORT_DIR "/dailyTotal.ncr");
    Horalux::AttendanceReport page;
    if (options.inTurns) {
        const QStringList all = {"daily_total",     "daily_attendance", "monthly_summary",
                                 "attendance_card", "device_state",     "time_card",
                                 "time_card_list",  "total_time_card",  "time_summary"};
        // Each child is this same program started with a name and --persons, which clears inTurns,
        // so it goes on to the benches below. A listed name has to match one tested with Runs, or
        // its child times nothing.
        return RunReportsInTurns(QCoreApplication::applicationFilePath(),
                                 options.only.isEmpty() ? all : QStringList{options.only});
    }
    if (options.Runs("daily_total")) {
        const int persons = options.sizes.front();
        DailyTotalSize size;
        size.fixture = DayResults(persons);
        const ReportFigures figures = TimeRuns([&] { return Sample(page, definition, size); });
        printf("daily_total_%d_persons_rows_s: %.6f\n", persons, figures.rows);
        printf("daily_total_%d_persons_layout_s: %.6f\n", persons, figures.layout);
        printf("daily_total_%d_persons_pages: %d\n", persons, size.pages);
        printf("daily_total_%d_persons_one_page_paint_s: %.4f\n", persons, MedianSeconds(size.paints));
        printf("daily_total_%d_persons_rows_digest: %s\n", persons, qPrintable(size.digest));
        fflush(stdout);
    }
    // Both calls test the names themselves, so a run for one report passes through the others
    // without building their rows.
    RunDayReportBenches(page, options);
    RunTimeCardReportBenches(page, options);
    return 0;
}
