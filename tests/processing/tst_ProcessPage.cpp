// The processing page on a real store, driven by object name with scripted answers.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimeEdit>
#include <QWheelEvent>
#include <QtTest>

#include "FixedClock.h"
#include "HeaderClick.h"
#include "HoverToolTip.h"
#include "PaintedTexts.h"
#include "ProcessPageFixture.h"
#include "RUZAR/KWCalendar.h"
#include "RUZAR/KWCalendarEx.h"
#include "RUZAR/KWDateTimeCalendar.h"
#include "RUZAR/KWMessageBox.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/Common/DepartmentPathText.h"
#include "UI/Dialogs/ProcessEntryStore.h"

using namespace Horalux;
using F = ProcessPageFixture;

namespace {

// The text cells of an exported book, by (row, column), read back through the spreadsheet reader.
QMap<QPair<int, int>, QString> ReadCells(const QString& fileName)
{
    // A book that can't be opened gives an empty map, the same result as a book without text. Rows
    // and columns count from 1, and an empty cell gets no key, so contains() tells whether a cell
    // holds text.
    QMap<QPair<int, int>, QString> cells;
    Toleron::CXlntExcelAPI book;
    if (!book.OpenExcel(fileName.toStdString(), false)) return cells;
    for (int row = 1; row <= book.GetRowCout(); ++row) {
        for (int column = 1; column <= book.GetColumnCout(); ++column) {
            std::string text;
            if (book.GetCellValue(row, column, text) && !text.empty())
                cells.insert({row, column}, QString::fromStdString(text));
        }
    }
    return cells;
}
// The two names tell WhenPanelOpen which panel to wait for; each test picks one of them together
// with the toolbar button that opens that panel.
const QString kCorrectionPanel = QStringLiteral("Exception Handling");
const QString kLeavePanel = QStringLiteral("LeaveTrip");

// Fills the correction form only; choosing the person and pressing OK stay with the caller.
// `subType` is an index into the type box, not a stored code.
void SetCorrection(QWidget* panel, const QDate& day, int subType, const QTime& time)
{
    // Looked up first because both forms have a child named m_pCalender, of different classes, so
    // the later searches stay within the right form.
    QWidget* form = panel->findChild<QWidget*>("m_pExcption");
    form->findChild<RUZAR::KWCalendar*>("m_pCalender")->SetDateTime(QDateTime(day, QTime(0, 0)));
    form->findChild<QComboBox*>("m_pAssignType")->setCurrentIndex(subType);
    form->findChild<QTimeEdit*>("m_pTime")->setTime(time);
}

// Fills the leave form with one continuous span, from `begin` on the first day to `end` on the
// last. The times aren't a daily range: splitting the span into working slots is left to the code
// under test.
void SetLeave(QWidget* panel, const QDate& first, const QTime& begin, const QDate& last, const QTime& end,
              const QString& remark = QString())
{
    QWidget* form = panel->findChild<QWidget*>("m_pLeaveTrip");
    // The calendar receives whole days at midnight; the hours come from the two time edits below.
    form->findChild<RUZAR::KWCalendarEx*>("m_pCalender")
        ->SetSelDate(QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(0, 0)));
    form->findChild<QTimeEdit*>("m_pBeginTime")->setTime(begin);
    form->findChild<QTimeEdit*>("m_pEndTime")->setTime(end);
    form->findChild<QTextEdit*>("m_pRemark")->setPlainText(remark);
}

// Builds an entry for the store directly, without the panel. Begin and end are the same instant,
// as a correction is a point in time; a test that needs a span or another category overwrites
// those fields afterwards.
ProcessItem Correction(uint32_t person, int64_t at, const QString& remark = QString())
{
    ProcessItem item;
    item.PersonId = person;
    // Taken from the program's clock rather than the system's, so the handling time agrees with
    // the fixed clock that the tests derive their days from.
    item.HandleTime = kwl::Clock::Now().toString("yyyy-MM-dd hh:mm:ss");
    item.BeginTime = item.EndTime = at;
    item.Remark = remark;
    return item;
}

// Makes a new store object on each call, over the fixture's own data access. Entries written
// through it are therefore in the same data that the page searches.
ProcessEntryStore Store(const F& f)
{
    return ProcessEntryStore(f.h.Access(), AttendanceCalculator::GetInstance());
}

// One notch of the wheel turned down over the middle of the widget; whether the widget took it.
bool TurnWheel(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    // The angle delta is negative for a turn towards the user, which moves a combo box to its next
    // item and a time edit one step down. The pixel delta stays null, as with an ordinary mouse
    // wheel.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so the accepted flag can be read at once and
    // the event may live on the stack.
    QCoreApplication::sendEvent(widget, &wheel);
    return wheel.isAccepted();
}

