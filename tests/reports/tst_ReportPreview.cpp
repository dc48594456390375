// The preview window's exports: success only for a file this export wrote, SVG page files named after
// the chosen name with a question before overwriting, and the folder change.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "NCReport.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "Toleron/ReportFolder.h"
#include "UI/Report/AtdReportPreviewWindow.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/CReportInputDialog.h"
#include "WindowDriver.h"

using Horalux::AtdReportPreviewWindow;

namespace {

// A report of one column: the header list "h" gives the title in its field 0, and the column
// prints field 0 of each row of the detail list "d". The tests add their lists under these two
// names, so a rename has to be made in both places.
const char* const kDefinition =
    "{\"page\": {\"size\": \"A4\"}, \"header\": {\"list\": \"h\", \"title\": 0}, \"detail\": {\"list\": "
    "\"d\"},"
    " \"columns\": [{\"caption\": \"h1\", \"value\": 0}]}";

// Opening for writing truncates an existing file, so this can also replace an exported page with
// planted text. The result is true when all bytes were accepted.
bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test calls init() before each test function and each data row, so every test starts with a
// new window on a two-row report, while m_dir and the files in it last for the whole run.
class TestReportPreview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void exportsSucceedOnlyWhenWritten();
    void svgFollowsTheChosenName();
    void defaultRangeOfAMonth_data();
    void defaultRangeOfAMonth();
    void goToPageReachesTheLastPage();

private:
    QTemporaryDir m_dir;
    NCReport m_report;
    // Declared after m_report, whose address it is given, so that it is destroyed first.
    std::unique_ptr<AtdReportPreviewWindow> m_window;
};

void TestReportPreview::init()
{
    QVERIFY(WriteFile(m_dir.filePath("def.ncr"), kDefinition));
    // reset(false) drops the definition, which the failing exports below rely on; so the
    // definition and both lists are set again after it and before the run.
    m_report.reset(false);
    m_report.setReportFile(m_dir.filePath("def.ncr"), true);
    m_report.addStringList("h", {"Title,Name,"});
    m_report.addStringList("d", {"Ann,", "Bob,"});
    QVERIFY(m_report.runReportToPreview());
    m_window = std::make_unique<AtdReportPreviewWindow>();
    m_window->setReport(&m_report);
    // The output belongs to the run just made, so it is handed over after runReportToPreview().
    m_window->setOutput(m_report.output());
    m_window->setDefaultOutputDir(m_dir.path());
    m_window->setDefaultOutputFileName("Daily Total");
    // These records are static and outlive a test; the tests compare whole lists, which entries
    // left by an earlier test would spoil.
    RUZAR::KWMessageNotify::ClearNotifications();
    RUZAR::KWMessageBox::ClearScriptedAnswers();
    RUZAR::KWMessageBox::ClearShownTexts();
}

void TestReportPreview::exportsSucceedOnlyWhenWritten()
{
    const QString pdf = m_dir.filePath("Daily Total.pdf");
    const QString xls = m_dir.filePath("Daily Total.xls");
    QSignalSpy folderChanged(m_window.get(), &AtdReportPreviewWindow::sngExportDirChanged);
    AtdReportPreviewWindow::SetScriptedSavePath(pdf);
    m_window->activatePdf();
    // Chosen without an extension: the export adds it, as the file is read back below as "Daily
    // Total.xls".
    AtdReportPreviewWindow::SetScriptedSavePath(m_dir.filePath("Daily Total"));
    m_window->activateXls();
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(),
             (QStringList{"Export PDF file success!", "Export excel file success!"}));
    // The excel file is HTML text, so a detail value can be found as a table cell.
    QVERIFY(ReadFile(xls).contains(">Bob</td>"));
    QCOMPARE(folderChanged.count(), 0);  // the proposed folder

    // The engine fails now (no definition): the files of the earlier exports stay and count for nothing.
    const QByteArray earlier = ReadFile(pdf);
    m_report.reset(false);
    RUZAR::KWMessageNotify::ClearNotifications();
    QTemporaryDir other;
    AtdReportPreviewWindow::SetScriptedSavePath(pdf);
    m_window->activatePdf();
    // The first folder other than the proposed one. The signal reports the choice, not the
    // success: this export fails and still accounts for the single change counted below.
    AtdReportPreviewWindow::SetScriptedSavePath(other.filePath("x.xls"));
    m_window->activateXls();
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(),
             (QStringList{"Export PDF file failed!", "Export excel file failed!"}));
    QCOMPARE(ReadFile(pdf), earlier);
    QCOMPARE(folderChanged.count(), 1);
    QCOMPARE(folderChanged.at(0).at(0).toString(), other.path());
    const QString reportFolder = Toleron::QGetReportDirPath();
    Toleron::QSetReportDirPath(other.path());
    // Starts as a non-null text, so that a null string afterwards shows that the failed export
    // cleared it.
    QString written = "unchanged";
    m_window->ExportReportToXls(written);
    QVERIFY(written.isNull());
    Toleron::QSetReportDirPath(reportFolder);

    m_window->setDefaultOutputFileName("Employee Detail");
    m_window->activateXls();
    QVERIFY(RUZAR::KWMessageNotify::NotificationTexts().contains(
        "Report have picture info,unsupport export to excel!"));
}

