// The schedule page in the real workspace: paging, the row button's panel, the panels' open and
// close protocol and reported failures. Plug-in code is reached only through the window
// (clicks, signals, slots by name), since the plug-in is loaded as the host loads it.
#include <sqlite3.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>

#include "CorvModel/ACSUserDataManager.h"
#include "FixedClock.h"
#include "HoverToolTip.h"
#include "Lumenkit/CFloatDialog.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "ScheduleFixture.h"
#include "WindowDriver.h"

namespace {
// Data roles under which the calendar cells keep their period times and their in-month flag. They
// must equal the calendar's own numbers, or the lookups find nothing and the counts stay at 0.
constexpr int kPeriodTimeRole = 786;
constexpr int kInMonthRole = 806;
constexpr int kSchedulePage = 2;

// Hidden dialogs can stay among the page's children, so visibility decides. A null result means
// that no panel is open, which lets tests poll this both for opening and for closing.
Lumenkit::CFloatDialog* OpenPanel(QWidget* page)
{
    for (auto* panel : page->findChildren<Lumenkit::CFloatDialog*>())
        if (panel->isVisible()) return panel;
    return nullptr;
}

// Weekdays of the shown month whose cells carry a period time.
int CellsWithPeriods(QWidget* page)
{
    auto* grid = page->findChild<QTableWidget*>("CalendarView");
    int count = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            // A cell can have no item, and days of the neighbouring months and rest days are left
            // out. Under shift W, a 30-day month that starts on a Monday gives 22: four full weeks
            // of 5 and two more days.
            QTableWidgetItem* item = grid->item(r, c);
            if (item && item->data(kInMonthRole).toBool() &&
                !item->data(kPeriodTimeRole).toString().isEmpty())
                ++count;
        }
    return count;
}
}  // namespace