// What a combo box or a time edit shows.
QString ValueOf(QWidget* widget)
{
    // Any other kind of widget gives an empty string, so a before-and-after comparison would see
    // no change in it.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    if (auto* edit = qobject_cast<QTimeEdit*>(widget)) return edit->time().toString();
    return QString();
}

// Gives the widget the focus as a user does: a click; the list a click opens on a combo box is
// closed again with Escape. On a desktop the click also makes the window the active one, and the
// window gets the activation back when the list closes; the platform of the tests does neither.
void ClickForFocus(QWidget* widget)
{
    widget->window()->activateWindow();
    // A failing check here returns from this helper only; the calling lambda carries on, with the
    // failure already recorded by Qt Test.
    QVERIFY(WindowDriver::Click(widget));
    if (qobject_cast<QComboBox*>(widget)) {
        QTRY_VERIFY(QApplication::activePopupWidget());
        // The key goes to the popup, not to the combo box, because an open list takes the
        // keyboard. Escape closes it without choosing an item, so the box keeps its value.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        widget->window()->activateWindow();
    }
    QTRY_VERIFY(widget->hasFocus());
}

// The folder a save dialog opens in when no other was used before: the documents folder, or the
// home folder where there is none.
QString FirstSaveFolder()
{
    // writableLocation names a folder that need not exist, hence the isDir check before it is
    // used.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
}  // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test and each data row. The tests share one fixture and one store, so the order matters:
// some tests leave punches, a department, a person or a last used save folder behind for those
// that follow.
class TestProcessPage : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;
    // Owned by this class: made in initTestCase() and deleted in cleanupTestCase(), so it is valid
    // in every test between them.
    F* f = nullptr;
    // Must stay below m_clock: members are initialised in the order of declaration, and this one
    // already reads the clock.
    const QDate yesterday = kwl::Clock::Today().addDays(-1);

    // Opens the dialog of `mode`, fills its panel, presses OK and returns once the job has run.
    void Apply(int mode, std::function<void(QWidget*)> fill)
    {
        // Dropping old messages first keeps a later wait for "Apply Success!" from being met by
        // the message of an earlier Apply.
        PluginHarness::ClearMessages();
        // The handler has to be registered before the button is clicked, because that click
        // doesn't return until the panel has closed. `fill` is captured by value, so the handler
        // holds its own copy.
        f->WhenPanelOpen(mode == 0 ? kCorrectionPanel : kLeavePanel, [fill](QWidget* panel) {
            fill(panel);
            F::Click(panel, "m_pBtnOK");
        });
        F::Click(f->Table(), mode == 0 ? "m_pBtnExcp" : "m_pBtnLeaveTrip");
    }

