// The statistics page in the real window on the demo company: the offered pages, the range
// checks, a search on each offered page checked against the engine on the same store, and the
// manual record dialog.
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "Core/AttendanceSetDataManage.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "FixedClock.h"
#include "HeaderClick.h"
#include "PluginHarness.h"
#include "RUZAR/KWCheckBox.h"
#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWDateTimeCalendar.h"
#include "RUZAR/KWMessageBox.h"
#include "WindowDriver.h"
#include "kwl/Clock.h"

using namespace Horalux;

namespace {
// The slots run in declaration order against one booted window, so each has to leave the page as
// the next one needs it: record page selected, person line empty, absence box clear. A typical
// check sets the calendar, clicks search, and reads the count label and table back by object name.
// The expected figures are worked out separately, by running the engine on the harness's own
// access and user objects with parameters built to match the calendar range.
constexpr int kStatisticsPage = 4;
// Serves two purposes that must agree: the begin and end strings handed to the engine, and the
// text expected in the time column.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}  // namespace

class TestStatisticsPage : public QObject {
    Q_OBJECT
private:
    // One moment for the whole test: the page's and the test's own calculation of today judge the
    // same slots due, on any day and at any hour.
    FixedClock m_clock;
    // Declared after the clock, so the clock is constructed before the harness and destroyed after
    // it. The immediately called lambda lets a default member initializer set one option and leave
    // the rest at their defaults.
    PluginHarness m_harness{[] {
        PluginHarness::Options options;
        options.demo = true;
        return options;
    }()};
    // Null until initTestCase has fetched it; the helpers below dereference it, so none of them
    // may run earlier. It is borrowed from the harness and not deleted here.
    QWidget* m_page = nullptr;

    // Searches the whole tree below the page by type and object name. Many callers use the result
    // directly, so the warning puts the missing name in the log before the null is returned.
    template <typename T>
    T* Child(const QString& name) const
    {
        T* child = m_page->findChild<T*>(name);
        if (!child) qWarning("no child %s", qPrintable(name));
        return child;
    }

    // Covers whole days, from 00:00:00 of the first to 23:59:59 of the last. QueryOf uses the same
    // two limits; changing one without the other would make the page and the expected rows cover
    // different spans.
    void SetRange(const QDate& begin, const QDate& end)
    {
        Child<RUZAR::KWDateTimeCalendar>("dateTimeAttendance")
            ->SetSelDate(QDateTime(begin, QTime(0, 0)), QDateTime(end, QTime(23, 59, 59)));
    }

    // The lookup goes through the view first because the result views use the same inner object
    // names, so a search for "tableView" from the page could find another view's table.
    QAbstractItemView* TableOf(const QString& viewName) const
    {
        QWidget* view = Child<QWidget>(viewName);
        return view ? view->findChild<QAbstractItemView*>("tableView") : nullptr;
    }

    // A missing view or label gives an empty string, which fails a comparison with "Total n"
    // instead of dereferencing null. The callers poll this while a search is still delivering.
    QString CountText(const QString& viewName) const
    {
        QWidget* view = Child<QWidget>(viewName);
        QLabel* label = view ? view->findChild<QLabel*>("labCount") : nullptr;
        return label ? label->text() : QString();
    }

    // The test's own engine over the same store, for the expected rows.
    AttendanceCalculator* Engine()
    {
        // The set data gets its access logic before the engine is initialised and used. Both
        // objects come from GetInstance, so each call here points the same shared objects at the
        // harness again.
        AttendanceSetDataManage::GetInstance(this)->SetLogic(m_harness.Access());
        AttendanceCalculator* engine = AttendanceCalculator::GetInstance();
        // The cast gives the null a definite pointer type; the expected rows are worked out
        // without a device manager.
        engine->Init(m_harness.Access(), m_harness.Users(), static_cast<CorvLogic::IDeviceManager*>(nullptr));
        return engine;
    }