// The tests share one booted harness and store, and Qt Test runs them in the order declared. The
// opening state is therefore checked before a test picks another department, and the tests that
// store rows use different persons: persons[0] gets its entry in initTestCase, persons[1] in the
// row button test, and persons[2] is the one refused.
class TestSchedulePage : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    PluginHarness m_harness;
    ScheduleFixture m_fixture;
    QWidget* m_page = nullptr;
    QTreeView* m_table = nullptr;

    void ChooseDepartment(uint32_t department)
    {
        QWidget* combo = m_page->findChild<QWidget*>("cmbDeptSelect");
        QVERIFY(combo);
        // Raises the picker's signal by name. The argument type has to match the signal's, or the
        // call returns false. The rows may arrive later, so callers wait for them.
        QVERIFY(QMetaObject::invokeMethod(combo, "SignalDepartChange", Q_ARG(ulong, department)));
    }

    QPushButton* RowButton(int row)
    {
        QWidget* cell = m_table->indexWidget(m_table->model()->index(row, 2));
        // Null while the row or its cell widget is missing, so callers can poll until the table is
        // filled.
        return cell ? cell->findChild<QPushButton*>("BtnEdit") : nullptr;
    }

    // Adds the editor's default row (today to a year on, first shift) and saves.
    static void AddRowAndSave(QWidget* panel)
    {
        QVERIFY(WindowDriver::Click(panel->findChild<QPushButton*>("m_pBtnAdd")));
        QVERIFY(WindowDriver::Click(panel->findChild<QPushButton*>("m_pBtnSave")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        QVERIFY(m_fixture.Build(m_harness.Access(), m_harness.Users()));
        PersonScheduleRecord entry;
        entry.shiftId = m_fixture.weekShift;
        // One year to each side of today keeps the whole current month inside the entry, whichever
        // day the clock is fixed to.
        entry.begin = ScheduleFixture::Day(kwl::Clock::Today().addYears(-1));
        entry.end = ScheduleFixture::Day(kwl::Clock::Today().addYears(1));
        QCOMPARE(m_harness.Access()->ReplacePersonSchedules({m_fixture.persons[0]}, {entry}), 0);
        m_harness.ShowPage(kSchedulePage);
        m_page = m_harness.Page(kSchedulePage);
        QVERIFY(m_page);
        m_table = m_page->findChild<QTreeView*>("widgetTree");
        QVERIFY(m_table);
    }

    // Without this, the success of an earlier save could still be listed when
    // refusedWriteIsReported checks that none was reported.
    void init() { PluginHarness::ClearMessages(); }

    // The page opens on the company, as its picker shows, and lists the company's persons of every
    // department, a page of 30 at first.
    void pageOpensOnTheWholeCompany()
    {
        auto* picker = m_page->findChild<QWidget*>("cmbDeptSelect")->findChild<QComboBox*>();
        CorvModel::_DepartmentnodeInfo company;
        QVERIFY(m_harness.Users()->GetDepartmentByDepID(1, company));
        QCOMPARE(picker->currentText(), m_harness.Users()->ChangeDepStuToString(company));
        QTRY_COMPARE(m_table->model()->rowCount(), 30);
    }

    void appendingPagesKeepsTheCalendarsPerson()
    {
        ChooseDepartment(m_fixture.staff);
        QTRY_COMPARE(m_table->model()->rowCount(), 30);
        QCOMPARE(m_table->model()->headerData(0, Qt::Horizontal).toString(), QString("Num"));
        QTRY_VERIFY(CellsWithPeriods(m_page) > 0);  // the first person's shift
        const int shown = CellsWithPeriods(m_page);
        QScrollBar* bar = m_table->verticalScrollBar();
        // While the maximum is 0, moving the bar would change nothing and no further page would be
        // asked for.
        QTRY_VERIFY(bar->maximum() > 0);
        // Reaching the end loads the next page: 30 rows become 60, then the last 5 make 65. The
        // third move finds nothing left to add.
        bar->setValue(bar->maximum());
        QTRY_COMPARE(m_table->model()->rowCount(), 60);
        bar->setValue(bar->maximum());
        QTRY_COMPARE(m_table->model()->rowCount(), 65);
        bar->setValue(bar->maximum());
        QCOMPARE(m_table->model()->rowCount(), 65);
        QCOMPARE(m_table->currentIndex().row(), 0);
        QCOMPARE(CellsWithPeriods(m_page), shown);  // still the highlighted person's month
    }

    // The month calendar in the workspace: a mouse resting on a working day tells its period's times.
    void restingOnADayShowsItsPeriodTimes()
    {
        ChooseDepartment(m_fixture.staff);
        QTRY_VERIFY(CellsWithPeriods(m_page) > 0);
        auto* grid = m_page->findChild<QTableWidget*>("CalendarView");
        QTableWidgetItem* workday = nullptr;
        for (int r = 0; r < grid->rowCount() && !workday; ++r)
            for (int c = 0; c < grid->columnCount() && !workday; ++c)
                if (grid->item(r, c)->data(kInMonthRole).toBool() &&
                    !grid->item(r, c)->data(kPeriodTimeRole).toString().isEmpty())
                    workday = grid->item(r, c);
        QCOMPARE(HoverToolTip(grid, workday->row(), workday->column()), QString("08:00-12:00\n13:00-17:00"));
        QToolTip::hideText();
    }

    void rowButtonStoresThePersonsRows()
    {
        ChooseDepartment(m_fixture.staff);
        // Row 1 is the second person, who has no entry yet, so the one record found below comes
        // from this panel.
        QTRY_VERIFY(RowButton(1));
        WhileModal(
            [this] {
                QTRY_VERIFY(OpenPanel(m_page));
                // The page's top controls are locked while a panel is open; the end of the test
                // waits for their release.
                QVERIFY(!m_page->findChild<QWidget*>("wgtTopOperate")->isEnabled());
                AddRowAndSave(OpenPanel(m_page));
            },
            [this] { QVERIFY(WindowDriver::Click(RowButton(1))); });
        QTRY_VERIFY(PluginHarness::Notifications().contains("Apply Success!"));
        std::vector<PersonScheduleRecord> stored;
        m_harness.Access()->QueryPersonSchedule(m_fixture.persons[1], stored);
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored[0].shiftId, m_fixture.weekShift);
        QCOMPARE(stored[0].begin, ScheduleFixture::Day(kwl::Clock::Today()));
        QTRY_VERIFY(m_page->findChild<QWidget*>("wgtTopOperate")->isEnabled());
    }

    // The department row's shift cell stores the department's default shift and removes it again.
    void departmentRowEditsTheDefaultShift()
    {
        ChooseDepartment(m_fixture.staff);
        auto* model = m_page->findChild<QAbstractItemModel*>("DepartmentRowModel");
        QVERIFY(model);
        QTRY_COMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 1).data().toString(), QString("NULL"));
        // The click is sent from a view of the test's own on the page's model. The view does not
        // own the model, so its destruction at the end of the test leaves the page's model in
        // place.
        QTableView view;
        view.setModel(model);
        QVERIFY(QObject::connect(&view, SIGNAL(clicked(QModelIndex)), m_page,
                                 SLOT(OnDepartmentRowClicked(QModelIndex))));
        view.show();
        const auto choose = [&](const QString& name) {
            // The slot runs within the emit, so the editor combo has to be in the cell on the next
            // line.
            emit view.clicked(model->index(0, 1));
            auto* combo = qobject_cast<QComboBox*>(view.indexWidget(model->index(0, 1)));
            QVERIFY(combo);
            QCOMPARE(combo->itemText(0), QString("NULL"));
            combo->setCurrentIndex(combo->findText(name));
            QCOMPARE(model->index(0, 1).data().toString(), name);
            // The model changes at once but the combo may go later; without the wait, the next
            // choose could meet the old one.
            QTRY_VERIFY(!view.indexWidget(model->index(0, 1)));
        };
        const auto stored = [this] {
            std::vector<DepartmentScheduleRecord> entries, mine;
            m_harness.Access()->QueryDepartmentSchedule(entries);
            for (const auto& e : entries)
                if (e.departmentId == m_fixture.staff) mine.push_back(e);
            return mine;
        };
        choose("W");
        QCOMPARE(int(stored().size()), 1);
        QCOMPARE(stored()[0].shiftId, m_fixture.weekShift);
        QCOMPARE(stored()[0].begin, ScheduleFixture::Day(kwl::Clock::Today()));
        // NULL is the entry for no shift: choosing it deletes the record rather than storing one
        // without a shift.
        choose("NULL");
        QVERIFY(stored().empty());
    }

    // A refused write is reported in place of success and leaves the stored entries alone.
    void refusedWriteIsReported()
    {
        sqlite3* db = nullptr;
        // A second connection to the store's own file. The trigger becomes part of the database
        // schema, so it also acts on inserts made through the plug-in's connection.
        QCOMPARE(sqlite3_open(qPrintable(QDir(m_harness.DataDir()).filePath("horalux.db")), &db), SQLITE_OK);
        // The condition limits the refusal to inserts for persons[2]. RAISE(ABORT) makes the
        // statement fail and undoes its changes, which the caller sees as a failed write.
        const QByteArray trigger =
            QString(
                "CREATE TRIGGER refuse BEFORE INSERT ON person_schedule WHEN NEW.person_id = %1 "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(m_fixture.persons[2])
                .toUtf8();
        QCOMPARE(sqlite3_exec(db, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        ChooseDepartment(m_fixture.staff);
        QTRY_VERIFY(RowButton(2));
        WhileModal(
            [this] {
                QTRY_VERIFY(OpenPanel(m_page));
                AddRowAndSave(OpenPanel(m_page));
            },
            [this] { QVERIFY(WindowDriver::Click(RowButton(2))); });
        QTRY_VERIFY(PluginHarness::Notifications().contains("Apply Failed!"));
        QVERIFY(!PluginHarness::Notifications().contains("Apply Success!"));
        // The trigger is stored in the file and would outlast this connection, so it is dropped
        // before the close to let later inserts for this person through.
        sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    void panelsAskBeforeCancelAndNeedAPerson()
    {
        WhileModal(
            [this] {
                QTRY_VERIFY(OpenPanel(m_page));
                QWidget* panel = OpenPanel(m_page);
                QCOMPARE(panel->findChild<QAbstractItemView*>("m_pClassList")->model()->rowCount(), 1);
                // Saving with no person chosen gives the notice and leaves the panel open for the
                // steps that follow.
                QVERIFY(WindowDriver::Click(panel->findChild<QPushButton*>("m_pBtnSave")));
                QCOMPARE(PluginHarness::Notifications(), QStringList{"Please at least choose one person!"});
                // The answer has to be queued before the click, because the question comes up
                // inside it.
                PluginHarness::AnswerNext(RUZAR::KWMessageBox::Cancel);  // keeps it open
                QVERIFY(WindowDriver::Click(panel->findChild<QPushButton*>("m_pBtnCancel")));
                QVERIFY(panel->isVisible());
                PluginHarness::AnswerNext(RUZAR::KWMessageBox::Ok);
                QVERIFY(WindowDriver::Click(panel->findChild<QPushButton*>("m_pBtnCancel")));
            },
            [this] { QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>("btnSchedule"))); });
        QCOMPARE(PluginHarness::ShownMessages(),
                 (QStringList{"Are you sure to cancel?", "Are you sure to cancel?"}));
        QTRY_VERIFY(!OpenPanel(m_page));
        QVERIFY(m_page->findChild<QWidget*>("wgtTopOperate")->isEnabled());
    }

    // At 1280 x 800 the department panel's shift rows share the table in the ratio 110:110:100:100:70
    // of (width - 9) / 490, and a whole "yyyy-MM-dd" date and every caption fit their columns.
    void departmentShiftRowsShowWholeDatesAndCaptions()
    {
        // Measurements are copied out of the panel and checked after it has closed. A failed check
        // inside the lambda would return before the lines that close the panel.
        struct Column {
            QString caption, cell;
            int width, captionNeeds, cellNeeds;
        };
        QVector<Column> columns;
        int tableWidth = 0;
        // Starts at -1 so that a lambda that stops early cannot pass the final comparison with 0.
        int horizontalRange = -1;
        m_harness.ShowPage(kSchedulePage);
        WhileModal(
            [&] {
                QTRY_VERIFY(OpenPanel(m_page));
                QWidget* panel = OpenPanel(m_page);
                auto* table = panel->findChild<QTreeView*>("m_pClassList");
                QAbstractItemView* cells = table;  // the tree view hides the delegate's width need
                QVERIFY(WindowDriver::Click(panel->findChild<QPushButton*>("m_pBtnAdd")));
                // Lets pending layout and resize events run before the widths are read.
                QApplication::processEvents();
                tableWidth = table->width();
                horizontalRange = table->horizontalScrollBar()->maximum();
                for (int c = 0; c < table->model()->columnCount(); ++c)
                    columns.append({table->model()->headerData(c, Qt::Horizontal).toString(),
                                    table->model()->index(0, c).data().toString(), table->columnWidth(c),
                                    table->header()->sectionSizeHint(c), cells->sizeHintForColumn(c)});
                PluginHarness::AnswerNext(RUZAR::KWMessageBox::Ok);
                QMetaObject::invokeMethod(panel, "SignalBtnCloseClicked");
            },
            [this] { QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>("m_DepSchduleSet"))); });
        QTRY_VERIFY(!OpenPanel(m_page));
        QCOMPARE(columns.size(), 5);
        // The shares add up to 490, so a table 499 wide gives exactly those widths. At 600, f is
        // about 1.206 and the columns get 132, 132, 120, 120 and at least 84, since each product
        // is cut to a whole pixel.
        const double f = (tableWidth - 9) / 490.0;
        const int shares[] = {110, 110, 100, 100, 70};
        for (int c = 0; c < columns.size(); ++c) {
            const Column& column = columns[c];
            // The last section stretches over what the truncation leaves.
            if (c < columns.size() - 1)
                QCOMPARE(column.width, int(shares[c] * f));
            else
                QVERIFY(column.width >= int(shares[c] * f));
            QVERIFY2(
                column.width >= column.captionNeeds,
                qPrintable(
                    QString("%1: %2 < %3").arg(column.caption).arg(column.width).arg(column.captionNeeds)));
            QVERIFY2(
                column.width >= column.cellNeeds,
                qPrintable(QString("%1: %2 < %3").arg(column.cell).arg(column.width).arg(column.cellNeeds)));
        }
        QCOMPARE(horizontalRange, 0);
    }

    void hidingThePageClosesAnOpenPanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("department shift") << "m_DepSchduleSet";
        QTest::newRow("temporary schedule") << "btnTmpSchedule";
        QTest::newRow("leave trip") << "btnLeaveTrip";
    }

    void hidingThePageClosesAnOpenPanel()
    {
        QFETCH(QString, button);
        m_harness.ShowPage(kSchedulePage);
        WhileModal(
            [this] {
                QTRY_VERIFY(OpenPanel(m_page));
                // Switching to another page from inside the panel's modal run has to end that run,
                // or the click in the trigger would not return.
                m_harness.ShowPage(0);
            },
            [this, button] { QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>(button))); });
        // The page is shown again before the check, since a child widget of a hidden page reports
        // itself as not visible and would pass unnoticed.
        m_harness.ShowPage(kSchedulePage);
        QVERIFY(!OpenPanel(m_page));
        QVERIFY(m_page->findChild<QWidget*>("wgtTopOperate")->isEnabled());
    }

    // Shutdown comes after the last test; m_page and m_table are not used past it.
    void cleanupTestCase() { m_harness.Shutdown(); }
};

QTEST_MAIN(TestSchedulePage)
#include "tst_SchedulePage.moc"
