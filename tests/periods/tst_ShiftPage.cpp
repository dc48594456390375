// The shift page on a real store: daily, weekly and monthly shifts, their checks and deletion.
#include <QHeaderView>
#include <QtTest>

#include "CutButtons.h"
#include "HoverToolTip.h"
#include "PageDriver.h"
#include "RUZAR/KWMessageBox.h"
#include "Toleron/UserExperienceCtrl.h"

using namespace PageDriver;

namespace {
constexpr int kOk = RUZAR::KWMessageBox::Ok;
constexpr int kYes = RUZAR::KWMessageBox::Yes;
// Data roles of a day cell: 763 gives the id of its period, 764 the period's name.
constexpr int kPeriodIdRole = 763;
constexpr int kPeriodNameRole = 764;

QWidget* Page(PluginHarness& h)
{
    return h.Page(kShiftPage);
}
QAbstractItemView* List(PluginHarness& h)
{
    return Child<QAbstractItemView>(Page(h), "tvClassList");
}

// Boots, defines the period "Day" and opens the shift page.
void Prepare(PluginHarness& h)
{
    // A failed check in a helper returns from that helper only; the test function that called it
    // runs on, already marked as failed.
    QVERIFY2(h.Boot(), qPrintable(h.Error()));
    // The period is added before the page opens, so a new shift can use it from the start. The
    // messages are cleared last, which lets the tests compare the whole list with their own texts.
    AddFixedPeriod(h, QStringLiteral("Day"));
    h.ShowPage(kShiftPage);
    PluginHarness::ClearMessages();
}

// Presses "Apply" on the picker's row of that period, as the mouse does.
void Apply(PluginHarness& h, const QString& period)
{
    // The table is looked up inside the picker, so another table of the same name elsewhere on the
    // page cannot be taken for it.
    auto* view = Child<QAbstractItemView>(Child(Page(h), "m_pPeriodList"), "m_pTableView");
    QVERIFY(view);
    const int row = RowOf(view, period);
    QVERIFY2(row >= 0, qPrintable(period));
    // "Apply" is clicked by position, not as a child widget. The rectangle is in viewport
    // coordinates, so the event goes to the viewport. With a style margin of 9, the click lands 13
    // pixels right of the cell's corner and 12 below it.
    const QRect cell = view->visualRect(view->model()->index(row, 3));
    const int margin = view->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(margin + 4, 12));
}

// The Select flag adds to the current selection instead of replacing it, so the columns pile up
// and cells selected earlier stay selected.
void SelectDays(QAbstractItemView* table, int row, const QList<int>& columns)
{
    for (int column : columns)
        table->selectionModel()->select(table->model()->index(row, column), QItemSelectionModel::Select);
}

// Add stores a record at once, before the name is typed; the stored name stays empty until a save
// succeeds.
void AddNamed(PluginHarness& h, const QString& name)
{
    Click(Page(h), "m_btnAdd");
    Type(Page(h), "lineClassName", name);
}

// The shown labels of the editor's info rows that are lower than their text, each with its height.
QStringList CutInfoLabels(PluginHarness& h)
{
    QCoreApplication::processEvents();  // the layout of a mode just chosen
    QStringList cut;
    for (QLabel* label : Child(Page(h), "wgtClassInfo")->findChildren<QLabel*>()) {
        // Hidden labels, such as those of a mode not chosen, are passed over. A label "Days" that
        // wants 16 pixels and gets 12 adds "Days 12 high", so a failed comparison with the empty
        // list names the culprit.
        if (label->isVisible() && label->height() < label->sizeHint().height())
            cut << QStringLiteral("%1 %2 high").arg(label->text()).arg(label->height());
    }
    return cut;
}
}  // namespace

