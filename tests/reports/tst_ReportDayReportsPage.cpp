// The day-by-day reports in the running plug-in: Ann (7, HQ\Sales) works 09:00-18:00 every day of
// October and comes in at 09:30 on the 2nd. With the Late-In symbol set to L, Daily Attendance shows
// the legend and an L on that day; the Attendance Card gives five lines; the Monthly Summary a line
// a day with a total; each prints with its heads and page numbers on every page.
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/VNDateCalendar.h"
#include "NCReport.h"
#include "NCReportPreviewWindow.h"
#include "PluginHarness.h"
#include "ReportPreviews.h"

namespace {

// The page, tile and item numbers are the plug-in's own and must change along with it.
const int kReportPage = 5;
const int kDailyAttendance = 7, kMonthlySummary = 8, kAttendanceCard = 9;
const int kLateInItem = 4;
const int64_t kHour = 3600000;
const QDate kFirst(2026, 10, 1);
const int kDays = 31;
// Counted from the first day, so it also serves as an offset into day columns and rows.
const int kLateDay = 1;  // 2 October

// Milliseconds since the epoch for a local time, as punches and schedules use them; the period's
// times below count from midnight instead.
int64_t At(const QDate& day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch();
}

// The layout option keeps columns side by side as printed, and the final dash sends the text to
// standard output, where it is read as UTF-8.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class TestReportDayReportsPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dailyAttendanceShowsTheLateSymbol();
    void attendanceCardHasFiveLines();
    void monthlySummaryTotalsThePerson();
    void demoCompanyPrintsEveryPage_data();
    void demoCompanyPrintsEveryPage();
    void cleanupTestCase();

private:
    bool AddFixture(PluginHarness& h);
    const ReportTable* Open(int tile, const QString& title);
    QString Print(const QString& name);

    // Declared before the harness, so the folder is removed only after the plug-in that works in
    // it is gone.
    QTemporaryDir m_data;
    std::unique_ptr<PluginHarness> m_h;
    // Set once the plug-in has been restarted on the sample company.
    bool m_demo = false;
    uint32_t m_ann = 0;
};

// Stores things in the order they refer to each other: departments before the person, the period
// before the shift, the shift before the schedule. Returns false as soon as one step fails.
bool TestReportDayReportsPage::AddFixture(PluginHarness& h)
{
    CorvModel::ACSUserDataManager* users = h.Users();
    CorvLogic::IAccessControl* access = h.Access();
    const uint32_t hq = users->AddDepartment(1, "HQ");
    const uint32_t sales = users->AddDepartment(hq, "Sales");
    CorvModel::_PERSON ann;
    ann.strPersonID = "7";
    ann.strName = "Ann";
    ann.uDepartmentID = sales;
    QVector<CorvModel::_PERSON> persons{ann};
    users->AddPersonInfoToDB(persons, true);
    // The code is read from the list handed to the call, not from the local record the list was
    // copied from.
    m_ann = persons[0].uPersonCode;

    // Nine hours from 09:00 to 18:00 that count as eight. Arrival at 09:30 lies inside the sign-in
    // window of 07:00 to 11:00, so it is late and not a missing punch.
    SubPeriod slot;
    slot.workBegin = 9 * kHour;
    slot.workEnd = 18 * kHour;
    slot.hours = 8;
    slot.signInBegin = 7 * kHour;
    slot.signInEnd = 11 * kHour;
    slot.signOutBegin = 16 * kHour;
    slot.signOutEnd = 20 * kHour;
    slot.mustCheckIn = slot.mustCheckOut = true;
    slot.name = "Day";
    PeriodInfo period;
    period.name = "Office";
    // The half hour on the 2nd is expected as lateness, so the limit that turns lateness into
    // absence has to lie above it.
    period.thresholds[LateAsAbsence] = 120;
    period.thresholds[EarlyLeaveAsAbsence] = 120;
    period.subPeriods = {slot};
    ClassInfo shift;
    shift.name = "Office days";
    shift.cycleMode = Daily;
    shift.periodIds = {access->AddPeriodInfo(period)};
    PersonScheduleRecord schedule;
    schedule.personId = m_ann;
    schedule.shiftId = access->AddClassInfo(shift);
    // The schedule runs from 21 September to 10 November, so no day of October lies at its edge.
    schedule.begin = At(kFirst.addDays(-10), 0);
    schedule.end = At(kFirst.addDays(40), 0);
    // An id of 0 or less counts as a failure. The schedule is added last in this condition, so
    // only when the ids it holds are valid.
    if (m_ann == 0 || shift.periodIds[0] <= 0 || schedule.shiftId <= 0 ||
        access->AddPersonSchedule(schedule) != 0)
        return false;

    std::vector<PunchRecord> punches;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = kFirst.addDays(d);
        // Two punches a day, 62 in all; only the arrival on the late day differs.
        for (int64_t time : {d == kLateDay ? At(day, 9, 30) : At(day, 9), At(day, 18)}) {
            PunchRecord punch;
            punch.personId = m_ann;
            punch.time = time;
            punch.deviceId = 1;
            punches.push_back(punch);
        }
    }
    // All punches must be accepted before the symbol is set; fewer would make the totals below
    // wrong.
    return access->AddPunchRecord(punches) == int32_t(punches.size()) &&
           access->ModifyReportSymbol(kLateInItem, std::string(), "L") == 0;
}