private slots:
    // One workspace for the whole run (the plug-in is loaded once per process); every test starts
    // without entries, on days of its own where it adds punches.
    void initTestCase()
    {
        f = new F;
        // When this check fails, Qt Test skips the test functions, so none of them runs on a
        // workspace that didn't start.
        QVERIFY2(f->Boot(), qPrintable(f->h.Error()));
    }
    void cleanupTestCase()
    {
        // The harness is a member of the fixture, so it is shut down before the fixture is
        // deleted.
        f->h.Shutdown();
        delete f;
        f = nullptr;
    }
    void init()
    {
        // Deletes through the store, which also takes an entry's own marker punches away. Only Ann
        // and Bob are covered, and punches that a test added as device punches stay; a test that
        // makes another person has to tidy up itself.
        for (uint32_t person : {f->ann, f->bob})
            for (const ProcessRecord& r : f->Entries(person))
                Store(*f).DeleteEntry(r.personId, r.category, r.begin, r.end);
        QVERIFY(f->Entries(f->ann).empty() && f->Leaves(f->ann).empty());
        // Ticked again each time because a test may have unticked them; the search below then
        // brings the table in line with the emptied store.
        QVERIFY(F::TickPerson(f->OnPage("m_pAcsDepTreeWidget"), f->ann, true));
        QVERIFY(F::TickPerson(f->OnPage("m_pAcsDepTreeWidget"), f->bob, true));
        f->Search();
        // Cleared last, so that nothing reported during this preparation counts in a test.
        RUZAR::KWMessageBox::ClearShownTexts();
        PluginHarness::ClearMessages();
    }
    // An answer that a failed test left unused would otherwise be given to the first message box
    // of the next test.
    void cleanup() { RUZAR::KWMessageBox::ClearScriptedAnswers(); }

    void pageOpensOnEveryoneAndAMonth()
    {
        // Relies on the column constants running without a gap from ColName to ColRemark, which
        // makes eight headers.
        QStringList headers;
        for (int c = F::ColName; c <= F::ColRemark; ++c)
            headers << f->Model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Name", "Department", "Date", "Handling type", "Time", "Handling Time",
                                       "Handler", "Remark"}));
        QDateTime begin, end;
        // The range runs from 15 days back to 15 days ahead. The tests that read the table put
        // their entries within it, the earliest 14 days back; an entry outside the range would not
        // be found by the search.
        f->OnPage<RUZAR::KWDateTimeCalendar>("m_pCalendar")->DateTimeRange(begin, end);
        QCOMPARE(begin.date(), kwl::Clock::Today().addDays(-15));
        QCOMPARE(end.date(), kwl::Clock::Today().addDays(15));
        // Everyone is ticked by default: an entry of Bob's shows without touching the tree.
        QVERIFY(Store(*f).StoreEntry(Correction(f->bob, f->At(yesterday, 9))));
        f->Search();
        QCOMPARE(f->Column(F::ColName), QStringList{"Bob"});
        // Unticking everyone empties the table, the count and the pager.
        QVERIFY(F::TickPerson(f->OnPage("m_pAcsDepTreeWidget"), f->ann, false));
        QVERIFY(F::TickPerson(f->OnPage("m_pAcsDepTreeWidget"), f->bob, false));
        // The table follows the tree only on a search, so the ticks removed above have no effect
        // on the rows before this call.
        f->Search();
        QCOMPARE(f->Rows(), 0);
        QCOMPARE(f->Table()->findChild<QLabel*>("labPage")->text(), QStringLiteral("0 / 0"));
        // An empty pager offers no next page to press.
        QVERIFY(!f->Table()->findChild<QAbstractButton*>("btnNextPage")->isEnabled());
        QCOMPARE(f->Rows(), 0);
    }

    // Follows one correction from the panel to the table, the entry and the punch. It expects
    // exactly one punch for Ann, so it has to run before the tests that add device punches of
    // hers.
    void correctionIsStoredWithOnePunch()
    {
        Apply(0, [this](QWidget* panel) {
            QVERIFY(f->Choose(panel, "Ann"));
            SetCorrection(panel, yesterday, 0, QTime(8, 30));
        });
        // Polls until the message arrives; on a timeout the failure text lists the messages that
        // did come.
        QTRY_VERIFY2(PluginHarness::Notifications().contains("Apply Success!"),
                     qPrintable(PluginHarness::Notifications().join('|')));
        QCOMPARE(f->Column(F::ColType), QStringList{"Change Check(Sign in)"});
        // The type column is narrower than its text: the whole text is the cell's tooltip.
        QCOMPARE(HoverToolTip(f->View(), 0, F::ColType), QStringLiteral("Change Check(Sign in)"));
        // The handler's name fits its column, so there is nothing to add: a tooltip appears for a
        // cut text only.
        QCOMPARE(HoverToolTip(f->View(), 0, F::ColHandler), QString());
        QCOMPARE(f->Column(F::ColTime), QStringList{"08:30:00"});
        QCOMPARE(f->Column(F::ColHandler), QStringList{"tester"});
        const std::vector<ProcessRecord> entries = f->Entries(f->ann);
        QCOMPARE(int(entries.size()), 1);
        QCOMPARE(entries[0].periodId, f->period);
        // 08:30 begins the first working slot of the day, 08:30-12:00, and slots count from 0.
        QCOMPARE(entries[0].slotIndex, int64_t(0));
        const std::vector<PunchRecord> punches = f->Punches(f->ann);
        QCOMPARE(int(punches.size()), 1);
        QCOMPARE(punches[0].eventCode, 11u);
        QCOMPARE(punches[0].methodCode, 100u);
        QCOMPARE(punches[0].time, f->At(yesterday, 8, 30));
        // The department tree is disabled while a panel is open and must be usable again once it
        // has closed.
        QVERIFY(f->OnPage("wgtLeftDepTree")->isEnabled());
    }

    void personWithoutScheduleGetsNoEntry()
    {
        Apply(0, [this](QWidget* panel) {
            QVERIFY(f->Choose(panel, "Bob"));
            SetCorrection(panel, yesterday, 0, QTime(8, 30));
        });
        // The note names the day and the person, so the test also shows which of the chosen
        // persons was passed over.
        const QString note = yesterday.toString("yyyy-MM-dd") + " Person:Bob no work schedule";
        QTRY_VERIFY(PluginHarness::Notifications().contains(note));
        // Absence can't be polled for. The note has already arrived, and these 50 ms give a
        // wrongly sent success message time to show up before the checks below.
        QTest::qWait(50);
        QVERIFY(!PluginHarness::Notifications().contains("Apply Success!"));
        QVERIFY(f->Entries(f->bob).empty());
        QVERIFY(f->Punches(f->bob).empty());
    }

    // `mode` is 0 for the correction panel and 1 for the leave panel. The leave row uses 08:30 for
    // both ends, the limiting case: an empty span is refused, not only a reversed one.
    void refusedInputKeepsThePanelOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("message");
        QTest::newRow("nobody chosen") << 0 << false << "Please at least choose one person!";
        QTest::newRow("correction tomorrow")
            << 0 << true << "The process time must not exceed the current time!";
        QTest::newRow("leave ending at its begin")
            << 1 << true << "The start time must not early the end time!";
    }
    void refusedInputKeepsThePanelOpen()
    {
        QFETCH(int, mode);
        QFETCH(bool, choose);
        QFETCH(QString, message);
        // The handler only records what it sees, and the checks follow after the click. A failing
        // QVERIFY inside the handler would return before the panel is cancelled and leave the
        // click below waiting on an open panel.
        bool stillOpen = false;
        bool keptOnCancel = false;
        bool treeDisabled = false;
        PluginHarness::ClearMessages();
        f->WhenPanelOpen(mode == 0 ? kCorrectionPanel : kLeavePanel, [&](QWidget* panel) {
            if (choose) f->Choose(panel, "Ann");
            // The row with nobody chosen also gets tomorrow's date. Two things are wrong there,
            // and the expected message shows that the missing person is reported before the time.
            if (mode == 0) SetCorrection(panel, kwl::Clock::Today().addDays(1), 0, QTime(8, 30));
            if (mode == 1) SetLeave(panel, yesterday, QTime(8, 30), yesterday, QTime(8, 30));
            treeDisabled = !f->OnPage("wgtLeftDepTree")->isEnabled() &&
                           !f->Table()->findChild<QWidget*>("wgtToolBar")->isEnabled();
            F::Click(panel, "m_pBtnOK");
            // Visibility alone doesn't prove that the panel stays, since it can still be visible
            // while its closing animation runs; hence the second condition.
            stillOpen = panel->isVisible() && !static_cast<Lumenkit::CFloatDialog*>(panel)->IsAnimating();
            // The answer must be queued before the click, because the confirmation box takes it
            // while the click is being handled. Cancel here declines the question, so the panel
            // stays; the Ok below lets it close.
            RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Cancel);
            F::Click(panel, "m_pBtnCancel");
            keptOnCancel = panel->isVisible() && !static_cast<Lumenkit::CFloatDialog*>(panel)->IsAnimating();
            RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
            F::Click(panel, "m_pBtnCancel");
        });
        F::Click(f->Table(), mode == 0 ? "m_pBtnExcp" : "m_pBtnLeaveTrip");
        QVERIFY(stillOpen);
        QVERIFY(keptOnCancel);
        QVERIFY(treeDisabled);
        QVERIFY(PluginHarness::Notifications().contains(message));
        // One question for each of the two presses on the cancel button, the declined one and the
        // confirmed one.
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts().count("Are you sure to cancel?"), 2);
        QVERIFY(f->OnPage("wgtLeftDepTree")->isEnabled());
        QVERIFY(f->Table()->findChild<QWidget*>("wgtToolBar")->isEnabled());
        QVERIFY(f->Entries(f->ann).empty());
    }

    // Leaving the page with a filled panel open must drop the input silently: no entry, no success
    // message and no question whether to cancel.
    void hidingThePageClosesThePanelWithoutStoring()
    {
        RUZAR::KWMessageBox::ClearShownTexts();
        PluginHarness::ClearMessages();
        f->WhenPanelOpen(kCorrectionPanel, [this](QWidget* panel) {
            f->Choose(panel, "Ann");
            SetCorrection(panel, yesterday, 0, QTime(8, 30));
            // Switches to another page from inside the open panel; page 3, shown again further
            // down, is the processing page.
            f->h.ShowPage(4);
        });
        F::Click(f->Table(), "m_pBtnExcp");  // returns once the panel has closed
        // Gives a job that was started by mistake time to store its entry before the store is
        // read.
        QTest::qWait(50);
        QVERIFY(f->Entries(f->ann).empty());
        QVERIFY(!PluginHarness::Notifications().contains("Apply Success!"));
        QVERIFY(RUZAR::KWMessageBox::ShownTexts().isEmpty());
        f->h.ShowPage(3);
        QVERIFY(f->OnPage("wgtLeftDepTree")->isEnabled());
    }

    // The working day has the slots 08:30-12:00 and 13:00-17:30. A leave from 14:00 on the first
    // day to 10:00 on the third becomes four entries: the rest of the first afternoon, both slots
    // of the middle day, and the third morning up to 10:00.
    void leaveSplitsIntoSlotsAndReplacesTheSlot()
    {
        const QDate d1 = kwl::Clock::Today().addDays(-5), d3 = d1.addDays(2);
        Apply(1, [&](QWidget* panel) {
            f->Choose(panel, "Ann");
            SetLeave(panel, d1, QTime(14, 0), d3, QTime(10, 0));
        });
        QTRY_VERIFY(PluginHarness::Notifications().contains("Apply Success!"));
        QCOMPARE(f->Column(F::ColTime), (QStringList{"14:00:00-17:30:00", "08:30:00-12:00:00",
                                                     "13:00:00-17:30:00", "08:30:00-10:00:00"}));
        QCOMPARE(f->Column(F::ColType).count("DayOff(Annual Leave)"), 4);
        QCOMPARE(int(f->Leaves(f->ann).size()), 4);
        // Two marker punches for each of the four entries, one at its begin and one at its end.
        // The total holds only while no earlier test has left device punches of Ann's.
        QCOMPARE(int(f->Punches(f->ann).size()), 8);

        // A second leave over the morning of the middle day replaces that slot only.
        Apply(1, [&](QWidget* panel) {
            f->Choose(panel, "Ann");
            // 09:00-11:00 lies inside the stored 08:30-12:00 of that morning. The old entry is
            // replaced as a whole, not cut into pieces, so no rest from 08:30 to 09:00 or from
            // 11:00 to 12:00 remains.
            SetLeave(panel, d1.addDays(1), QTime(9, 0), d1.addDays(1), QTime(11, 0), "doctor");
        });
        // Waits for the new remark in the table, because the number of rows is four before and
        // after and would not show that the table has been refreshed.
        QTRY_COMPARE(f->Column(F::ColRemark).count("doctor"), 1);
        QCOMPARE(f->Column(F::ColTime), (QStringList{"14:00:00-17:30:00", "09:00:00-11:00:00",
                                                     "13:00:00-17:30:00", "08:30:00-10:00:00"}));
        QCOMPARE(int(f->Leaves(f->ann).size()), 4);
        // Still eight: the replaced entry's two markers went with it and the new entry brought two
        // of its own.
        QCOMPARE(int(f->Punches(f->ann).size()), 8);
    }

    // Goes through the three outcomes of the delete button in turn: nothing checked, question
    // declined, question confirmed.
    void deleteRemovesOnlyTheEntryAndItsMarkers()
    {
        const QDate day = kwl::Clock::Today().addDays(-14);
        Apply(1, [&](QWidget* panel) {
            f->Choose(panel, "Ann");
            SetLeave(panel, day, QTime(8, 30), day, QTime(12, 0));
        });
        QTRY_COMPARE(f->Rows(), 1);
        // A device punch at the leave's begin instant.
        std::vector<PunchRecord> device(1);
        // Same person and same instant as the leave's begin marker, so the device number is what
        // tells them apart afterwards. Deleting punches by person and time alone would take this
        // one too.
        device[0].personId = f->ann;
        device[0].time = f->At(day, 8, 30);
        device[0].deviceId = 5;
        f->h.Access()->AddPunchRecord(device);

        RUZAR::KWMessageBox::ClearShownTexts();
        // With no row checked the button only shows a notice, and this answer closes it.
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
        F::Click(f->Table(), "m_pBtnDelete");
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList{"Select a person to delete."});

        f->CheckRow(0);
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Cancel);
        F::Click(f->Table(), "m_pBtnDelete");
        QCOMPARE(f->Rows(), 1);

        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
        F::Click(f->Table(), "m_pBtnDelete");
        QVERIFY(RUZAR::KWMessageBox::ShownTexts().contains("Are you sure to delete selected data?"));
        QCOMPARE(f->Rows(), 0);
        QVERIFY(f->Entries(f->ann).empty());
        QVERIFY(f->Leaves(f->ann).empty());
        // Reads the punches of this one day, so punches that other tests left on other days don't
        // count.
        const std::vector<PunchRecord> left = f->DayPunches(f->ann, day);
        QCOMPARE(int(left.size()), 1);
        QCOMPARE(left[0].deviceId, int64_t(5));
    }

    // Stores the entry directly, with its begin at the 10:00 punch and its end at the 11:00 punch.
    // Unlike a leave's markers, these punches existed before the entry and must outlive it.
    void goOutEntryDeleteKeepsItsPunches()
    {
        // A go-out correction's times are punches of their own; deleting the entry keeps them.
        const QDate day = kwl::Clock::Today().addDays(-13);
        std::vector<PunchRecord> real(2);
        for (PunchRecord& p : real) p.personId = f->ann, p.deviceId = 5;
        real[0].time = f->At(day, 10), real[0].eventCode = GoOut;
        real[1].time = f->At(day, 11), real[1].eventCode = ComeBack;
        f->h.Access()->AddPunchRecord(real);
        ProcessItem item = Correction(f->ann, real[0].time);
        item.Category = CategoryGoOut;
        item.EndTime = real[1].time;
        QVERIFY(Store(*f).StoreEntry(item));
        f->Search();
        // The category alone doesn't give this entry a type text; with the item's other fields
        // left as Correction() made them, the column reads "Unknown".
        QCOMPARE(f->Column(F::ColType), QStringList{"Unknown"});
        f->CheckRow(0);
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
        F::Click(f->Table(), "m_pBtnDelete");
        QVERIFY(f->Entries(f->ann).empty());
        QCOMPARE(int(f->DayPunches(f->ann, day).size()), 2);
    }

    // Guards the limits of a replacement: an entry at 00:30 on the next day lies only 12.5 hours
    // after the leave's end at 12:00, yet belongs to another day and another period.
    void replacingADayLeavesTheNextDayAlone()
    {
        // An entry of the next day just after midnight survives a leave that replaces its own day.
        const QDate day = kwl::Clock::Today().addDays(-4);
        ProcessItem next = Correction(f->ann, f->At(day.addDays(1), 0, 30));
        // One above the leave's period number, so the two entries never share a period.
        next.PeriodId = uint32_t(f->period) + 1;
        QVERIFY(Store(*f).StoreEntry(next));
        // The copy takes over the person and the handling time; everything that places the leave
        // in its own day and slot is set below.
        ProcessItem leave = next;
        leave.Category = CategoryDayOff;
        leave.PeriodId = uint32_t(f->period);
        leave.SlotIndex = 0;
        leave.BeginTime = f->At(day, 8, 30);
        leave.EndTime = f->At(day, 12);
        // The length of 08:30-12:00 in hours.
        leave.Hours = 3.5;
        QVERIFY(Store(*f).StoreLeaveEntry(leave));
        // Both are present: the leave was stored and the entry after midnight was not replaced.
        QCOMPARE(int(f->Entries(f->ann).size()), 2);
    }

    // Both panels' person choosers open on the company, and list its persons of every
    // department without another choice.
    void choosersOpenOnTheWholeCompany_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("correction") << 0;
        QTest::newRow("leave") << 1;
    }
    void choosersOpenOnTheWholeCompany()
    {
        QFETCH(int, mode);
        QStringList listed;
        QString department;
        f->WhenPanelOpen(mode == 0 ? kCorrectionPanel : kLeavePanel, [&](QWidget* panel) {
            auto* view = panel->findChild<QTreeView*>("tbvUnChoose");
            // The candidates may arrive after the panel has opened, so up to a second is allowed.
            // A timeout only warns, so that the handler goes on to close the panel; the comparison
            // of names then fails the test.
            if (!QTest::qWaitFor([view] { return view->model()->rowCount() > 0; }, 1000))
                qWarning("no candidates");
            for (int r = 0; r < view->model()->rowCount(); ++r)
                listed << view->model()->index(r, 2).data().toString();
            department = panel->findChild<QWidget*>("cmbDeptSelect")->findChild<QComboBox*>()->currentText();
            RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
            F::Click(panel, "m_pBtnCancel");
        });
        F::Click(f->Table(), mode == 0 ? "m_pBtnExcp" : "m_pBtnLeaveTrip");
        CorvModel::_DepartmentnodeInfo company;
        // Department 1 is the company, the root that both choosers should start from.
        QVERIFY(f->h.Users()->GetDepartmentByDepID(1, company));
        QCOMPARE(department, f->h.Users()->ChangeDepStuToString(company));
        // Sorted because the test is about who is listed, not in which order. Exactly Ann and Bob
        // are expected, so this test must stay ahead of the one that adds Cid.
        listed.sort();
        QCOMPARE(listed, (QStringList{"Ann", "Bob"}));
    }

    // Rolling the wheel over the leave form changes none of its boxes; a box the user has clicked
    // into changes on the wheel.
    void wheelChangesOnlyTheFocusedBox()
    {
        // Faults are collected and checked after the panel has closed, so one bad box neither
        // hides the others nor leaves the panel open.
        QStringList faults;
        f->WhenPanelOpen(kLeavePanel, [&](QWidget* panel) {
            QWidget* form = panel->findChild<QWidget*>("m_pLeaveTrip");
            auto* remark = form->findChild<QTextEdit*>("m_pRemark");
            // The sub-type first: a new type brings other sub-types, of which there may be one only.
            for (const char* name : {"m_pLeaveKidType", "m_pLeaveType", "m_pBeginTime"}) {
                auto* box = form->findChild<QWidget*>(name);
                // Puts the focus into the remark field, so the box under test is certain not to
                // have it.
                ClickForFocus(remark);
                const QString before = ValueOf(box);
                // Both conditions count: a box that accepts the wheel without changing would still
                // keep it from the form around it.
                if (TurnWheel(box) || ValueOf(box) != before)
                    faults << QStringLiteral("%1 took the wheel without focus").arg(name);
                // Masks out the one bit by which WheelFocus exceeds StrongFocus: 0xf & ~0xb leaves
                // 0x4. The policy is read directly because Qt moves the focus only for a wheel
                // event from the window system, not for one sent by TurnWheel.
                if (box->focusPolicy() & Qt::WheelFocus & ~Qt::StrongFocus)
                    faults << QStringLiteral("%1 takes the focus from the wheel").arg(name);
                ClickForFocus(box);
                // The turn goes downwards, so a combo box must have a further item below its
                // current one for its value to change.
                if (!TurnWheel(box) || ValueOf(box) == before)
                    faults << QStringLiteral("%1 ignored the wheel with focus").arg(name);
            }
            RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
            F::Click(panel, "m_pBtnCancel");
        });
        F::Click(f->Table(), "m_pBtnLeaveTrip");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A department path wider than its column keeps the department's own name in view, cut at its
    // left; a resting mouse gets the whole path.
    void departmentColumnKeepsTheDepartmentsName()
    {
        const QString name = QStringLiteral("Key Accounts");
        // The department and Cid remain in the workspace for the rest of the run; only his entry
        // and his tick are removed at the end.
        const uint32_t accounts = f->h.Users()->AddDepartment(f->sales, name);
        const uint32_t cid = f->AddPerson(accounts, QStringLiteral("103"), QStringLiteral("Cid"));
        QVERIFY(Store(*f).StoreEntry(Correction(cid, f->At(yesterday, 9))));
        // Polled, since the tree may take a moment to show a person who has just been added.
        QTRY_VERIFY(F::TickPerson(f->OnPage("m_pAcsDepTreeWidget"), cid, true));
        f->Search();
        QCOMPARE(f->Column(F::ColName), QStringList{"Cid"});
        const QString path = DepartmentPathText(f->h.Users(), accounts);
        QCOMPARE(f->Column(F::ColDepartment), QStringList{path});
        const QRect cell = f->View()->visualRect(f->Proxy()->index(0, F::ColDepartment));
        // A precondition of the test: a path that fits would be painted whole, and the checks
        // below would say nothing about how it is cut.
        QVERIFY(f->View()->fontMetrics().horizontalAdvance(path) > cell.width());  // the path does not fit
        const QStringList shown = PaintedTextsIn(f->View()->viewport(), cell);
        QCOMPARE(shown.size(), 1);
        // 0x2026 is the ellipsis character. At the start of the painted text it shows that the
        // left side was cut, and the text must still end with the full name of the department.
        QVERIFY2(shown[0].startsWith(QChar(0x2026)) && shown[0].endsWith(name), qPrintable(shown[0]));
        QCOMPARE(HoverToolTip(f->View(), 0, F::ColDepartment), path);
        // init() deletes the entries of Ann and Bob only, so Cid's entry has to go here or it
        // would stay for the following tests.
        for (const ProcessRecord& r : f->Entries(cid))
            Store(*f).DeleteEntry(r.personId, r.category, r.begin, r.end);
        QVERIFY(F::TickPerson(f->OnPage("m_pAcsDepTreeWidget"), cid, false));
    }

    // The save dialog opens in the documents folder at first, then in the folder last saved to,
    // never in the program's own folder (the working directory). Runs before any other export.
    void exportProposesTheFolderLastUsed()
    {
        // An entry has to exist and be checked, because without a checked row the export button
        // shows a notice instead of the save dialog.
        QVERIFY(Store(*f).StoreEntry(Correction(f->ann, f->At(yesterday, 9))));
        f->Search();
        f->CheckRow(0);
        QTemporaryDir dir;
        QStringList opened;
        // Runs one export: records the folder in which the dialog opens, then saves into the
        // temporary folder or backs out. The handler is set up before the click, as the click is
        // held up while the dialog is open.
        const auto answer = [&](bool save) {
            WindowDriver::WhenShown(
                [] { return WindowDriver::ShownTopLevel<QFileDialog>(); },
                [&opened, &dir, save](QWidget* shown) {
                    auto* d = static_cast<QFileDialog*>(shown);
                    opened << d->directory().absolutePath();
                    if (!save) return d->reject();
                    d->setDirectory(dir.path());
                    // "buttonBox" is a child of Qt's own file dialog. A native dialog would not
                    // offer it, and the missing button would then be reported as a failed click.
                    auto* buttons = d->findChild<QDialogButtonBox*>("buttonBox");
                    QVERIFY(WindowDriver::Click(buttons ? buttons->button(QDialogButtonBox::Save) : nullptr,
                                                "the file dialog's Save button"));
                },
                "the save dialog");
            F::Click(f->Table(), "m_pBtnExport");
        };
        answer(true);
        // The second round only looks at the proposed folder and rejects the dialog, so nothing
        // more is written.
        answer(false);
        QCOMPARE(opened,
                 (QStringList{QDir(FirstSaveFolder()).absolutePath(), QDir(dir.path()).absolutePath()}));
        QVERIFY(!opened.contains(QDir::currentPath()));
    }

    // Stores corrections at 09:00, 10:00 and 11:00 and exports the first and the last, so a book
    // with every row, or with only the first ones, would be noticed.
    void exportWritesTheCheckedRows()
    {
        // The 09:00 entry gets a remark that looks like a formula. It must come back from the book
        // as the text "=1+1", not as a computed value.
        for (int hour : {9, 10, 11})
            QVERIFY(
                Store(*f).StoreEntry(Correction(f->ann, f->At(yesterday, hour), hour == 9 ? "=1+1" : "")));
        f->Search();
        QCOMPARE(f->Rows(), 3);
        RUZAR::KWMessageBox::ClearShownTexts();
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
        F::Click(f->Table(), "m_pBtnExport");
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList{"Please at least choose one person!"});

        // Rows count from 0 and are in order of time here, so these are the entries of 09:00 and
        // 11:00.
        f->CheckRow(0);
        f->CheckRow(2);
        QTemporaryDir dir;
        PluginHarness::ClearMessages();
        // The save dialog appends no extension here: saving under its default name writes "<name>.xlsx".
        WindowDriver::WhenShown(
            [] { return WindowDriver::ShownTopLevel<QFileDialog>(); },
            [&dir](QWidget* shown) {
                auto* d = static_cast<QFileDialog*>(shown);
                d->setDirectory(dir.path());
                auto* buttons = d->findChild<QDialogButtonBox*>("buttonBox");
                QVERIFY(WindowDriver::Click(buttons ? buttons->button(QDialogButtonBox::Save) : nullptr,
                                            "the file dialog's Save button"));
            },
            "the save dialog");
        F::Click(f->Table(), "m_pBtnExport");
        QVERIFY(PluginHarness::Notifications().contains("Export successfully!"));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(files[0].startsWith("Attendance Processing Report") && files[0].endsWith(".xlsx"));
        // Row 1 of the book holds the headers, and the entries start at row 2. The columns follow
        // the page: 1 is the name, 5 the time and 8 the remark.
        const auto cells = ReadCells(dir.filePath(files[0]));
        QCOMPARE(cells.value({1, 1}), QStringLiteral("Name"));
        QCOMPARE(cells.value({1, 8}), QStringLiteral("Remark"));
        QCOMPARE(cells.value({2, 1}), QStringLiteral("Ann"));
        QCOMPARE(cells.value({2, 5}), QStringLiteral("09:00:00"));
        QCOMPARE(cells.value({2, 8}), QStringLiteral("=1+1"));
        // The row after 09:00 is 11:00: the unchecked 10:00 entry is left out without a gap.
        QCOMPARE(cells.value({3, 5}), QStringLiteral("11:00:00"));
        // ReadCells leaves out empty cells, so a missing key in the name column means that no
        // third entry was written.
        QVERIFY(!cells.contains({4, 1}));
    }

    void sortingKeepsTheDateOrderAndNumbersRows()
    {
        // The second number is how many days back the entry lies. By date the order is Bob 11, Ann
        // 10, Bob 9, Ann 8, so the names alternate and sorting by name really has to move rows.
        const QList<QPair<uint32_t, int>> entries = {{f->bob, 9}, {f->ann, 10}, {f->bob, 11}, {f->ann, 8}};
        for (const auto& e : entries)
            QVERIFY(
                Store(*f).StoreEntry(Correction(e.first, f->At(kwl::Clock::Today().addDays(-e.second), 9))));
        f->Search();
        QHeaderView* header = f->View()->header();
        const auto clickHeader = [header](int column) { ClickHeaderSection(header, column); };
        clickHeader(F::ColName);
        const QStringList names = f->Column(F::ColName);
        // Either direction is accepted, because the test is about the order within a name, not
        // about which way the first click sorts.
        QVERIFY(names == (QStringList{"Ann", "Ann", "Bob", "Bob"}) ||
                names == (QStringList{"Bob", "Bob", "Ann", "Ann"}));
        const QStringList dates = f->Column(F::ColDate);
        // Within each name the earlier date comes first, whichever way the names run: Ann 10
        // before 8 days back, Bob 11 before 9. The dates are compared as text.
        QVERIFY(dates[0] < dates[1] && dates[2] < dates[3]);
        // The numbers belong to the position in the table, not to the entry, so they still read 1
        // to 4 after the rows have moved.
        QCOMPARE(f->Column(F::ColNumber), (QStringList{"1", "2", "3", "4"}));
        // A click on the remark header must change nothing: the rows stay sorted by name and the
        // sort arrow stays on that column.
        clickHeader(F::ColRemark);
        QCOMPARE(f->Column(F::ColName), names);
        QCOMPARE(header->sortIndicatorSection(), int(F::ColName));
    }
};

// Supplies main(), which creates the application object before the test object, so widgets can be
// made inside the tests.
QTEST_MAIN(TestProcessPage)
#include "tst_ProcessPage.moc"
