// A search of the statistics page over a store whose punch table has a damaged page: the job
// fails with the store's reason and the views show no rows, instead of the punches before the
// damage (which would show as absences).
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "PluginHarness.h"
#include "RUZAR/KWDateTimeCalendar.h"
#include "RUZAR/KWMessageBox.h"
#include "StoreDamage.h"
#include "store/HostServices.h"

namespace {
// Each data row prepares its own temporary store, fills it with plain SQL, boots a window on it
// and only then damages the punch table. The search is started through the page's widgets, and the
// test waits for the message before it looks at the view. The order of creating, filling, booting
// and damaging is what makes the search, and not the start, meet the damage.
constexpr int kStatisticsPage = 4;

// Forty persons of the company with three thousand punches from 2023-11-14 on, a minute apart.
const char kFill[] = R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO ACM_owner(OWNER_CODE, OWNER_ID, OWNER_Name, DEPT_ID) SELECT i, i, 'Person ' || i, 1 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
INSERT INTO punch(person_id, person_number, punch_time, event_code, method_code, remark, device_id,
                  value1, value2, picture_file, text, handler)
SELECT i % 40 + 1, i % 40 + 1, 1700000000000 + i * 60000, 0, 0, printf('%.150c', 'r'), 0, 0, 0, '', '', ''
FROM n;
)";
}  // namespace

class TestStoreReadFailure : public QObject {
    Q_OBJECT

private slots:
    void searchOverDamagedPunchesShowsTheFailureAndNoRows_data()
    {
        // Both result pages go through the same steps; a row names the button that selects the
        // page and the view that must stay empty.
        QTest::addColumn<QString>("pageButton");
        QTest::addColumn<QString>("viewName");
        QTest::newRow("punch records") << "m_BtnRecord"
                                       << "m_PersonAttendanceReport";
        QTest::newRow("day results") << "m_BtnDetails"
                                     << "m_PersonAttendanceDetails";
    }
    void searchOverDamagedPunchesShowsTheFailureAndNoRows()
    {
        QFETCH(QString, pageButton);
        QFETCH(QString, viewName);
        QTemporaryDir data;
        {
            QString error;
            // Opening creates the store file with its tables. The returned services are a
            // temporary and are closed again before the fill writes to the file directly.
            QVERIFY2(HoraluxHost::HostServices::Open(data.path(), &error), qPrintable(error));
        }
        const QString store = QDir(data.path()).filePath(HoraluxHost::HostServices::StoreFileName());
        QVERIFY(StoreDamage::Run(store, kFill));
        PluginHarness::Options options;
        options.dataDir = data.path();
        PluginHarness harness(options);
        QVERIFY2(harness.Boot(), qPrintable(harness.Error()));
        harness.ShowPage(kStatisticsPage);
        QWidget* page = harness.Page(kStatisticsPage);
        // Damaged after the boot, so that the window starts on an intact store. A result of 0 or
        // less would mean that nothing was damaged and the test would prove nothing.
        QVERIFY(StoreDamage::DamageMiddleLeaf(store, "punch") > 0);

        QTest::mouseClick(page->findChild<QPushButton*>(pageButton), Qt::LeftButton);
        // The 3000 punches span 50 hours from the evening of 14 November UTC, so these five days
        // hold them all in whatever time zone the test runs.
        page->findChild<RUZAR::KWDateTimeCalendar*>("dateTimeAttendance")
            ->SetSelDate(QDateTime(QDate(2023, 11, 13), QTime(0, 0)),
                         QDateTime(QDate(2023, 11, 17), QTime(23, 59, 59)));
        PluginHarness::ClearMessages();
        // Queued before the search, since the failure message waits for an answer.
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QTest::mouseClick(page->findChild<QPushButton*>("m_btnSearch"), Qt::LeftButton);

        // The job reports its failure later than the click, so the list is polled. The view is
        // read only after the message has appeared.
        QTRY_COMPARE(PluginHarness::ShownMessages(),
                     QStringList{"The store could not be read: database disk image is malformed"});
        QWidget* view = page->findChild<QWidget*>(viewName);
        QVERIFY(view);
        QCOMPARE(view->findChild<QAbstractItemView*>("tableView")->model()->rowCount(), 0);
        QCOMPARE(view->findChild<QLabel*>("labCount")->text(), QString("Total 0"));
        // Closes the window and its store while the temporary folder still exists.
        harness.Shutdown();
    }
};

QTEST_MAIN(TestStoreReadFailure)
#include "tst_StoreReadFailure.moc"