void TestReportDayReportsPage::initTestCase()
{
    // The fixture is stored first and the plug-in started afresh on it, as after a restart: the
    // plug-in reads periods and shifts once, and they are written here behind its back.
    {
        PluginHarness::Options options;
        options.dataDir = m_data.path();
        PluginHarness first(options);
        QVERIFY2(first.Boot(), qPrintable(first.Error()));
        QVERIFY(AddFixture(first));
        // This instance must be closed before the second one opens the same data folder.
        first.Shutdown();
    }
    PluginHarness::Options options;
    options.dataDir = m_data.path();
    m_h = std::make_unique<PluginHarness>(options);
    QVERIFY2(m_h->Boot(), qPrintable(m_h->Error()));
    m_h->ShowPage(kReportPage);
    auto* calendar = m_h->Find<Lumenkit::VNDateCalendar>("calendar");
    QVERIFY(calendar);
    // The range is chosen through the page's calendar and stays set for the tests that follow: all
    // of October, up to the last second of the 31st.
    calendar->SetSelDate(QDateTime(kFirst, QTime(0, 0)),
                         QDateTime(kFirst.addDays(kDays - 1), QTime(23, 59, 59)));
}

void TestReportDayReportsPage::cleanupTestCase()
{
    // Stops the plug-in while the application and the data folder still exist.
    m_h.reset();
}

// Clicks the tile and waits for its preview; the rendered table, or null.
const ReportTable* TestReportDayReportsPage::Open(int tile, const QString& title)
{
    PluginHarness::ClearMessages();
    if (!ClickReportTile(*m_h, tile)) return nullptr;
    // Gives the preview up to 20 seconds to appear.
    NCReportPreviewWindow* preview = WaitForPreview(title, 20000);
    if (!preview || !preview->report()->output()) return nullptr;
    // The table belongs to the preview's output; the pointer is good only as long as that output
    // exists.
    return &preview->report()->output()->table();
}

// The open report as PDF (into REPORT_PDF_DIR when set, for looking at); its text.
QString TestReportDayReportsPage::Print(const QString& name)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return QString();
    // Static, so the folder outlives the call and serves every report until the program ends.
    static QTemporaryDir dir;
    const QString folder =
        qEnvironmentVariableIsSet("REPORT_PDF_DIR") ? qEnvironmentVariable("REPORT_PDF_DIR") : dir.path();
    const QString pdf = folder + "/" + name + ".pdf";
    // Prints the preview that Open left behind, so Open has to be called first.
    if (!OpenPreview()->report()->runReportToPdf(pdf, true)) return QString();
    return PdfText(pdf);
}

void TestReportDayReportsPage::dailyAttendanceShowsTheLateSymbol()
{
    const ReportTable* table = Open(kDailyAttendance, "Daily Attendance");
    QVERIFY(table);
    QCOMPARE(table->title, QString("Daily Attendance Report"));
    QCOMPARE(table->legend, QString("Late-In=L;  "));
    QCOMPARE(table->captions.size(), 11 + kDays);
    QCOMPARE(table->captions.at(11), QString("1  Thu"));
    QCOMPARE(table->captions.last(), QString("31  Sat"));
    // Ann's line, then the total of Sales.
    QCOMPARE(int(table->rows.size()), 2);
    const QStringList ann = table->rows[0].cells;
    // 31 days of 8 hours give 248.00, and the half hour late leaves 247.50.
    QCOMPARE(ann.mid(0, 5), (QStringList{"Sales", "Ann", "7", "248.00", "247.50"}));
    QCOMPARE(ann.at(6), QString("0.50"));  // late
    QCOMPARE(ann.at(11 + kLateDay), QString("L"));
    QCOMPARE(ann.count("L"), 1);
    // One L and 30 blanks account for all 31 day cells, so no other symbol can have slipped in.
    QCOMPARE(ann.count(" "), kDays - 1);
    const QStringList total = table->rows[1].cells;
    QCOMPARE(table->rows[1].kind, ReportRow::GroupTotal);
    // In the total the name column counts the persons, and columns that cannot be summed, the day
    // cells included, show dashes.
    QCOMPARE(total.mid(0, 4), (QStringList{"Sales", "1", "--", "248.00"}));
    QCOMPARE(total.last(), QString("--"));

    const QString text = Print("Daily Attendance");
    // The skip comes after the table checks, so these run even where the PDF cannot be read.
    if (text.isEmpty()) QSKIP("pdftotext is not installed");
    QVERIFY(text.contains("Late-In=L;"));
    QVERIFY(text.contains("Page 1 of 1"));
}