    AttendanceQueryParam QueryOf(const QDate& begin, const QDate& end, const QString& search = QString())
    {
        AttendanceQueryParam query;
        query.strBeginTime = QDateTime(begin, QTime(0, 0)).toString(kTimeFormat);
        query.strEndTime = QDateTime(end, QTime(23, 59, 59)).toString(kTimeFormat);
        query.strSearchText = search;
        if (!search.isEmpty()) {
            // The text is first tried as a person number. A code of 0 means no such person, and
            // the same trimmed text is then used as a name; with an empty search neither field is
            // touched.
            query.uPersonID = m_harness.Users()->GetPersonCode(search.trimmed());
            if (query.uPersonID == 0) query.strPersonName = search.trimmed();
        }
        query.bDeductBreak = true;
        // Lists every department, so that the query is limited only by the range and the search
        // text.
        m_harness.Users()->GetAllDepartmentID(query.vecDepIDs);
        return query;
    }

    // The "Num" header of a result view in the window: the shown page is ascending by number at
    // first; a click reverses it, a second click restores it.
    static void ClickingNumReversesTheShownPage(QAbstractItemView* table)
    {
        QHeaderView* header = table->findChild<QHeaderView*>();
        QVERIFY(header);
        // Column 1 is read and clicked by index below, so its heading is checked first.
        QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QString("Num"));
        const auto numbers = [table] {
            QList<int> shown;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                shown << table->model()->index(row, 1).data().toInt();
            return shown;
        };
        const QList<int> ascending = numbers();
        // Two different numbers are needed for the check to mean anything: 5, 5, 5 reads the same
        // reversed, while 1, 1, 2 has to become 2, 1, 1. Repeated numbers in between do no harm,
        // since only the numbers are compared.
        QVERIFY(ascending.size() > 1 && ascending.first() < ascending.last());
        QVERIFY(std::is_sorted(ascending.cbegin(), ascending.cend()));
        ClickHeaderSection(header, 1);
        QCOMPARE(numbers(), QList<int>(ascending.crbegin(), ascending.crend()));
        ClickHeaderSection(header, 1);
        QCOMPARE(numbers(), ascending);
    }

    // answer: the button of the message box the search is expected to show, 0 for none.
    void Search(int answer = 0)
    {
        // Clearing first makes ShownMessages hold the messages of this search alone.
        PluginHarness::ClearMessages();
        // The answer must be queued before the click, because mouseClick delivers its events
        // synchronously and a message box opened by the handler is already waiting inside that
        // call.
        if (answer != 0) PluginHarness::AnswerNext(answer);
        QTest::mouseClick(Child<QPushButton>("m_btnSearch"), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        m_harness.ShowPage(kStatisticsPage);
        m_page = m_harness.Page(kStatisticsPage);
        QVERIFY(m_page);
        // Guards the page index: if the pages were reordered, the run would stop here and not fail
        // later on missing children.
        QCOMPARE(m_page->objectName(), QString("pAttendanceQuery"));
    }

    void offersOnlyPunchRecordsAndDayResults()
    {
        const QStringList shown = {"m_BtnRecord", "m_BtnDetails"};
        const QStringList hidden = {"m_BtnStatistics", "m_BtnOverWork", "m_BtnError",
                                    "m_BtnLeave",      "m_BtnDayOff",   "m_BtnFirstLast"};
        // isVisible is true only when the ancestors are visible too, so these checks depend on
        // initTestCase having shown the page.
        for (const QString& name : shown) QVERIFY2(Child<QPushButton>(name)->isVisible(), qPrintable(name));
        for (const QString& name : hidden) QVERIFY2(!Child<QPushButton>(name)->isVisible(), qPrintable(name));
        QCOMPARE(Child<QPushButton>("m_BtnRecord")->text(), QString("PunchCard Data"));
        QCOMPARE(Child<QPushButton>("m_btnSearch")->text(), QString("Search"));
        QVERIFY(Child<QPushButton>("btnManualDraw")->isVisible());
        QVERIFY(Child<QPushButton>("m_btnImport")->isVisible());
        QVERIFY(!Child<QPushButton>("btnExcptionHand")->isVisible());
        QVERIFY(!Child<QWidget>("wgtLeftBottom")->isVisible());

        // Switching the result page also changes the search button's caption and swaps the manual
        // record button for the exception one, so both states are checked.
        QTest::mouseClick(Child<QPushButton>("m_BtnDetails"), Qt::LeftButton);
        QCOMPARE(Child<QPushButton>("m_btnSearch")->text(), QString("Calculate"));
        QVERIFY(Child<QWidget>("wgtCheck")->isVisible());
        QVERIFY(Child<QPushButton>("btnExcptionHand")->isVisible());
        QVERIFY(!Child<QPushButton>("btnManualDraw")->isVisible());
        // Returns to the punch records, which the following slots search without selecting a page
        // themselves.
        QTest::mouseClick(Child<QPushButton>("m_BtnRecord"), Qt::LeftButton);
    }

    void refusesBadRanges_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("message");
        // The date control orders its two days itself, so a begin after the end never reaches it.
        QTest::newRow("over ten years")
            << QDate(2020, 1, 1) << QDate(2030, 1, 1) << "Query time is max ten years";
    }

