// The exception, processing, overtime and employee tiles in the real plug-in on the demo company:
// each opens its report, Employee Detail without a wait dialog and with the photo, and refuses the
// spreadsheet export.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QtTest>

#include "CorvModel/ACSUserDataManager.h"
#include "NCReport.h"
#include "NCReportOutput.h"
#include "NCReportPreviewWindow.h"
#include "PluginHarness.h"
#include "Toleron/PictureFolder.h"

namespace {

const int kReportPage = 5;

// Counts the wait dialogs that show.
class WaitDialogSpy : public QObject {
public:
    // Never set back to 0, so the reports that must open without a dialog have to be checked
    // before the first calculated one.
    int shown = 0;

protected:
    // Installed on the application object, it sees the events of all widgets. It returns false so
    // that each event still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            QByteArray(watched->metaObject()->className()).endsWith("KWWaitDialog"))
            ++shown;
        return false;
    }
};

NCReportPreviewWindow* OpenPreview()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<NCReportPreviewWindow*>(widget);
        // Windows that are closed but not yet deleted are still among the top-level widgets, so
        // only a visible one counts.
        if (window && window->isVisible()) return window;
    }
    return nullptr;
}

// Clicks the tile and returns the table of the report it opened, or null if there is no tile, no
// preview or no output. The table belongs to the preview, so read it before the next tile is
// clicked.
const ReportTable* OpenTable(PluginHarness& h, int index, const QString& title)
{
    auto* tile = h.Find<QWidget>(QString("tileReport%1").arg(index));
    if (!tile) return nullptr;
    // Clicked as the mouse does it: hovered, then pressed and released in one place.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tile, &enter);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tile, &leave);
    NCReportPreviewWindow* preview = OpenPreview();
    // The previews are not closed between reports, so the title check keeps an earlier report from
    // passing for this one.
    if (!preview || preview->defaultOutputFileName() != title || !preview->report()->output()) return nullptr;
    return &preview->report()->output()->table();
}

bool AnyCell(const ReportTable& table, const std::function<bool(const QString&)>& test)
{
    for (const ReportRow& row : table.rows) {
        for (const QString& cell : row.cells) {
            if (test(cell)) return true;
        }
    }
    return false;
}

}  // namespace

// A single test, since its steps build on each other: the plug-in is started once, the photo is
// stored before the page is used, and the dialog counter runs through all reports.
class TestReportTiles : public QObject {
    Q_OBJECT
private slots:
    void tilesOpenTheirReports();
};

void TestReportTiles::tilesOpenTheirReports()
{
    PluginHarness::Options options;
    options.demo = true;
    PluginHarness h(options);
    QVERIFY2(h.Boot(), qPrintable(h.Error()));
    // A photo for the first person.
    const QString photos = Toleron::QGetPictureDirPath() + "/PersonPic/";
    // Saving the picture fails if its folder is missing; mkpath also succeeds when the folder is
    // already there.
    QVERIFY(QDir().mkpath(photos));
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    QVERIFY(photo.save(photos + "first.png"));
    CorvModel::_PERSON first;
    h.Users()->GetPersonByID(1, first);
    QVERIFY(first.uPersonCode != 0);
    // Stored with a suffix after the bar, while the report row is expected to hold the path of
    // first.png alone.
    first.strPhoto = "first.png|front";
    QCOMPARE(h.Users()->UpdatePersonInfoToDB(1, first), 0);
    h.ShowPage(kReportPage);
    WaitDialogSpy spy;
    qApp->installEventFilter(&spy);

    const ReportTable* detail = OpenTable(h, 16, "Employee Detail");
    QVERIFY(detail);
    QCOMPARE(spy.shown, 0);
    QCOMPARE(detail->captions.value(0), QString("Employee ID"));
    QVERIFY(OpenPreview()->pageCount() > 1);
    bool photoShown = false;
    for (const ReportRow& row : detail->rows) {
        // Each row must show a gender, so a total row among the persons would fail here.
        QVERIFY(row.cells.contains("male") || row.cells.contains("Female"));
        // One row with the photo is enough; the other persons need not have one.
        photoShown = photoShown || row.image == photos + "first.png";
    }
    QVERIFY(photoShown);
    // Emptied so that the message found below comes from the export.
    PluginHarness::ClearMessages();
    OpenPreview()->activateXls();
    QVERIFY(PluginHarness::Notifications().contains("Report have picture info,unsupport export to excel!"));

    const ReportTable* information = OpenTable(h, 17, "Employee Information");
    QVERIFY(information);
    QCOMPARE(information->captions,
             (QStringList{"Name", "Hire Date", "Dismission Date", "Gender", "Birthday", "Department"}));
    QCOMPARE(spy.shown, 0);

    const ReportTable* shift = OpenTable(h, 18, "Employee Shift");
    QVERIFY(shift);
    QVERIFY(spy.shown > 0);  // a calculated report waits behind the dialog
    // The text of a day without a shift, so the table must hold at least one such day.
    QVERIFY(AnyCell(*shift, [](const QString& cell) { return cell == "00:00-23:59"; }));

    const ReportTable* process = OpenTable(h, 14, "Attendance Process");
    QVERIFY(process);
    QVERIFY(AnyCell(*process, [](const QString& cell) { return cell == "Change Check(Sign in)"; }));
    // This report ends with a department's total and has no grand total after it.
    QVERIFY(process->rows.back().kind == ReportRow::GroupTotal);

    // The second value stays a plain C string because QVERIFY2 needs one for its message.
    for (const auto& report : {std::make_pair(10, "Flexible Schedule"), std::make_pair(13, "Absence"),
                               std::make_pair(15, "Overtime Statistics")}) {
        const ReportTable* table = OpenTable(h, report.first, report.second);
        QVERIFY2(table, report.second);
        QVERIFY(table->rows.back().kind != ReportRow::Detail);  // ends with its totals
    }
    // Taken off before the shutdown, so the spy does not see the events of windows going down.
    qApp->removeEventFilter(&spy);
    h.Shutdown();
}

QTEST_MAIN(TestReportTiles)
#include "tst_ReportTiles.moc"
