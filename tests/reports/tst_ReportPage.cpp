// The report page in the real plug-in on the demo company: a tile's report opens in the preview and
// prints every punch; a range without punches gives the message and closes the previous preview.
#include <QAbstractButton>
#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "Lumenkit/VNDateCalendar.h"
#include "NCReport.h"
#include "NCReportPreviewWindow.h"
#include "PluginHarness.h"
#include "ReportPreviews.h"

namespace {

const int kReportPage = 5;
const char* const kNoPunches = "Get any attendance recode, please check choose data.";

void ClickTile(PluginHarness& h, int index)
{
    QVERIFY(ClickReportTile(h, index));
}

}  // namespace

class TestReportPage : public QObject {
    Q_OBJECT
private slots:
    void transactionReportPrintsThePunches();
    void timeCardReportsPageWithRepeatedHeads();
};

void TestReportPage::transactionReportPrintsThePunches()
{
    PluginHarness::Options options;
    options.demo = true;
    PluginHarness h(options);
    QVERIFY2(h.Boot(), qPrintable(h.Error()));
    h.ShowPage(kReportPage);
    PluginHarness::ClearMessages();

    ClickTile(h, 0);
    QTRY_VERIFY(OpenPreview());
    NCReportPreviewWindow* preview = OpenPreview();
    QCOMPARE(preview->windowTitle(), QString("Corvane"));
    QCOMPARE(preview->defaultOutputFileName(), QString("TransactionRt"));
    QVERIFY(preview->pageCount() > 1);

    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QTemporaryDir dir;
        const QString pdf = qEnvironmentVariableIsSet("REPORT_PDF_DIR")
                                ? qEnvironmentVariable("REPORT_PDF_DIR") + "/TransactionRt.pdf"
                                : dir.filePath("t.pdf");
        QVERIFY(preview->report()->runReportToPdf(pdf, true));
        QProcess process;
        process.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(process.waitForFinished());
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(text.contains("Record Report"));
        QCOMPARE(text.count("Employee ID"), preview->pageCount());
        QVERIFY(text.contains(QString("Page %1 of %1").arg(preview->pageCount())));
        QVERIFY(text.contains("sign in") || text.contains("punch the clock"));
    }

    // Daily Total: one line per person, day and period, with a total for each day.
    ClickTile(h, 2);
    QTRY_VERIFY2(OpenPreview() && OpenPreview()->defaultOutputFileName() == "Daily Total",
                 qPrintable(PluginHarness::Notifications().join("|")));
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QTemporaryDir dir;
        const QString pdf = qEnvironmentVariableIsSet("REPORT_PDF_DIR")
                                ? qEnvironmentVariable("REPORT_PDF_DIR") + "/Daily Total.pdf"
                                : dir.filePath("d.pdf");
        QVERIFY(OpenPreview()->report()->runReportToPdf(pdf, true));
        QProcess process;
        process.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(process.waitForFinished());
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY(text.contains("Daily Summary Table Report"));
        QCOMPARE(text.count("Employee ID"), OpenPreview()->pageCount());
        QVERIFY(text.contains("Total"));
    }

    // Late-In: the late person-days, or the message that there are none.
    PluginHarness::ClearMessages();
    ClickTile(h, 12);
    QTRY_VERIFY((OpenPreview() && OpenPreview()->defaultOutputFileName() == "Late-In") ||
                PluginHarness::Notifications().contains("Get any late-in recode info."));
    if (OpenPreview() && qEnvironmentVariableIsSet("REPORT_PDF_DIR"))
        QVERIFY(
            OpenPreview()->report()->runReportToPdf(qEnvironmentVariable("REPORT_PDF_DIR") + "/Late-In.pdf"));

    // A range without punches: the message, and the earlier preview no longer shows.
    auto* calendar = h.Find<Lumenkit::VNDateCalendar>("calendar");
    QVERIFY(calendar);
    calendar->SetSelDate(QDateTime(QDate(2001, 1, 1), QTime(0, 0)),
                         QDateTime(QDate(2001, 1, 31), QTime(23, 59, 59)));
    PluginHarness::ClearMessages();
    ClickTile(h, 0);
    QTRY_VERIFY(PluginHarness::Notifications().contains(kNoPunches));
    QVERIFY(!OpenPreview());
    h.Shutdown();
}

// The time-card reports on the demo company (whose punches are all clock punches, which the device
// state report leaves out): several pages, each with the report's
// heads, its page number and, where the report totals, the total rows.
void TestReportPage::timeCardReportsPageWithRepeatedHeads()
{
    PluginHarness::Options options;
    options.demo = true;
    PluginHarness h(options);
    QVERIFY2(h.Boot(), qPrintable(h.Error()));
    h.ShowPage(kReportPage);
    PluginHarness::ClearMessages();
    ClickTile(h, 1);
    QTRY_VERIFY(PluginHarness::Notifications().contains(
        "No any device attendance recode, please check choose data."));
    QVERIFY(!OpenPreview());
    const struct {
        int tile;
        const char* title;
        const char* head;   // printed at the top of every page
        const char* total;  // a total row's caption, or null
    } reports[] = {
        {3, "Time Card", "Check-Date", nullptr},
        {4, "Total Time Card", "Total Time Card Report", nullptr},
        {5, "Time Summary", "Employee ID", "Total Time"},
        {6, "Time Card List", "Timetable", "All Total"},
    };
    for (const auto& report : reports) {
        PluginHarness::ClearMessages();
        ClickTile(h, report.tile);
        QTRY_VERIFY2(OpenPreview() && OpenPreview()->defaultOutputFileName() == report.title,
                     qPrintable(PluginHarness::Notifications().join("|")));
        NCReportPreviewWindow* preview = OpenPreview();
        QVERIFY2(preview->pageCount() > 1, report.title);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) continue;
        QTemporaryDir dir;
        const QString pdf = qEnvironmentVariableIsSet("REPORT_PDF_DIR")
                                ? qEnvironmentVariable("REPORT_PDF_DIR") + "/" + report.title + ".pdf"
                                : dir.filePath("r.pdf");
        QVERIFY(preview->report()->runReportToPdf(pdf, true));
        QProcess process;
        process.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(process.waitForFinished());
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(text.count(report.head) >= preview->pageCount(), report.title);
        QVERIFY(text.contains(QString("Page %1 of %1").arg(preview->pageCount())));
        if (report.total) QVERIFY2(text.contains(report.total), report.title);
    }
    h.Shutdown();
}

QTEST_MAIN(TestReportPage)
#include "tst_ReportPage.moc"