    void refusesBadRanges()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(QString, message);
        SetRange(begin, end);
        Search(RUZAR::KWMessageBox::Yes);
        // Comparing the whole list also proves that a single message appeared, with no second one
        // after the refusal.
        QCOMPARE(PluginHarness::ShownMessages(), QStringList{message});
    }

    void tenYearsToTheDayAreAccepted()
    {
        SetRange(QDate(2020, 1, 1), QDate(2029, 12, 31));
        // No answer is queued, as this range should bring up no message box.
        Search();
        QVERIFY(PluginHarness::ShownMessages().isEmpty());
    }

    void punchRecordsMatchTheEngine()
    {
        const QDate today = kwl::Clock::Today();
        // addMonths falls back to the last valid day of a shorter month: 31 March gives 28
        // February, or 29 in a leap year. The page and the engine get the same computed date
        // either way.
        const QDate begin = today.addMonths(-1);
        SetRange(begin, today);
        Search();
        std::vector<PunchRecordRow> expected;
        Engine()->ListPunchRecords(QueryOf(begin, today), expected);
        // Without this an empty store would match an empty table, and front() below needs at least
        // one row.
        QVERIFY(!expected.empty());
        // The rows may arrive after the click has returned, so the count is polled. Only once it
        // matches are the table cells read.
        QTRY_COMPARE(CountText("m_PersonAttendanceReport"), QString("Total %1").arg(expected.size()));
        QAbstractItemView* table = TableOf("m_PersonAttendanceReport");
        QVERIFY(table);
        const QAbstractItemModel* model = table->model();
        QCOMPARE(model->columnCount(), 8);
        QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QString("Attendance Name"));
        // Comparing the engine's first row with the table's first row checks the order as well as
        // the content.
        const PunchRecordRow& first = expected.front();
        QCOMPARE(model->index(0, 0).data().toString(),
                 QDateTime::fromMSecsSinceEpoch(first.time).toString(kTimeFormat));
        QCOMPARE(model->index(0, 1).data().toString(),
                 m_harness.Users()->GetPersonID(static_cast<uint32_t>(first.personId)));
        QCOMPARE(model->index(0, 2).data().toString(), first.personName);
    }

    void aPersonNumberListsThatPersonAlone()
    {
        const QDate today = kwl::Clock::Today();
        const QDate begin = today.addMonths(-1);
        std::vector<PunchRecordRow> all;
        Engine()->ListPunchRecords(QueryOf(begin, today), all);
        QVERIFY(!all.empty());
        // Taking the number from an existing punch guarantees that the person has at least one row
        // in the range.
        const QString number = m_harness.Users()->GetPersonID(static_cast<uint32_t>(all.front().personId));
        std::vector<PunchRecordRow> expected;
        Engine()->ListPunchRecords(QueryOf(begin, today, number), expected);
        SetRange(begin, today);
        Child<QLineEdit>("m_PersonQueryLine")->setText(number);
        Search();
        QTRY_COMPARE(CountText("m_PersonAttendanceReport"), QString("Total %1").arg(expected.size()));
        const QAbstractItemModel* model = TableOf("m_PersonAttendanceReport")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            QCOMPARE(model->index(row, 1).data().toString(), number);
        // The page is shared by all slots; a number left here would narrow the searches of the
        // next test to one person.
        Child<QLineEdit>("m_PersonQueryLine")->clear();
    }

    void dayResultsMatchTheEngineAndTheStatusBoxes()
    {
        const QDate today = kwl::Clock::Today();
        // Both ends count, so this covers fifteen days: with today on 17 March it runs from 3
        // March to 17 March.
        const QDate begin = today.addDays(-14);
        QTest::mouseClick(Child<QPushButton>("m_BtnDetails"), Qt::LeftButton);
        SetRange(begin, today);
        Search();
        AttendanceCalculator* engine = Engine();
        const AttendanceQueryParam query = QueryOf(begin, today);
        std::vector<ProcessItem> items;
        // The order matters: the day results are built from the calculation and from the process
        // items loaded after it, and GetDayResults then reads what the build left in the engine.
        engine->Calculate(query, PageDetails);
        engine->LoadProcessItems(items);
        engine->BuildStatistics(query.strBeginTime, query.strEndTime, &items);
        engine->BuildDayResults(&items);
        std::vector<AttendanceDayResult> results;
        engine->GetDayResults(results);
        int listed = 0;
        int absent = 0;
        for (const AttendanceDayResult& row : results) {
            // A row without sign-in and sign-out that only records going out is left out of both
            // totals. With both times 0 and IsGoOutRow true it adds nothing; with both times 0, no
            // going out and 8 absence hours it adds one to each.
            const bool goOutOnly = row.checkIn == 0 && row.checkOut == 0 && row.IsGoOutRow();
            listed += goOutOnly ? 0 : 1;
            // The conditional operator binds last, so the whole condition decides between 1 and 0.
            absent += !goOutOnly && row.absenceHours > 0 ? 1 : 0;
        }
        QVERIFY(listed > 0);
        QTRY_COMPARE(CountText("m_PersonAttendanceDetails"), QString("Total %1").arg(listed));
        ClickingNumReversesTheShownPage(TableOf("m_PersonAttendanceDetails"));

        // The box takes effect through the new search below; the list is then expected to hold
        // just the rows counted as absent.
        Child<RUZAR::KWCheckBox>("chbAbsence")->setChecked(true);
        Search();
        QTRY_COMPARE(CountText("m_PersonAttendanceDetails"), QString("Total %1").arg(absent));
        const QAbstractItemModel* model = TableOf("m_PersonAttendanceDetails")->model();
        QCOMPARE(model->columnCount(), 15);
        // The count alone could match by chance, so the absence column of each shown row is
        // checked too.
        for (int row = 0; row < model->rowCount(); ++row)
            QVERIFY(model->index(row, 10).data().toString().toDouble() > 0);
        // Box and page are put back because later slots use the same window.
        Child<RUZAR::KWCheckBox>("chbAbsence")->setChecked(false);
        QTest::mouseClick(Child<QPushButton>("m_BtnRecord"), Qt::LeftButton);
    }

    void manualRecordDialogRefusesAnEmptyRangeAndLeadsToTheTerminals()
    {
        bool sawDialog = false;
        // The timer is armed before the click because the dialog is modal: the click does not
        // return until the dialog closes, and this callback runs inside the dialog's own event
        // loop.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QString("ManualDrawDlgEx"));
            // A failing check in the callback returns from the lambda only. The flag lets the test
            // body notice that the callback never ran or gave up before this point.
            sawDialog = true;
            auto* start = dialog->findChild<QDateTimeEdit*>("m_StartTime");
            auto* end = dialog->findChild<QDateTimeEdit*>("m_EndTime");
            // Equal times are the edge case: the range is empty and must be refused, although the
            // begin does not actually exceed the end.
            end->setDateTime(start->dateTime());
            PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
            QVERIFY(WindowDriver::Click(
                qobject_cast<RUZAR::KWCustomDialog*>(dialog)->GetButton(RUZAR::KWCustomDialog::Ok)));
            QCOMPARE(PluginHarness::ShownMessages(), QStringList{"Begin time can't exceed end time!"});
            // The refusal leaves the dialog open. This button closes it and moves on to the
            // terminals, which lets the outer click return.
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnAttPoint"), Qt::LeftButton);
        });
        PluginHarness::ClearMessages();
        QTest::mouseClick(Child<QPushButton>("btnManualDraw"), Qt::LeftButton);
        QVERIFY(sawDialog);
        QTRY_VERIFY(!m_page->isVisible());  // the main window went to the attendance terminals
    }

    // With STATISTICS_SHOTS set to a folder: a picture of the window on each result page, after a
    // search over the last two weeks, and of the manual record dialog.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("STATISTICS_SHOTS");
        if (folder.isEmpty()) QSKIP("STATISTICS_SHOTS not set");
        QDir().mkpath(folder);
        // The previous slot left the main window on another page, so the statistics page has to be
        // brought back.
        m_harness.ShowPage(kStatisticsPage);
        const QDate today = kwl::Clock::Today();
        // The position in this array becomes the picture's number, and skipped buttons leave gaps:
        // with the first two offered, the files are page0.png and page1.png.
        const char* pages[] = {"m_BtnRecord", "m_BtnDetails", "m_BtnStatistics", "m_BtnOverWork",
                               "m_BtnError",  "m_BtnLeave",   "m_BtnDayOff",     "m_BtnFirstLast"};
        for (int page = 0; page < 8; ++page) {
            if (!Child<QPushButton>(pages[page])->isVisible()) continue;  // a page the user is not offered
            QVERIFY(WindowDriver::Click(Child<QPushButton>(pages[page])));
            SetRange(today.addDays(-14), today);
            Search();
            // Runs the event loop for a moment so that the results can arrive and be painted
            // before the grab.
            QTest::qWait(50);
            QVERIFY(m_harness.Workspace()->grab().save(QString("%1/page%2.png").arg(folder).arg(page)));
        }
        QVERIFY(WindowDriver::Click(Child<QPushButton>("m_BtnRecord")));
        // Armed before the click, as the modal dialog blocks it; the delay gives the dialog time
        // to be painted. Cancel must close it, or the click below would not return.
        QTimer::singleShot(100, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QVERIFY(dialog->grab().save(folder + "/manual-draw.png"));
            QVERIFY(WindowDriver::Click(
                qobject_cast<RUZAR::KWCustomDialog*>(dialog)->GetButton(RUZAR::KWCustomDialog::Cancel)));
        });
        QTest::mouseClick(Child<QPushButton>("btnManualDraw"), Qt::LeftButton);
        QTimer::singleShot(100, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QVERIFY(dialog->grab().save(folder + "/import-choice.png"));
            // The pointer is a plain QWidget, so the dialog's reject slot is called by name. It
            // ends the modal loop without importing anything.
            QMetaObject::invokeMethod(dialog, "reject");
        });
        QTest::mouseClick(Child<QPushButton>("m_btnImport"), Qt::LeftButton);
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

QTEST_MAIN(TestStatisticsPage)
#include "tst_StatisticsPage.moc"
