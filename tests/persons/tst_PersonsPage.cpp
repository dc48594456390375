// The person manager page driven by object name on a fresh store: listing, search, sorting,
// adding and editing through the person dialog, deleting and blocking cards.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "AttendanceRecords.h"
#include "CorvComponent/VaneTableView.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/ATTUserRightDataModule.h"
#include "CorvModel/UserModel.h"
#include "DepartmentPicker.h"
#include "FixedClock.h"
#include "HeaderClick.h"
#include "Lumenkit/KWLineEditEx.h"
#include "PluginHarness.h"
#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWSearchEdit.h"
#include "RUZAR/KWTableView.h"
#include "WindowDriver.h"

using CorvModel::_PERSON;
// The plug-in's own classes live in the loaded module: the test reaches them through Qt and
// toolkit types, object names and slots.
using ATTUserDlg = RUZAR::KWCustomDialog;

// Boots the plug-in once through a PluginHarness and drives its person page with real clicks on
// widgets found by object name, then compares the table, the notices and the stored data. Before
// each case, and each data row of a case, init empties the store, reloads the page and clears the
// recorded messages. A case puts persons in with AddStored, calls Reload so that the page sees
// them, and acts on the page. Dialogs run modally, so their steps are queued before the click that
// opens them, and answers to message boxes are set before the click that asks. The fixed clock
// lets cases compare default dates exactly.
class TestPersonsPage : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    // Made in initTestCase and shut down in cleanupTestCase. The two raw pointers below are got
    // from it and are not deleted here, so they must not be used after the shutdown.
    std::unique_ptr<PluginHarness> m_harness;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    QWidget* m_page = nullptr;

    // Writes one person straight into the store, without the dialog. The page is not told, so a
    // case that looks at the table calls Reload afterwards. Returns the new person code, or 0 when
    // the store refuses the person.
    uint32_t AddStored(const QString& number, const QString& name, const QString& card = QString(),
                       uint32_t department = 1)
    {
        // A vector of one, because the store call takes a list. It also writes the new code back
        // into the element, which is where the return value comes from.
        QVector<_PERSON> persons(1);
        persons[0].strPersonID = number;
        persons[0].strName = name;
        persons[0].strCardNumber = card;
        persons[0].uDepartmentID = department;
        // A fixed validity of ten years, so that a stored person does not depend on the day set by
        // the clock.
        persons[0].dtValidStart = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        persons[0].dtValidEnd = QDateTime(QDate(2034, 1, 1), QTime(23, 59, 59));
        if (m_users->AddPersonInfoToDB(persons, false) != 0) return 0;
        return persons[0].uPersonCode;
    }

    // The view shows a proxy, so the UserModel is reached through the proxy's source. Row numbers
    // used with the result are source rows. CellOf and DoubleClickRow use the same numbers on the
    // view's model, which holds as long as the proxy neither filters nor reorders rows.
    CorvModel::UserModel* Model() const
    {
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(Table()->GetTableView()->model());
        return proxy ? qobject_cast<CorvModel::UserModel*>(proxy->sourceModel()) : nullptr;
    }
    CorvComponent::VaneTableView* Table() const
    {
        return m_page->findChild<CorvComponent::VaneTableView*>("m_pPersonTablelist");
    }
    // The numbers of the rows the model holds now, which is the current page of the table and not
    // the whole store. The order is that of the rows, so comparing lists also checks the sorting.
    QStringList ShownNumbers() const
    {
        QStringList numbers;
        for (int row = 0; row < Model()->rowCount(); ++row)
            numbers << Model()->item(row, CorvModel::UserModel::ColumnNumber)->text();
        return numbers;
    }
    // Finds the widget with the row buttons (freeze, loss, edit, delete) of the person with this
    // number. Returns null when he is not on the current page. Callers use the result at once, so
    // the person must be listed first.
    QWidget* CellOf(const QString& number) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->item(row, CorvModel::UserModel::ColumnNumber)->text() != number) continue;
            auto* view = Table()->GetTableView();
            // The buttons are an index widget set on column 8, not item data, so they have to be
            // asked from the view with an index of the view's own model.
            return view->indexWidget(view->model()->index(row, 8));
        }
        return nullptr;
    }
    // Null until the page has made the dialog. A hidden dialog is found as well, which is why
    // callers also ask isVisible.
    ATTUserDlg* Dialog() const { return m_page->findChild<ATTUserDlg*>("ATTUserDlg"); }

    // Clicks trigger (which runs the person dialog modally) and runs steps inside the dialog's
    // loop; a dialog still open afterwards is closed, and reported through stillOpen.
    void WithDialog(QAbstractButton* trigger, const std::function<void(ATTUserDlg*)>& steps,
                    bool* stillOpen = nullptr)
    {
        // Queued before the click, because the click does not return while the modal dialog is
        // open; the timer then fires inside the dialog's own event loop. Capturing by reference
        // works since this frame stays alive until the click returns.
        QTimer::singleShot(0, this, [&] {
            ATTUserDlg* dialog = Dialog();
            if (dialog && dialog->isVisible()) steps(dialog);
            // Read before the next line hides the dialog, otherwise it would report false in every
            // case. It is also false when the dialog was not open at all.
            if (stillOpen) *stillOpen = dialog && dialog->isVisible();
            // Ends the modal loop when the steps left the dialog open. Without it the click below
            // would wait on.
            if (dialog && dialog->isVisible()) dialog->hide();
        });
        // A failed QVERIFY leaves just the function it stands in. Here that is the helper, so the
        // case is marked failed but its next lines still run.
        QVERIFY(WindowDriver::Click(trigger));
    }
    // Sets the texts directly instead of typing them. QLineEdit then emits textChanged but not
    // textEdited, so anything that listens to typing alone is not exercised here.
    static void Fill(ATTUserDlg* dialog, const QString& number, const QString& name)
    {
        dialog->findChild<QLineEdit*>("EditPersonID")->setText(number);
        dialog->findChild<QLineEdit*>("EditPersonName")->setText(name);
    }
    // The dialog's own buttons (the department tree inside it has a name dialog with its own).
    static void Press(ATTUserDlg* dialog, int button)
    {
        // The button is asked from the dialog by its role, so a button of a nested dialog cannot
        // be taken by mistake.
        QVERIFY(WindowDriver::Click(dialog->GetButton(button)));
    }
    // A double click on the number of that row of the table, as a user opens a person.
    bool DoubleClickRow(int row) const
    {
        // The index must come from the view's model, the proxy. An index of the UserModel would
        // belong to another model and the view could not place it.
        QAbstractItemView* view = Table()->GetTableView();
        return WindowDriver::ClickCell(view, view->model()->index(row, CorvModel::UserModel::ColumnNumber),
                                       Qt::LeftButton, true);
    }
    // Another sender's change of persons reloads the tree and the table.
    void Reload() { emit m_users->SignalRefreshPerson(this); }
    // Takes the section number of the header, counted from 0 like the columns of the model.
    void ClickHeader(int column) { ClickHeaderSection(Table()->GetTableView()->header(), column); }