class tst_ShiftPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        RUZAR::KWMessageBox::SetScriptHandler([](const QString&, const QString&, int) { return 0; });
    }
    // The operation log is static and would carry entries over from one test to the next.
    void init() { Toleron::UserExperienceCtrl::ClearOperateLog(); }

    void weeklyShiftWithRestDaysSurvivesARestart();
    void monthlyShiftOfTwoMonthsStoresSixtyTwoDays();
    void namesAndCountsAreCheckedBeforeStoring();
    void leavingWhileEditingWarns();
    void scheduledShiftIsNotDeleted();
    void editorInfoIsWholeInAShortWorkspace();
};

void tst_ShiftPage::weeklyShiftWithRestDaysSurvivesARestart()
{
    // Declared outside the block so that the directory outlives the first harness; the second one
    // boots on the same data.
    QTemporaryDir dir;
    PluginHarness::Options options;
    options.dataDir = dir.path();
    int64_t day = 0;
    {
        PluginHarness h(options);
        Prepare(h);
        QCOMPARE(Child<QStackedWidget>(Page(h), "wgtFrame")->currentIndex(), 1);
        Shot(h, QStringLiteral("shift-empty"));
        AddNamed(h, QStringLiteral("Office"));
        day = StoredPeriods(h).at(0).id;
        const ClassInfo added = StoredShifts(h).at(0);  // stored at once, nameless
        QVERIFY(added.name.empty());
        // The record that Add stores has the period on its first five days and 0 on the last two.
        QCOMPARE(added.periodIds, (std::vector<int64_t>{day, day, day, day, day, 0, 0}));
        QCOMPARE(Toleron::UserExperienceCtrl::OperateLog().last().code, 103);
        Click(Child(Page(h), "m_pBtnSelect"), "m_btnSecond");
        auto* week = Child<QAbstractItemView>(Page(h), "m_pFirstWeekTable");
        // Column c of row 1 becomes entry c of periodIds. Columns 1 to 5 get the period, so
        // entries 0 and 6 end as 0, although entry 0 held the period in the record that Add
        // stored.
        SelectDays(week, 1, {1, 2, 3, 4, 5});
        Apply(h, QStringLiteral("Day"));
        QCOMPARE(week->model()->index(1, 1).data(kPeriodNameRole).toString(), QStringLiteral("Day"));
        // Applying also drops the selection, so the next Apply does not touch these days again.
        QVERIFY(week->selectionModel()->selectedIndexes().isEmpty());
        Shot(h, QStringLiteral("shift-week"));
        // The picker is narrow: a cut period name shows whole as its tooltip, a short one has none.
        auto* picker = Child<QAbstractItemView>(Page(h), "m_pTableView");
        const int reset = RowOf(picker, QStringLiteral("Reset Period"));
        QVERIFY(reset >= 0);
        QCOMPARE(HoverToolTip(picker, reset, 1), QStringLiteral("Reset Period"));
        // The picker has two rows, "Day" and "Reset Period", so 1 - reset is the other one: row 0
        // if reset is 1, and row 1 if it is 0.
        QCOMPARE(HoverToolTip(picker, 1 - reset, 1), QString());
        // The answer is queued before the click because the box opens while the click is still
        // being handled. Ok accepts the unassigned days as rest and lets the save go on.
        PluginHarness::AnswerNext(kOk);
        Click(Page(h), "btnSave");
        QCOMPARE(PluginHarness::ShownMessages(),
                 QStringList{"There is some day no period, are you sure default to be rest?"});
        const int row = RowOf(List(h), QStringLiteral("Office"));
        QVERIFY(row >= 0);
        QCOMPARE(List(h)->model()->index(row, 2).data().toString(), QStringLiteral("Weekly Cycle"));
        // Once saved, the days left open show the picker's "Reset Period" entry instead of staying
        // blank.
        QCOMPARE(week->model()->index(1, 0).data(kPeriodNameRole).toString(), QStringLiteral("Reset Period"));
        QCOMPARE(week->model()->index(1, 6).data(kPeriodNameRole).toString(), QStringLiteral("Reset Period"));
        Shot(h, QStringLiteral("shift-week-saved"));
        // The first instance is shut down and destroyed before the second boots, so what is read
        // below comes from the data directory and not from memory.
        h.Shutdown();
    }
    PluginHarness h(options);
    QVERIFY(h.Boot());
    const auto shifts = StoredShifts(h);
    QCOMPARE(shifts.size(), size_t(1));
    QCOMPARE(QString::fromStdString(shifts[0].name), QStringLiteral("Office"));
    QCOMPARE(shifts[0].cycleMode, int(Weekly));
    QCOMPARE(shifts[0].cycleCount, 1);
    QCOMPARE(shifts[0].periodIds, (std::vector<int64_t>{0, day, day, day, day, day, 0}));
    h.ShowPage(kShiftPage);
    auto* week = Child<QAbstractItemView>(Page(h), "m_pFirstWeekTable");
    QCOMPARE(week->model()->index(1, 3).data(kPeriodIdRole).toString(), QString::number(day));
}