void TestReportDayReportsPage::attendanceCardHasFiveLines()
{
    const ReportTable* table = Open(kAttendanceCard, "Attendance Card");
    QVERIFY(table);
    QCOMPARE(table->legend, QString("Late-In=L;  "));
    QCOMPARE(table->captions.mid(0, 2), (QStringList{"Full Name", "Employee ID"}));
    QList<int> blocks;
    for (const ReportRow& row : table->rows) {
        QCOMPARE(row.cells.mid(0, 2), (QStringList{"Ann", "7"}));
        // Counts only cells that start with a date of October, so anything else in the last line's
        // remaining columns does not count.
        blocks << row.cells.mid(2).filter(QRegularExpression("^2026-10-\\d\\d\\n")).size();
    }
    QCOMPARE(blocks, (QList<int>{7, 7, 7, 7, 3}));
    // 2 October: date, weekday, timetable, punches, hours and the late symbol.
    QCOMPARE(table->rows[0].cells.at(2 + kLateDay),
             QString("2026-10-02\nFri\n09:00-18:00\n09:30-18:00\n8.00\nL"));

    const QString text = Print("Attendance Card");
    if (text.isEmpty()) QSKIP("pdftotext is not installed");
    QVERIFY(text.contains("Attendance Card Report"));
    QVERIFY(text.contains("09:30-18:00"));
}

void TestReportDayReportsPage::monthlySummaryTotalsThePerson()
{
    const ReportTable* table = Open(kMonthlySummary, "Monthly Summary");
    QVERIFY(table);
    QCOMPARE(int(table->rows.size()), kDays + 1);
    const QStringList late = table->rows[size_t(kLateDay)].cells;
    // Rows follow the dates, so the day's offset is also its row.
    QCOMPARE(late.mid(0, 7),
             (QStringList{"7", "Ann", "Sales", "2026-10-02", "Fri", "09:00-18:00", "09:30-18:00"}));
    QCOMPARE(late.at(8), QString("0.50"));   // Late-In
    // The scheduled 8 hours less the half hour late give 7.50, while the time between the punches,
    // 09:30 to 18:00, is 8.50.
    QCOMPARE(late.at(10), QString("7.50"));  // Round Hours
    QCOMPARE(late.at(16), QString("8.50"));  // Actual Hours
    const ReportRow& total = table->rows.back();
    QCOMPARE(total.kind, ReportRow::GroupTotal);
    QCOMPARE(total.cells.at(0), QString("Total"));
    // In the total's line the date column holds the number of days instead.
    QCOMPARE(total.cells.at(3), QString::number(kDays));  // days counted
    QCOMPARE(total.cells.at(8), QString("0.50"));
    // 30 days of 8.00 and one of 7.50.
    QCOMPARE(total.cells.at(10), QString("247.50"));
    QCOMPARE(total.cells.at(5), QString("--"));

    const QString text = Print("Monthly Summary");
    if (text.isEmpty()) QSKIP("pdftotext is not installed");
    const int pages = OpenPreview()->pageCount();
    // An exact count: the column head stands once on each page and nowhere else.
    QCOMPARE(text.count("Check-Date"), pages);
    QVERIFY(text.contains(QString("Page %1 of %1").arg(pages)));
}

void TestReportDayReportsPage::demoCompanyPrintsEveryPage_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("head");
    QTest::newRow("daily attendance") << kDailyAttendance << "Daily Attendance"
                                      << "Employee";
    QTest::newRow("monthly summary") << kMonthlySummary << "Monthly Summary"
                                     << "Check-Date";
    QTest::newRow("attendance card") << kAttendanceCard << "Attendance Card"
                                     << "Employee ID";
}

// The sample company over the default range: many persons, so the reports run over several pages.
void TestReportDayReportsPage::demoCompanyPrintsEveryPage()
{
    QFETCH(int, tile);
    QFETCH(QString, title);
    QFETCH(QString, head);
    // The first case swaps the October fixture for the sample company and the others reuse it. The
    // old plug-in is stopped before the new one is made, so two never run at once. These cases
    // must stay after the October tests, which need the old data.
    if (!m_demo) {
        m_h.reset();
        PluginHarness::Options options;
        options.demo = true;
        m_h = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_h->Boot(), qPrintable(m_h->Error()));
        m_h->ShowPage(kReportPage);
        m_demo = true;
    }
    QVERIFY(Open(tile, title));
    const QString text = Print(title);
    if (text.isEmpty()) QSKIP("pdftotext is not installed");
    const int pages = OpenPreview()->pageCount();
    QVERIFY(pages > 1);
    // pdftotext ends each page with a form feed, so their number is the page count of the PDF
    // itself.
    QCOMPARE(text.count(QChar('\f')), pages);
    // At least once a page rather than exactly once, as the word may stand in several captions or
    // in the rows.
    QVERIFY(text.count(head) >= pages);  // the column head repeats on every page
    for (int page = 1; page <= pages; ++page)
        QVERIFY(text.contains(QString("Page %1 of %2").arg(page).arg(pages)));
}

QTEST_MAIN(TestReportDayReportsPage)
#include "tst_ReportDayReportsPage.moc"