private slots:
    // Runs once before all cases. When a check fails here, QtTest runs none of the cases, so they
    // may rely on the harness, the user manager and the page being there.
    void initTestCase()
    {
        m_harness = std::make_unique<PluginHarness>();
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_users = m_harness->Users();
        m_page = m_harness->Page(9);
        QVERIFY(m_page);
        // The page must be on screen: the cases click its widgets, and isVisible is false for a
        // child whose parent window is not shown.
        m_harness->ShowPage(9);
    }
    void cleanupTestCase() { m_harness->Shutdown(); }

    // Every case starts from a store with department 1 alone and no person.
    void init()
    {
        // Collects the codes of all persons first and deletes them in one call afterwards, so the
        // list is not changed while it is walked.
        std::vector<_PERSON> everyone;
        m_users->QueryPersonInfoFromDBEx(_PERSON(), CorvModel::QUERY_PERSON_ALL, 0, everyone);
        std::vector<uint32_t> codes;
        for (const _PERSON& person : everyone) {
            codes.push_back(person.uPersonCode);
            // Schedules are kept by the access control side and are removed there by person code,
            // apart from the person records.
            m_harness->Access()->DeletePersonSchedule(person.uPersonCode);
        }
        // On an already empty store there is nothing to delete, and the call is skipped.
        if (!codes.empty()) m_users->DeletePersonInfoInDB(codes);
        std::vector<uint32_t> departments;
        m_users->GetChildDepIDByDepID(1, departments);
        // Deletes from the back of the list, so that a department listed after its parent goes
        // before it. With Sales followed by its child East, East is deleted first and Sales is
        // then empty.
        for (auto it = departments.rbegin(); it != departments.rend(); ++it) m_users->DeleteDepartment(*it);
        // Department 1 itself stays, so its shift must be taken away by hand. A shift left by
        // finishStoresPersonWithDepartmentShift would otherwise be given to persons added by later
        // cases.
        m_harness->Access()->DeleteDepartmentSchedule(1);
        // Lets queued signals of the deletions be handled before the page is loaded again.
        QCoreApplication::processEvents();
        Reload();
        // Last on purpose: messages raised during the clearing must not reach a case, since
        // several cases search or count the notifications.
        PluginHarness::ClearMessages();
    }

    // Three persons in two departments: Ann and Bob in department 1, Cid in Sales below it. The
    // table and the count in the label must both include Cid.
    void listsPersonsOfTheDepartmentWithCounts()
    {
        AddStored("1", "Ann");
        AddStored("2", "Bob", "A1B2");
        const uint32_t sales = m_users->AddDepartment(1, "Sales");
        AddStored("3", "Cid", QString(), sales);
        QCoreApplication::processEvents();
        Reload();
        // Retries for a while instead of comparing once, so the reload may finish in the event
        // loop.
        QTRY_COMPARE(ShownNumbers().size(), 3);  // a department lists its sub-departments too
        QTRY_COMPARE(m_page->findChild<QLabel*>("label")->text(), QString("Department List(3)"));
        // Ann has no card, so there is nothing to freeze and her button is off. Bob's card turns
        // his on, and the tool tip names the action a click would do.
        QVERIFY(!CellOf("1")->findChild<QPushButton*>("m_pBtnListFreeze")->isEnabled());
        QVERIFY(CellOf("2")->findChild<QPushButton*>("m_pBtnListFreeze")->isEnabled());
        QCOMPARE(CellOf("2")->findChild<QPushButton*>("m_pBtnListFreeze")->toolTip(), QString("Freeze"));
    }

    // Each row gives a keyword and the full list expected from the persons 7 Ann, 8 Cid with card
    // C3, and 17 Bob.
    void searchFiltersByTrimmedKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("shown");
        // Trimmed to 7, the keyword matches any number that contains it, so 17 is found as well as
        // 7. Untrimmed it would match nothing.
        QTest::newRow("number with blanks") << " 7 " << QStringList{"7", "17"};
        // Lower case finds Bob, so the match ignores case. The card row below checks the same with
        // c3 for C3.
        QTest::newRow("name") << "bob" << QStringList{"17"};
        QTest::newRow("card") << "c3" << QStringList{"8"};
        // An empty keyword lifts the filter. The expected order is 7, 8, 17; sorted as text, 17
        // would come first.
        QTest::newRow("empty reloads") << "" << QStringList{"7", "8", "17"};
    }
    void searchFiltersByTrimmedKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, shown);
        AddStored("7", "Ann");
        AddStored("8", "Cid", "C3");
        AddStored("17", "Bob");
        Reload();
        auto* search = m_page->findChild<RUZAR::KWSearchEdit*>("m_pSearchListBar");
        QVERIFY(WindowDriver::Search(search, keyword));
        // Compares the whole list, so a person too many fails the case just as one too few does.
        QTRY_COMPARE(ShownNumbers(), shown);
    }

    // The cards run against the numbers: Ann is 1 with card B, Bob is 2 with card A. Number
    // descending and card ascending therefore both give 2, 1.
    void headerSortsWithOneSharedOrderFlag()
    {
        AddStored("1", "Ann", "B");
        AddStored("2", "Bob", "A");
        Reload();
        QHeaderView* header = Table()->GetTableView()->header();
        // The first click is expected to turn the order to descending, so the flag must stand at
        // ascending here. No case above this one clicks a header; one that did would change the
        // result.
        ClickHeader(2);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(ShownNumbers(), (QStringList{"2", "1"}));
        // With a separate order for each column, the first click on cards would sort descending, B
        // before A, and show 1, 2.
        ClickHeader(4);  // the flag is shared: card ascending now
        QCOMPARE(header->sortIndicatorSection(), 4);
        QCOMPARE(ShownNumbers(), (QStringList{"2", "1"}));
        // Both the order flag and the arrow must ignore this click, so the indicator is still on
        // section 4.
        ClickHeader(3);  // not sortable: nothing changes
        QCOMPARE(header->sortIndicatorSection(), 4);
    }

    // The messages are compared as whole strings, spelling included, so they have to be the exact
    // texts the plug-in shows.
    void addDialogRefusesIncompleteOrUsedNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << ""
                                   << "Eve"
                                   << "Input ID";
        QTest::newRow("no name") << "5"
                                 << ""
                                 << "Input name of person please.";
        // Number 1 belongs to Ann, whom the case stores before it opens the dialog. The name is
        // filled in, so the number alone is the reason for the refusal.
        QTest::newRow("used number") << "1"
                                     << "Eve"
                                     << "The ID has existted.";
    }
    void addDialogRefusesIncompleteOrUsedNumbers()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        AddStored("1", "Ann");
        Reload();
        // Starts as false, so the true expected below can only come from the steps having run with
        // the dialog still open.
        bool open = false;
        WithDialog(
            m_page->findChild<QPushButton*>("m_btnManaualSendCard"),
            [&](ATTUserDlg* dialog) {
                Fill(dialog, number, name);
                Press(dialog, ATTUserDlg::Ok);
            },
            &open);
        QVERIFY(open);
        QVERIFY(PluginHarness::Notifications().contains(message));
        // Just Ann is stored: a refused entry leaves no person behind.
        QCOMPARE(m_users->GetAllPersonCount(), 1);
    }

    // Follows a new person from the dialog to the store: the number is normalised, the validity
    // gets its default, and the shift of his department becomes his own schedule.
    void finishStoresPersonWithDepartmentShift()
    {
        DepartmentScheduleRecord entry;
        entry.departmentId = 1;
        entry.shiftId = 1;
        // The records hold times as milliseconds since the epoch, in qint64 form, hence the
        // conversions here and back below.
        entry.begin = QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
        entry.end = QDateTime(QDate(2030, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
        m_harness->Access()->AddDepartmentSchedule(entry);
        // Starts as true, so the check for a closed dialog also proves that the steps were run.
        bool open = true;
        WithDialog(
            m_page->findChild<QPushButton*>("m_btnManaualSendCard"),
            [&](ATTUserDlg* dialog) {
                Fill(dialog, "0042", "Eve");  // leading zeros go
                Press(dialog, ATTUserDlg::Ok);
            },
            &open);
        QVERIFY(!open);
        // No Reload before this check: the page itself must add the row after a save.
        QCOMPARE(ShownNumbers(), QStringList{"42"});
        const uint32_t code = m_users->GetPersonCode("42");
        // 0 is the answer for an unknown number, so the person is known to exist before his record
        // is read.
        QVERIFY(code != 0);
        _PERSON stored;
        m_users->GetPersonByID(code, stored);
        QCOMPARE(stored.strName, QString("Eve"));
        // The default validity covers whole days: from midnight of the clock's today to the last
        // second of the day ten years later.
        QCOMPARE(stored.dtValidStart, QDateTime(kwl::Clock::Today(), QTime(0, 0)));
        QCOMPARE(stored.dtValidEnd, QDateTime(kwl::Clock::Today().addYears(10), QTime(23, 59, 59)));
        std::vector<PersonScheduleRecord> schedule;
        m_harness->Access()->QueryPersonSchedule(code, schedule);
        // Checked before the first element is read, since a failed comparison leaves the case
        // here.
        QCOMPARE(schedule.size(), size_t(1));
        QCOMPARE(schedule[0].shiftId, int64_t(1));
        const QDateTime begin = QDateTime::fromMSecsSinceEpoch(schedule[0].begin);
        // The shift comes from the department's entry, but not its dates of 2024 to 2030. The
        // person's schedule starts the day before today and ends ten years after that start. If
        // today were 10 June 2024, it would run from 9 June 2024 to 9 June 2034.
        QCOMPARE(begin.date(), kwl::Clock::Today().addDays(-1));
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(schedule[0].end).date(), begin.date().addYears(10));
    }

    // Saves two persons in one run of the dialog. Other stores the first and leaves the dialog
    // open for the next; Ok stores the second and closes it.
    void continueSavesAndReopensEmptyInSameDepartment()
    {
        bool open = false;
        WithDialog(
            m_page->findChild<QPushButton*>("m_btnManaualSendCard"),
            [&](ATTUserDlg* dialog) {
                Fill(dialog, "1", "Ann");
                Press(dialog, ATTUserDlg::Other);
                // The emptied number shows that the form was reset, and the title that it is still
                // adding and has not switched to editing Ann.
                QCOMPARE(dialog->findChild<QLineEdit*>("EditPersonID")->text(), QString());
                QCOMPARE(dialog->GetTitle(), QString("Add User"));
                Fill(dialog, "2", "Bob");
                Press(dialog, ATTUserDlg::Ok);
            },
            &open);
        QVERIFY(!open);
        QCOMPARE(m_users->GetAllPersonCount(), 2);
        QCOMPARE(ShownNumbers(), (QStringList{"1", "2"}));
    }

    // A person who can no longer be stored is reported, and the dialog stays open.
    void refusedSaveKeepsDialogOpen()
    {
        const uint32_t code = AddStored("1", "Ann");
        Reload();
        bool open = false;
        // WithDialog needs a button to click, but here a double click on a cell opens the dialog,
        // so the wait is set up by hand. It must be in place before the double click, which does
        // not return until the dialog is closed.
        WindowDriver::WhenShown(
            [this]() -> QWidget* { return Dialog() && Dialog()->isVisible() ? Dialog() : nullptr; },
            [&](QWidget*) {
                ATTUserDlg* dialog = Dialog();
                // Deleted while the dialog is open: it has already loaded Ann, so the save meets a
                // code the store no longer knows.
                m_users->DeletePersonInfoInDB({code});
                dialog->findChild<QLineEdit*>("EditPersonName")->setText("Anna");
                Press(dialog, ATTUserDlg::Ok);
                // Read before hiding, as in WithDialog.
                open = dialog->isVisible();
                dialog->hide();
            },
            "the person dialog");
        QVERIFY(DoubleClickRow(0));
        QVERIFY(open);
        QVERIFY(PluginHarness::Notifications().contains("Failed to save the person."));
        std::vector<PersonScheduleRecord> schedule;
        m_harness->Access()->QueryPersonSchedule(code, schedule);
        // A save that failed must not leave a schedule under the code of a person who is gone.
        QVERIFY(schedule.empty());
    }

    // Opens Ann through the edit button of her row. Reading the new name back under the old code
    // shows that the record was updated and not replaced.
    void editKeepsCodeAndUpdatesRow()
    {
        const uint32_t code = AddStored("1", "Ann");
        Reload();
        WithDialog(CellOf("1")->findChild<QPushButton*>("m_pBtnListEdit"), [&](ATTUserDlg* dialog) {
            QCOMPARE(dialog->GetTitle(), QString("Edit User"));
            // Saving and going on to the next person belongs to adding, so that button is hidden
            // while editing.
            QVERIFY(!dialog->GetButton(ATTUserDlg::Other)->isVisible());
            dialog->findChild<QLineEdit*>("EditPersonName")->setText("Anna");
            Press(dialog, ATTUserDlg::Ok);
        });
        _PERSON stored;
        m_users->GetPersonByID(code, stored);
        QCOMPARE(stored.strName, QString("Anna"));
        // Read without a Reload, so the page must have refreshed the row itself.
        QCOMPARE(Model()->item(0, CorvModel::UserModel::ColumnName)->text(), QString("Anna"));
    }

    // A new number must reach the person's devices first; when it cannot, nothing is stored and
    // the dialog stays open.
    void renumberingRefusedByDeviceKeepsPerson()
    {
        const uint32_t code = AddStored("1", "Ann");
        // Binding Ann to a device that cannot be reached is what makes the renumbering fail.
        m_users->GetRightDataModule()->AddPersonAttendancePoint({code}, {104});  // not connected
        Reload();
        bool open = false;
        WithDialog(
            CellOf("1")->findChild<QPushButton*>("m_pBtnListEdit"),
            [&](ATTUserDlg* dialog) {
                dialog->findChild<QLineEdit*>("EditPersonID")->setText("2");
                Press(dialog, ATTUserDlg::Ok);
            },
            &open);
        QVERIFY(open);
        QVERIFY(PluginHarness::Notifications().contains("Down device data failure"));
        // Looks the number up by code: the refused number 2 must not have reached the store.
        QCOMPARE(m_users->GetPersonID(code), QString("1"));
    }

    // Three clicks on the same button: with nothing checked it gives a notice, with the answer No
    // it keeps both persons, and with Yes it removes the checked one.
    void deleteCheckedAsksAndRemoves()
    {
        AddStored("1", "Ann");
        const uint32_t bob = AddStored("2", "Bob");
        Reload();
        auto* remove = m_page->findChild<QPushButton*>("m_btnDelete");
        QVERIFY(WindowDriver::Click(remove));
        QVERIFY(PluginHarness::Notifications().contains("Select a person to delete."));

        // Row 1, counted from 0, is Bob.
        Model()->SetChecked(1, true);
        // The answer must be waiting before the click, because the question is modal and the click
        // does not return until it is answered.
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::No);
        QVERIFY(WindowDriver::Click(remove));
        QCOMPARE(m_users->GetAllPersonCount(), 2);

        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(remove));
        QCOMPARE(m_users->GetAllPersonCount(), 1);
        // A code without a person gives an empty number, so this shows it was Bob who went and not
        // Ann.
        QCOMPARE(m_users->GetPersonID(bob), QString());
        QCOMPARE(ShownNumbers(), QStringList{"1"});
    }

    // One person more than fits on a page. With 20 to a page, 21 are stored and the last one
    // stands alone on page 2; deleting him must bring page 1 back with its 20 rows.
    void deletingLastRowOfLastPageShowsPreviousPage()
    {
        const int perPage = Table()->GetNumOfOnePage();
        for (int i = 1; i <= perPage + 1; ++i) AddStored(QString::number(i), "P");
        const uint32_t last = m_users->GetPersonCode(QString::number(perPage + 1));
        // Gives him a schedule first, so that the empty result at the end means it was removed. A
        // negative return value means it was not stored.
        QVERIFY(m_harness->Access()->AddPersonSchedule(PersonScheduleRecord{last, 1, 0, 1, 0}) >= 0);
        Reload();
        QCOMPARE(Table()->GetTotalPage(), 2);
        QVERIFY(WindowDriver::Click(Table()->findChild<QPushButton*>("btnNextPage")));
        QCOMPARE(ShownNumbers(), QStringList{QString::number(perPage + 1)});
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(
            CellOf(QString::number(perPage + 1))->findChild<QPushButton*>("m_pBtnListDelete")));
        // Pages count from 1. Staying on page 2 would leave an empty table.
        QCOMPARE(Table()->GetCurPage(), 1);
        QCOMPARE(Table()->GetTotalPage(), 1);
        QCOMPARE(ShownNumbers().size(), perPage);
        std::vector<PersonScheduleRecord> schedule;
        m_harness->Access()->QueryPersonSchedule(last, schedule);
        QVERIFY(schedule.empty());  // the schedules went with him
    }

    // Takes one card from normal to frozen and then to lost, checking the button and the stored
    // record after each step.
    void freezeUnfreezeAndLossChangeStoredCard()
    {
        const uint32_t code = AddStored("1", "Ann", "ABC1");
        Reload();
        // This pointer is used again after both actions, so they have to update the button in
        // place. A rebuilt row would leave it dangling.
        auto* freeze = CellOf("1")->findChild<QPushButton*>("m_pBtnListFreeze");
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(freeze));
        QVERIFY(PluginHarness::ShownMessages().contains("Are you sure to freeze?"));
        QCOMPARE(freeze->toolTip(), QString("Unfreeze"));
        _PERSON stored;
        m_users->GetPersonByID(code, stored);
        // The lowest bit of the card state marks the card as frozen; the mask leaves the other
        // bits out of the comparison.
        QCOMPARE(stored.uCardState & 1u, 1u);

        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(CellOf("1")->findChild<QPushButton*>("m_pBtnListLossReport")));
        // Reporting the loss empties the stored card number. The button returns to Freeze although
        // the card was frozen, and is off because no card is left.
        QCOMPARE(freeze->toolTip(), QString("Freeze"));
        QVERIFY(!freeze->isEnabled());
        m_users->GetPersonByID(code, stored);
        QCOMPARE(stored.strCardNumber, QString());
    }

    // A device that cannot take the change stops freezing, reporting a loss and deleting before
    // the stored person is touched; a person bound to no device needs no download.
    void refusedRightsDownloadKeepsPersonAndCard_data()
    {
        QTest::addColumn<qint64>("device");
        QTest::addColumn<bool>("refused");
        QTest::newRow("bound to a device not connected") << qint64(104) << true;
        QTest::newRow("bound to no device") << qint64(0) << false;
    }
    // Runs freezing, reporting a loss and deleting one after the other on the same person. When
    // refused, each must leave him as he was; otherwise each builds on the one before.
    void refusedRightsDownloadKeepsPersonAndCard()
    {
        QFETCH(qint64, device);
        QFETCH(bool, refused);
        const uint32_t code = AddStored("1", "Ann", "ABC1");
        QVERIFY(m_users->GetRightDataModule());
        // 0 stands for no binding, so that data row leaves the person without a device.
        if (device != 0) m_users->GetRightDataModule()->AddPersonAttendancePoint({code}, {device});
        Reload();
        auto* freeze = CellOf("1")->findChild<QPushButton*>("m_pBtnListFreeze");
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(freeze));
        _PERSON stored;
        m_users->GetPersonByID(code, stored);
        QCOMPARE(stored.uCardState & 1u, refused ? 0u : 1u);
        QCOMPARE(freeze->toolTip(), QString(refused ? "Freeze" : "Unfreeze"));
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        // The cell is looked up again for each action, so a row rebuilt by the one before does no
        // harm.
        QVERIFY(WindowDriver::Click(CellOf("1")->findChild<QPushButton*>("m_pBtnListLossReport")));
        m_users->GetPersonByID(code, stored);
        QCOMPARE(stored.strCardNumber, QString(refused ? "ABC1" : ""));
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(CellOf("1")->findChild<QPushButton*>("m_pBtnListDelete")));
        // A code other than 0 means he is still stored, which must be so exactly when the device
        // refused.
        QCOMPARE(m_users->GetPersonCode("1") != 0, refused);
        // Three actions, one notice each: 3 when refused, none when no device is involved.
        QCOMPARE(PluginHarness::Notifications().count("Down device data failure"), refused ? 3 : 0);
    }

    // A card that cannot be frozen (the person is gone) leaves the button as it was.
    void failedFreezeKeepsButton()
    {
        const uint32_t code = AddStored("1", "Ann", "ABC1");
        Reload();
        // Deleted after the Reload and without another one, so the page still shows his row and
        // its button.
        m_users->DeletePersonInfoInDB({code});
        auto* freeze = CellOf("1")->findChild<QPushButton*>("m_pBtnListFreeze");
        PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(freeze));
        QCOMPARE(freeze->toolTip(), QString("Freeze"));
        QVERIFY(PluginHarness::Notifications().contains("Failed to freeze the card."));
    }

    // Start equal to end already counts as wrong. The field reacts as soon as the value changes,
    // without Ok: it gives the notice and puts the start back to its default, today at midnight.
    void validityStartNotBeforeEndIsRefused()
    {
        WithDialog(m_page->findChild<QPushButton*>("m_btnManaualSendCard"), [&](ATTUserDlg* dialog) {
            auto* start = dialog->findChild<QDateTimeEdit*>("dateTimeStartTm");
            auto* end = dialog->findChild<QDateTimeEdit*>("dateTimeEndTm");
            start->setDateTime(end->dateTime());
            QCOMPARE(start->dateTime(), QDateTime(kwl::Clock::Today(), QTime(0, 0)));
        });
        QVERIFY(PluginHarness::Notifications().contains("Over time is larger than startting time."));
    }

    // Runs the mass edit dialog on the checked rows; steps get the dialog, which is closed after.
    void WithMassEdit(const std::function<void(RUZAR::KWCustomDialog*)>& steps, bool* stillOpen = nullptr)
    {
        // Works like WithDialog: queued first, run in the modal loop, then the state is read and
        // the dialog hidden so that the click can return.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = m_page->findChild<RUZAR::KWCustomDialog*>("ATTMassEditDialog");
            if (dialog && dialog->isVisible()) steps(dialog);
            if (stillOpen) *stillOpen = dialog && dialog->isVisible();
            if (dialog && dialog->isVisible()) dialog->hide();
        });
        QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>("m_btnEdit")));
    }
    // Opens the dialog's department tree with a press on its box and clicks the department.
    static void ChooseDepartment(RUZAR::KWCustomDialog* dialog, uint32_t id)
    {
        // The page has a tree of the same name, so the search starts at the dialog.
        auto* tree = dialog->findChild<QTreeView*>("treeDepartment");
        QVERIFY(DepartmentPicker::PressField(dialog->findChild<QComboBox*>("cboPersonDep"), "cboPersonDep"));
        QVERIFY(DepartmentPicker::ClickDepartment(tree, id));
    }

    // Sales holds Ann and Bob and has East below it; Other stands beside Sales. With Sales
    // current, Ann's move to East keeps her listed, while Bob's move to Other takes him off the
    // list.
    void massEditMovesCheckedPersons()
    {
        const uint32_t sales = m_users->AddDepartment(1, "Sales");
        const uint32_t east = m_users->AddDepartment(sales, "East");
        const uint32_t other = m_users->AddDepartment(1, "Other");
        const uint32_t ann = AddStored("1", "Ann", QString(), sales);
        const uint32_t bob = AddStored("2", "Bob", QString(), sales);
        // The new departments must be in the page's tree before one of them can be clicked.
        QCoreApplication::processEvents();
        Reload();
        QVERIFY(DepartmentPicker::ClickDepartment(
            m_page->findChild<QWidget*>("m_pAcsDepTreeWidget")->findChild<QTreeView*>("treeDepartment"),
            sales));
        QCOMPARE(ShownNumbers(), (QStringList{"1", "2"}));
        // With no row checked there is just a notice and no dialog, so a plain click is enough
        // here.
        QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>("m_btnEdit")));
        QVERIFY(PluginHarness::Notifications().contains("Select a person first."));

        Model()->SetChecked(0, true);
        WithMassEdit([&](RUZAR::KWCustomDialog* dialog) {
            ChooseDepartment(dialog, east);
            QCOMPARE(dialog->findChild<QComboBox*>("cboPersonDep")->currentText(), QString("East"));
            QVERIFY(WindowDriver::Click(dialog->GetButton(RUZAR::KWCustomDialog::Ok)));
        });
        QCOMPARE(ShownNumbers(), (QStringList{"1", "2"}));  // below the current department: kept
        QCOMPARE(Model()->item(0, CorvModel::UserModel::ColumnDepartment)->text(), QString("East"));
        _PERSON stored;
        m_users->GetPersonByID(ann, stored);
        QCOMPARE(stored.uDepartmentID, east);

        // Ann is unchecked, so the second move concerns Bob alone.
        Model()->SetChecked(0, false);
        Model()->SetChecked(1, true);
        WithMassEdit([&](RUZAR::KWCustomDialog* dialog) {
            ChooseDepartment(dialog, other);
            QVERIFY(WindowDriver::Click(dialog->GetButton(RUZAR::KWCustomDialog::Ok)));
        });
        QCOMPARE(ShownNumbers(), QStringList{"1"});  // elsewhere: the row goes
        m_users->GetPersonByID(bob, stored);
        QCOMPARE(stored.uDepartmentID, other);
    }

    // First start and end are the same moment, which is refused and leaves the dialog open. Then
    // the end is moved 30 days on, from 1 May to 31 May 2030, and both times must be stored as
    // given, 8:00 included.
    void massEditValidityRangeIsChecked()
    {
        const uint32_t ann = AddStored("1", "Ann");
        Reload();
        Model()->SetChecked(0, true);
        bool open = false;
        const QDateTime day(QDate(2030, 5, 1), QTime(8, 0));
        WithMassEdit(
            [&](RUZAR::KWCustomDialog* dialog) {
                dialog->findChild<QCheckBox*>("chkInvalidTm")->setChecked(true);
                dialog->findChild<QDateTimeEdit*>("dtTimeStartTm")->setDateTime(day);
                dialog->findChild<QDateTimeEdit*>("dtTimeEndTm")->setDateTime(day);
                QVERIFY(WindowDriver::Click(dialog->GetButton(RUZAR::KWCustomDialog::Ok)));
            },
            &open);
        QVERIFY(open);
        QVERIFY(PluginHarness::Notifications().contains("Over time is larger than startting time."));

        // Checked again, so the second run does not depend on what the refused one did to the
        // check.
        Model()->SetChecked(0, true);
        WithMassEdit([&](RUZAR::KWCustomDialog* dialog) {
            dialog->findChild<QCheckBox*>("chkInvalidTm")->setChecked(true);
            dialog->findChild<QDateTimeEdit*>("dtTimeStartTm")->setDateTime(day);
            dialog->findChild<QDateTimeEdit*>("dtTimeEndTm")->setDateTime(day.addDays(30));
            QVERIFY(WindowDriver::Click(dialog->GetButton(RUZAR::KWCustomDialog::Ok)));
        });
        _PERSON stored;
        m_users->GetPersonByID(ann, stored);
        QCOMPARE(stored.dtValidStart, day);
        QCOMPARE(stored.dtValidEnd, day.addDays(30));
    }

    // A department the host no longer has: reported, the person and the row stay as they were.
    void refusedMassEditLeavesPersonUnchanged()
    {
        const uint32_t gone = m_users->AddDepartment(1, "Gone");
        const uint32_t ann = AddStored("1", "Ann");
        QCoreApplication::processEvents();
        Reload();
        Model()->SetChecked(0, true);
        WithMassEdit([&](RUZAR::KWCustomDialog* dialog) {
            ChooseDepartment(dialog, gone);
            // Deleted after it was chosen and before Ok. Any earlier, and it could not be picked
            // in the tree.
            m_users->DeleteDepartment(gone);
            QVERIFY(WindowDriver::Click(dialog->GetButton(RUZAR::KWCustomDialog::Ok)));
        });
        QVERIFY(PluginHarness::Notifications().contains("Failed to save the person."));
        _PERSON stored;
        m_users->GetPersonByID(ann, stored);
        QCOMPARE(stored.uDepartmentID, 1u);
        // He was not moved, so his row must still be listed.
        QCOMPARE(ShownNumbers(), QStringList{"1"});
    }

    // Checks the defaults of a new person, stores changed values, and opens him again to see them
    // loaded back from the store.
    void detailedInfoStartsWithDefaultsAndSurvivesReopening()
    {
        WithDialog(m_page->findChild<QPushButton*>("m_btnManaualSendCard"), [&](ATTUserDlg* dialog) {
            QCOMPARE(dialog->findChild<QDateEdit*>("dateEditBirthdayEn")->date(), QDate(1985, 3, 15));
            QCOMPARE(dialog->findChild<QComboBox*>("cboCetificatetypeEn")->currentText(),
                     QString("Identity Card"));
            QVERIFY(dialog->findChild<QRadioButton*>("radioBtnRaleEn")->isChecked());
            // isVisibleTo asks whether the widget would show together with the dialog, so it tests
            // this widget's own hiding and not the state of the window.
            QVERIFY(!dialog->findChild<QWidget*>("widget")->isVisibleTo(dialog));  // English host
            Fill(dialog, "9", "Ida");
            dialog->findChild<QRadioButton*>("radioBtnFemaleEn")->setChecked(true);
            dialog->findChild<QLineEdit*>("lineEditPhoneEn")->setText("+49-1");
            dialog->findChild<QComboBox*>("cboTitleEn")->setCurrentIndex(4);
            Press(dialog, ATTUserDlg::Ok);
        });
        const uint32_t code = m_users->GetPersonCode("9");
        _PERSON stored;
        m_users->GetPersonByID(code, stored);
        // The female button is stored as 1, and the title as the index chosen in the box.
        QCOMPARE(stored.iSex, 1);
        QCOMPARE(stored.strPhone, QString("+49-1"));
        QCOMPARE(stored.iPersonTitle, 4);
        WithDialog(CellOf("9")->findChild<QPushButton*>("m_pBtnListEdit"), [&](ATTUserDlg* dialog) {
            QVERIFY(dialog->findChild<QRadioButton*>("radioBtnFemaleEn")->isChecked());
            QCOMPARE(dialog->findChild<QLineEdit*>("lineEditPhoneEn")->text(), QString("+49-1"));
        });
    }

    void detailedEntryNotBeforeLeavingIsRefused()
    {
        bool open = false;
        WithDialog(
            m_page->findChild<QPushButton*>("m_btnManaualSendCard"),
            [&](ATTUserDlg* dialog) {
                Fill(dialog, "9", "Ida");
                auto* entry = dialog->findChild<QDateTimeEdit*>("dateEditInEn");
                auto* leaving = dialog->findChild<QDateTimeEdit*>("dateEditOutEn");
                {
                    // With signals on, the field could react to the change at once, as the
                    // validity start does. Blocking them lets the wrong range stand until Ok, so
                    // the check made on saving is the one tested. The inner braces end the
                    // blocking before the click.
                    const QSignalBlocker block(entry);
                    entry->setDateTime(leaving->dateTime());
                }
                Press(dialog, ATTUserDlg::Ok);
            },
            &open);
        QVERIFY(open);
        QVERIFY(PluginHarness::Notifications().contains("Over time is larger than startting time."));
        // The number and name were valid, so the refused dates alone kept the person from being
        // stored.
        QCOMPARE(m_users->GetAllPersonCount(), 0);
    }
};

// Makes the application object and runs the slots in the order they are declared. The moc file is
// included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPersonsPage)
#include "tst_PersonsPage.moc"