void tst_ShiftPage::monthlyShiftOfTwoMonthsStoresSixtyTwoDays()
{
    PluginHarness h;
    Prepare(h);
    AddNamed(h, QStringLiteral("Rota"));
    Click(Child(Page(h), "m_pBtnSelect"), "m_btnThird");
    // In the monthly mode this field counts months, not days.
    Type(Page(h), "lineDay", QStringLiteral("2"));
    auto* month = Child<QLabel>(Page(h), "m_labMonth");
    QCOMPARE(month->text(), QStringLiteral("1 Mon"));
    Click(Page(h), "m_btnNextMonth");
    QCOMPARE(month->text(), QStringLiteral("2 Mon"));
    SelectDays(Child<QAbstractItemView>(Page(h), "m_pMonthTable"), 1, {0});
    Apply(h, QStringLiteral("Day"));
    Shot(h, QStringLiteral("shift-month"));
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnSave");
    const ClassInfo rota = StoredShifts(h).at(0);
    QCOMPARE(QString::fromStdString(rota.name), QStringLiteral("Rota"));
    QCOMPARE(rota.cycleMode, int(Monthly));
    QCOMPARE(rota.cycleCount, 2);
    // Each month takes 31 entries whatever its real length, so two months make 2 * 31 = 62.
    QCOMPARE(rota.periodIds.size(), size_t(62));
    // Day d of month m is at (m - 1) * 31 + (d - 1); for day 1 of month 2 that is 31.
    QCOMPARE(rota.periodIds[31], StoredPeriods(h).at(0).id);  // day 1 of month 2
    QCOMPARE(rota.periodIds[0], int64_t(0));
}

void tst_ShiftPage::namesAndCountsAreCheckedBeforeStoring()
{
    PluginHarness h;
    Prepare(h);
    AddNamed(h, QStringLiteral("Office"));
    Shot(h, QStringLiteral("shift-day"));
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnSave");
    // A name longer than its column (20 characters at most) shows whole as the row's tooltip.
    AddNamed(h, QStringLiteral("Warehouse Night Crew"));
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnSave");
    const int longRow = RowOf(List(h), QStringLiteral("Warehouse Night Crew"));
    QVERIFY(longRow >= 0);
    QCOMPARE(HoverToolTip(List(h), longRow, 1), QStringLiteral("Warehouse Night Crew"));
    QCOMPARE(HoverToolTip(List(h), RowOf(List(h), QStringLiteral("Office")), 1), QString());
    // A used name.
    AddNamed(h, QStringLiteral("Office"));
    PluginHarness::ClearMessages();
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnSave");
    QCOMPARE(PluginHarness::ShownMessages().last(), QStringLiteral("Class name can not be repeat"));
    // The two saved shifts are at 0 and 1, so index 2 is the record of the add in progress. Its
    // empty name proves that the refused save did not reach the store.
    QVERIFY(StoredShifts(h).at(2).name.empty());
    // No name: only the tip at the field.
    Type(Page(h), "lineClassName", QString());
    // Clears the box of the repeated name, so the empty list below speaks for this save alone.
    PluginHarness::ClearMessages();
    Click(Page(h), "btnSave");
    QVERIFY(PluginHarness::ShownMessages().isEmpty());
    QVERIFY(StoredShifts(h).at(2).name.empty());
    // An emptied daily count stores no shift of zero days.
    Type(Page(h), "lineClassName", QStringLiteral("Late"));
    Type(Page(h), "lineDay", QString());
    Click(Page(h), "btnSave");
    QVERIFY(StoredShifts(h).at(2).name.empty());
    QVERIFY(Child<QWidget>(Page(h), "wgtBottom")->isVisible());  // still editing
    // Cancelling the add removes the nameless record.
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnCancel");
    // Three records were stored, counting the nameless one; the cancel leaves the two that were
    // saved.
    QCOMPARE(StoredShifts(h).size(), size_t(2));
}