void TestReportPreview::svgFollowsTheChosenName()
{
    AtdReportPreviewWindow::SetScriptedSavePath(m_dir.filePath("Renamed.svg"));
    // Each page goes to the chosen base name plus "_p" and its number: "Renamed.svg" gives
    // "Renamed_p1.svg".
    m_window->activateSvg();
    QVERIFY(QFileInfo(m_dir.filePath("Renamed_p1.svg")).size() > 0);
    QVERIFY(!QFile::exists(m_dir.filePath("Daily Total_p1.svg")));
    QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList());  // nothing of that name was there

    // Again into the same name: asked first; Cancel writes nothing.
    QVERIFY(WriteFile(m_dir.filePath("Renamed_p1.svg"), "old"));
    // The answer is queued before the export starts, since the question comes up inside
    // activateSvg().
    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Cancel);
    AtdReportPreviewWindow::SetScriptedSavePath(m_dir.filePath("Renamed.svg"));
    m_window->activateSvg();
    QCOMPARE(RUZAR::KWMessageBox::ShownTexts(),
             QStringList{"File with Renamed_p prefix name may be overwritten!"});
    QCOMPARE(ReadFile(m_dir.filePath("Renamed_p1.svg")), QByteArray("old"));
    // One text for two exports: the cancelled one reports neither success nor failure.
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"Export SVG file success!"});
}

// The range starts on the same day of the month before, or on that month's last day if it is
// shorter: 31 March 2026 gives 28 February, 30 March 2024 gives 29 February, and January goes back
// into the previous year.
void TestReportPreview::defaultRangeOfAMonth_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::newRow("31 March") << QDate(2026, 3, 31) << QDate(2026, 2, 28);
    QTest::newRow("leap year") << QDate(2024, 3, 30) << QDate(2024, 2, 29);
    QTest::newRow("January") << QDate(2026, 1, 15) << QDate(2025, 12, 15);
}

void TestReportPreview::defaultRangeOfAMonth()
{
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    QDateTime begin, end;
    Horalux::AttendanceReport::DefaultRange(today, begin, end);
    // Both end days count in full: from midnight of the first to 23:59:59 of today.
    QCOMPARE(begin, QDateTime(first, QTime(0, 0)));
    QCOMPARE(end, QDateTime(today, QTime(23, 59, 59)));
}

// "Go to page" asks for a number between 1 and the page count; OK shows that page, Cancel nothing.
void TestReportPreview::goToPageReachesTheLastPage()
{
    QStringList rows;
    // Enough rows for more than two pages, so that the last page differs from page 1, which the
    // cancelled dialog asks for.
    for (int i = 0; i < 300; ++i) rows << QString("Person %1,").arg(i);
    m_report.reset(false);
    m_report.setReportFile(m_dir.filePath("def.ncr"), true);
    m_report.addStringList("h", {"Title,Name,"});
    m_report.addStringList("d", rows);
    QVERIFY(m_report.runReportToPreview());
    m_window->setOutput(m_report.output());
    m_window->show();
    const int last = m_window->pageCount();
    QVERIFY(last > 2);
    // gotoPage() blocks in a modal dialog, so the answer is scheduled beforehand and runs in the
    // dialog's own event loop. Page and button name are captured by value because the outer call
    // has returned by then.
    const auto answer = [](int page, const char* button) {
        QTimer::singleShot(0, [page, button] {
            auto* dialog = qobject_cast<Horalux::CReportInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Go to page"));
            QCOMPARE(dialog->findChild<QLabel*>("labPrompt")->text(), QString("Page number"));
            auto* spin = dialog->findChild<QSpinBox*>("spinInput");
            spin->setValue(page);
            QVERIFY(WindowDriver::Click(dialog->findChild<QPushButton*>(button)));
        });
    };
    answer(last + 5, "btnOk");  // clamped to the last page by the spin box's range
    m_window->gotoPage();
    QCOMPARE(m_window->currentPage(), last);
    answer(1, "btnCancel");
    m_window->gotoPage();
    QCOMPARE(m_window->currentPage(), last);
}

QTEST_MAIN(TestReportPreview)
#include "tst_ReportPreview.moc"