void tst_ShiftPage::leavingWhileEditingWarns()
{
    PluginHarness h;
    Prepare(h);
    Click(Page(h), "m_btnAdd");
    // Switching pages during an add raises a notification, which is kept in a different list from
    // the message boxes.
    h.ShowPage(kPeriodPage);
    QCOMPARE(PluginHarness::Notifications(), QStringList{"Shift data has not been saved."});
}

void tst_ShiftPage::scheduledShiftIsNotDeleted()
{
    PluginHarness h;
    Prepare(h);
    AddNamed(h, QStringLiteral("Office"));
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnSave");
    DepartmentScheduleRecord schedule;
    schedule.departmentId = 1;
    schedule.shiftId = StoredShifts(h).at(0).id;
    schedule.begin = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    schedule.end = QDateTime(QDate(2026, 1, 31), QTime(0, 0)).toMSecsSinceEpoch();
    // The schedule goes straight into the store, without the schedule page; 0 is the answer for
    // success. It refers to the shift by id, which is what puts the shift in use.
    QCOMPARE(h.Access()->AddDepartmentSchedule(schedule), 0);
    auto* view = Child<QAbstractItemView>(Page(h), "tvClassList");
    QWidget* cell = view->indexWidget(view->model()->index(0, 3));
    QVERIFY(cell);
    // The question is confirmed, so the deletion is stopped by the schedule and not by a No.
    PluginHarness::AnswerNext(kYes);
    Click(cell, "BtnDelete");
    QCOMPARE(PluginHarness::Notifications(), QStringList{"Office The shift in use,cannot delete!"});
    QCOMPARE(StoredShifts(h).size(), size_t(1));
}

// The workspace as short as it goes (the host window's on a small screen, its menu bar above it):
// the info rows keep their whole height in every cyclic mode, while editing and while viewing.
void tst_ShiftPage::editorInfoIsWholeInAShortWorkspace()
{
    PluginHarness h;
    Prepare(h);
    h.Workspace()->resize(h.Workspace()->width(), 1);  // clamped to the workspace's minimum
    AddNamed(h, QStringLiteral("Rota"));
    // The three modes in turn: daily, weekly and monthly. The last one clicked stays chosen, so
    // the saved shift viewed below is a monthly one.
    const char* modes[] = {"m_btnFirst", "m_btnSecond", "m_btnThird"};
    for (const char* mode : modes) {
        Click(Child(Page(h), "m_pBtnSelect"), mode);
        QCOMPARE(CutInfoLabels(h), QStringList());
        QCOMPARE(CutButtons(Page(h)), QStringList());
    }
    Shot(h, QStringLiteral("shift-month-short"));
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnSave");
    QVERIFY(!Child<QWidget>(Page(h), "wgtBottom")->isVisible());  // viewing the saved shift
    QCOMPARE(CutInfoLabels(h), QStringList());
    Shot(h, QStringLiteral("shift-month-short-saved"));
}

QTEST_MAIN(tst_ShiftPage)
#include "tst_ShiftPage.moc"
