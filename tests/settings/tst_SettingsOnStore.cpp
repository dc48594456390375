// The settings pages of the real plug-in on the host's store, driven by object name: what is
// stored, what survives a restart, and what the operator is told.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <set>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/GetConfigPath.h"
#include "FixedClock.h"
#include "HoverToolTip.h"
#include "Lumenkit/CIniFile.h"
#include "PaintedTexts.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "Toleron/QSystem.h"
#include "WindowDriver.h"

namespace {
constexpr int kHolidayPage = 6;
constexpr int kConfigurationPage = 7;
constexpr int kOk = 0x400;
constexpr int kYes = 0x4000;
// Item role that holds the id of a tree node; NodeWithId compares against it.
constexpr int kNodeIdRole = 1057;

// Runs action on the next modal dialog once it is shown.
void OnNextDialog(std::function<void(QWidget*)> action)
{
    // Call this before the click that opens the dialog: a modal dialog holds up the click until it
    // closes. The zero timer then fires inside the dialog's own event loop, and the check retries
    // until the dialog is active. The action is copied into the timer, so it may outlive the
    // caller's variable.
    QTimer::singleShot(0, [action]() {
        QTRY_VERIFY(QApplication::activeModalWidget());
        action(QApplication::activeModalWidget());
    });
}

// Searches depth first, a node before its children, starting at the top level when parent is null.
// A node counts only if its id matches and its role 1058 is not zero; one that matches by id alone
// is passed over, but its children are still searched. The result is null when nothing fits.
QStandardItem* NodeWithId(QStandardItemModel* model, qint64 id, QStandardItem* parent = nullptr)
{
    const int rows = parent ? parent->rowCount() : model->rowCount();
    for (int row = 0; row < rows; ++row) {
        QStandardItem* item = parent ? parent->child(row) : model->item(row);
        if (item->data(kNodeIdRole).toLongLong() == id && item->data(1058).toInt() != 0) return item;
        if (QStandardItem* found = NodeWithId(model, id, item)) return found;
    }
    return nullptr;
}

// Gives the stored points as pairs of device id and channel, such as {102, 1}. A set makes
// comparisons independent of the order in which the store lists them, and its size counts distinct
// pairs.
std::set<std::pair<int64_t, int32_t>> StoredPoints(CorvLogic::IAccessControl* access)
{
    std::vector<AttendancePointInfo> points;
    access->QueryAttendancePoint(points);
    std::set<std::pair<int64_t, int32_t>> out;
    for (const AttendancePointInfo& p : points) out.insert({p.deviceId, p.channel});
    return out;
}

// The plug-in takes its host objects once per process, so every case boots it in a process of its
// own: the test runs itself with the case's name and the data folder to use.
const char* const kChildVariable = "HORALUX_SETTINGS_CASE_DIR";

// Only the presence of the variable matters here. RunCase sets it for the child, and that is how a
// case knows which of its two halves to run.
bool InChild()
{
    return qEnvironmentVariableIsSet(kChildVariable);
}

QString ChildDataDir()
{
    return qEnvironmentVariable(kChildVariable);
}

const char* const kPhaseVariable = "HORALUX_SETTINGS_CASE_PHASE";

// RunIsolated numbers the boots from 1; an unset variable reads as 0.
int Phase()
{
    return qEnvironmentVariableIntValue(kPhaseVariable);
}

// True only when the child ended by itself within a minute, with exit code 0 and no skipped case.
// The output is filled in either way, so that the caller can show why a case failed.
bool RunCase(const char* function, const QString& dataDir, int phase, QString* output)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), dataDir);
    environment.insert(QString::fromLatin1(kPhaseVariable), QString::number(phase));
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Both channels are merged, so one read gets the test log together with the warnings.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Qt Test takes the function name as an argument and runs just that case, with initTestCase
    // and init around it.
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
    const bool finished = child.waitForFinished(60000);
    // A child that hangs is killed here, and what it wrote until then is still read below.
    if (!finished) child.kill();
    *output = QString::fromUtf8(child.readAll());
    if (!finished) return false;
    // A skipped case also ends with exit code 0, so the text is searched as well.
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && !output->contains("SKIP");
}

// A click on the check box of the node's row, where the view draws it.
void ClickCheckBox(QTreeView* view, const QModelIndex& index)
{
    // Scrolling comes first, because visualRect depends on the scroll position and the click must
    // land inside the viewport.
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    // The style places the check box by what the row contains. Without the indicator and text set
    // here, its rectangle might not match the one the view draws.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = index.data().toString();
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the view
    // itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

// Reads the display texts of the top-level rows from top to bottom; child rows are not visited.
QStringList Column(QAbstractItemView* view, int column)
{
    QStringList out;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        out << view->model()->index(row, column).data().toString();
    return out;
}
}  // namespace

// Each case has two halves. In the test's own process it only calls RunIsolated and returns; in
// the child InChild is true, and the rest of the body boots the harness and does the checks. A
// case that needs a restart runs once per phase and branches on Phase(). A new case must start
// with the same InChild line, or it would boot the plug-in in the parent process.
class TestSettingsOnStore : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    // A missing widget gives null and a warning with its name. The warning lands in the child's
    // output, which RunIsolated prints when the case fails.
    template <typename T>
    static T* Get(PluginHarness& h, const char* name)
    {
        T* widget = h.Find<T>(QString::fromLatin1(name));
        if (!widget) qWarning("missing %s", name);
        return widget;
    }
    static void Click(PluginHarness& h, const char* name)
    {
        // A failed check here marks the case as failed, but returns from this helper only and not
        // from the case.
        QVERIFY(WindowDriver::Click(Get<QAbstractButton>(h, name)));
    }
    // Tabs and pages share child names ("BtnOK", "btnApply"): look inside the one meant.
    template <typename T>
    static T* In(PluginHarness& h, const char* owner, const char* name)
    {
        QWidget* parent = Get<QWidget>(h, owner);
        T* widget = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        if (!widget) qWarning("missing %s in %s", name, owner);
        return widget;
    }
    static void ClickIn(PluginHarness& h, const char* owner, const char* name)
    {
        QVERIFY(WindowDriver::Click(In<QAbstractButton>(h, owner, name)));
    }

    // In the test's own process: runs the case in a child, once per boot (phases 1, 2, ...).
    static void RunIsolated(const char* function, int boots = 1)
    {
        // One folder serves all boots of a case, so phase 2 finds what phase 1 stored. It is
        // removed when this function returns, and a failed phase ends the loop before the next one
        // starts.
        QTemporaryDir data;
        for (int phase = 1; phase <= boots; ++phase) {
            QString output;
            QVERIFY2(RunCase(function, data.path(), phase, &output), qPrintable(output));
        }
    }
    // Useful only in a child, where the variable names the data folder. With demo set, the harness
    // has the devices that the terminal cases look up by id.
    static PluginHarness::Options CaseOptions(bool demo)
    {
        PluginHarness::Options options;
        options.dataDir = ChildDataDir();
        options.demo = demo;
        return options;
    }

private slots:
    void initTestCase()
    {
        PluginHarness::ClearMessages();
        // A box that nobody scripted fails the case at once instead of waiting for a click.
        RUZAR::KWMessageBox::SetScriptHandler([](const QString&, const QString& text, int) {
            qWarning("unscripted message box: %s", qPrintable(text));
            return 0;
        });
    }
    // Qt Test calls this before each case, so the messages a case reads are its own.
    void init() { PluginHarness::ClearMessages(); }

    void roundingRuleSurvivesARestart()
    {
        // __func__ is the name of this slot, which the child gets as its argument. Phase 1 stores
        // the rule, and phase 2 reads it back in a new process.
        if (!InChild()) return RunIsolated(__func__, 2);
        PluginHarness h(CaseOptions(false));
        QVERIFY2(h.Boot(), qPrintable(h.Error()));
        // Nothing is clicked in this phase: both the loaded configuration and the radio button
        // must show the stored rule after the boot alone.
        if (Phase() == 2) {
            QCOMPARE(Toleron::QSystem::GetInstance()->GetATTConfig().RoundRule, 1);
            QVERIFY(In<QAbstractButton>(h, "AttStatisticalRule", "m_rbRoundUp")->isChecked());
            return;
        }
        h.ShowPage(kConfigurationPage);
        Click(h, "btnStaticRule");
        ClickIn(h, "AttStatisticalRule", "m_rbRoundUp");
        // Leaving the tab with an unsaved choice must bring the notice. The choice is then applied
        // without clicking the radio button again, so the page has to keep it while another tab is
        // open.
        Click(h, "btnLeaveType");
        QVERIFY(PluginHarness::Notifications().contains("Statistical Rule data has not been saved."));
        Click(h, "btnStaticRule");
        ClickIn(h, "AttStatisticalRule", "btnApply");
        QCOMPARE(PluginHarness::Notifications().last(), QStringLiteral("Modify Success!"));
        QCOMPARE(Toleron::QSystem::GetInstance()->GetATTConfig().RoundRule, 1);
    }

    void terminalsStorePointsUpToTheLimitAndSurviveARestart()
    {
        if (!InChild()) return RunIsolated(__func__, 2);
        const QList<qint64> nodes = {101, 10201, 10202, 10203};  // the terminal, two readers, a door
        PluginHarness h(CaseOptions(true));
        QVERIFY2(h.Boot(), qPrintable(h.Error()));
        h.ShowPage(kConfigurationPage);
        auto* model =
            qobject_cast<QStandardItemModel*>(In<QTreeView>(h, "AttTerminal", "treeDevices")->model());
        QVERIFY(model);
        QVERIFY(!NodeWithId(model, 104)->isCheckable());  // offline: locked
        // Turns the ticked boxes into the same pairs that StoredPoints gives, so that the tree and
        // the store can be compared directly.
        auto shownChecked = [&]() {
            std::set<std::pair<int64_t, int32_t>> out;
            // Runs parallel to nodes and must keep its order: node 101 is point {101, 0}, node
            // 10201 is {102, 1}, 10202 is {102, 2} and 10203 is {102, 3}.
            const std::pair<int64_t, int32_t> points[] = {{101, 0}, {102, 1}, {102, 2}, {102, 3}};
            for (int i = 0; i < nodes.size(); ++i)
                if (NodeWithId(model, nodes.at(i))->checkState() == Qt::Checked) out.insert(points[i]);
            return out;
        };
        if (Phase() == 2) {
            std::set<std::pair<int64_t, int32_t>> stored;
            // Leaves out the filler points that phase 1 added from device id 5000 up, since they
            // match none of the nodes compared here.
            for (const auto& point : StoredPoints(h.Access()))
                if (point.first < 5000) stored.insert(point);
            QVERIFY(shownChecked() == stored);
            // The 254 fillers and the two points ticked in phase 1 make 256.
            QCOMPARE(StoredPoints(h.Access()).size(), size_t(256));
            return;
        }
        // Start from no points on these nodes.
        for (qint64 id : nodes) NodeWithId(model, id)->setCheckState(Qt::Unchecked);
        ClickIn(h, "AttTerminal", "BtnOK");
        QVERIFY(shownChecked().empty());
        // Points outside the four nodes are deleted straight from the store, so that the counting
        // below starts at zero. StoredPoints returns its own set, so the deletions do not disturb
        // the loop.
        for (const auto& point : StoredPoints(h.Access()))
            h.Access()->DeleteAttendancePoint(point.first, point.second);

        NodeWithId(model, 10201)->setCheckState(Qt::Checked);
        // The pane with the save button shows while a change is pending and hides again once it is
        // saved.
        QVERIFY(!In<QWidget>(h, "AttTerminal", "wgtOpearte")->isHidden());
        ClickIn(h, "AttTerminal", "BtnOK");
        QCOMPARE(PluginHarness::Notifications().last(), QStringLiteral("Modify Success!"));
        QVERIFY(In<QWidget>(h, "AttTerminal", "wgtOpearte")->isHidden());
        QCOMPARE(StoredPoints(h.Access()), (std::set<std::pair<int64_t, int32_t>>{{102, 1}}));

        // One place left: of three new points only the first is stored, the others are unticked.
        for (int i = 0; i < 254; ++i) {
            // Device ids 5000 to 5253. With {102, 1} already stored this makes 255 points, one
            // below the limit of 256.
            AttendancePointInfo point;
            point.deviceId = 5000 + i;
            point.flag = 1;
            QCOMPARE(h.Access()->AddAttendancePoint(point), 0);
        }
        // Cleared so that the comparison below sees the whole list of notices from this one save,
        // in order.
        PluginHarness::ClearMessages();
        // The order of ticking is not what decides: the save is expected to keep {101, 0} as point
        // 256 and to refuse {102, 2} and {102, 3}. The two refusals bring one notice about the
        // limit, not two, and the save still reports success.
        for (qint64 id : {101, 10202, 10203}) NodeWithId(model, id)->setCheckState(Qt::Checked);
        ClickIn(h, "AttTerminal", "BtnOK");
        QCOMPARE(PluginHarness::Notifications(),
                 (QStringList{"The max num of attendance device is 256!", "Modify Success!"}));
        QCOMPARE(StoredPoints(h.Access()).size(), size_t(256));
        QCOMPARE(shownChecked(), (std::set<std::pair<int64_t, int32_t>>{{101, 0}, {102, 1}}));
    }

    // The offline gate shows its stored state greyed, ignores a click on its box and says why
    // when the mouse rests on it; an online terminal takes the click and reads in the text colour.
    void offlineTerminalIsShownDisabledWithItsReason()
    {
        if (!InChild()) return RunIsolated(__func__);
        PluginHarness h(CaseOptions(true));
        QVERIFY2(h.Boot(), qPrintable(h.Error()));
        h.ShowPage(kConfigurationPage);
        auto* view = In<QTreeView>(h, "AttTerminal", "treeDevices");
        auto* model = qobject_cast<QStandardItemModel*>(view->model());
        QVERIFY(model);
        // Finds the colour in which the view really painted the item's text. An invalid colour
        // means that the text was not painted at all.
        const auto textColour = [view](const QStandardItem* item) {
            for (const PaintedText& painted : PaintedTexts(view->viewport()))
                if (painted.text == item->text()) return painted.color;
            return QColor();
        };
        const QColor online = textColour(NodeWithId(model, 101));
        // Without this check an unpainted online row would differ from any painted one, and the
        // next comparison would pass without proving anything.
        QVERIFY(online.isValid());
        QVERIFY2(textColour(NodeWithId(model, 104)) != online, "the offline gate is not greyed");
        // An empty tip means that no tooltip may appear over the row.
        const struct {
            qint64 node;
            bool takesClicks;
            QString tip;
        } cases[] = {
            {104, false,
             QStringLiteral(
                 "The device is offline: its attendance points can be changed while it is online.")},
            {101, true, QString()},
        };
        for (const auto& c : cases) {
            QStandardItem* item = NodeWithId(model, c.node);
            QVERIFY(item);
            const QModelIndex index = item->index();
            QCOMPARE(bool(index.flags() & Qt::ItemIsEnabled), c.takesClicks);  // greyed when not
            // The state is compared with the one before the click, so the case does not depend on
            // whether the demo data has the box ticked: 101 must flip and 104 must stay.
            const Qt::CheckState before = item->checkState();
            ClickCheckBox(view, index);
            QCOMPARE(item->checkState() != before, c.takesClicks);
            QCOMPARE(HoverToolTipAt(view, view->visualRect(index).center()), c.tip);
        }
    }

    void leaveTypesAreNamedAndChecked()
    {
        if (!InChild()) return RunIsolated(__func__);
        PluginHarness h(CaseOptions(false));
        QVERIFY2(h.Boot(), qPrintable(h.Error()));
        h.ShowPage(kConfigurationPage);
        Click(h, "btnLeaveType");
        auto* view = Get<QAbstractItemView>(h, "tvDetailLeaveType");
        QCOMPARE(Column(view, 1),
                 (QStringList{"Annual Leave", "Leave Of Absence", "Sick Leave", "Maternity Leave",
                              "Paternity Leave", "Parental Leave", "Home Leave", "Funeral Leave"}));
        QVERIFY(!view->model()->index(0, 0).flags().testFlag(Qt::ItemIsUserCheckable));

        // Emits the view's signal to open the editor, then only fills in the text. The editor
        // stays open, and the name is taken over by the click on BtnOK that follows.
        auto rename = [&](int row, const QString& name) {
            emit view->doubleClicked(view->model()->index(row, 1));
            auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->model()->index(row, 1)));
            QVERIFY(editor);
            editor->setText(name);
        };
        ClickIn(h, "AttLeaveType", "btnAdd");
        // Eight types were listed, so the new one is the ninth and has row index 8 in the renames
        // below.
        QCOMPARE(view->model()->rowCount(), 9);
        // The reply is queued before the click, because the box is shown and answered while the
        // click is still running.
        PluginHarness::AnswerNext(kOk);
        ClickIn(h, "AttLeaveType", "BtnOK");
        QCOMPARE(PluginHarness::ShownMessages().last(), QStringLiteral("Type name can't be null."));
        // Row 2 already has this name. The duplicate must bring both a notification and a message
        // box, and the row stays so that it can be renamed again.
        rename(8, QStringLiteral("Sick Leave"));
        PluginHarness::AnswerNext(kOk);
        ClickIn(h, "AttLeaveType", "BtnOK");  // ends the open edit first
        QVERIFY(PluginHarness::Notifications().contains("Type name repetition!"));
        QCOMPARE(PluginHarness::ShownMessages().last(), QStringLiteral("Sick Leave already exit!"));
        rename(8, QStringLiteral("Study"));
        ClickIn(h, "AttLeaveType", "BtnOK");
        QCOMPARE(PluginHarness::Notifications().last(), QStringLiteral("Modify Success!"));
        std::map<int, std::string> stored;
        h.Access()->QueryLeaveType(1, stored);
        // The map is ordered by its key, so the last entry has the highest number, which is where
        // the new type is expected.
        QCOMPARE(QString::fromStdString(stored.rbegin()->second), QStringLiteral("Study"));

        // An unnamed addition removed by a listing leaves nothing pending behind it.
        ClickIn(h, "AttLeaveType", "btnAdd");
        auto* categories = Get<QAbstractItemView>(h, "tvLeaveType");
        PluginHarness::AnswerNext(kOk);
        // Shows the second category, which lists one type, while the new row still has no name.
        // Going back to the first must list nine rows again: the eight from the start and Study,
        // without the unnamed one.
        emit categories->pressed(categories->model()->index(1, 0));
        QCOMPARE(Column(view, 1), QStringList{"Evection"});
        emit categories->pressed(categories->model()->index(0, 0));
        QCOMPARE(view->model()->rowCount(), 9);
        rename(8, QStringLiteral("Study leave"));
        // The boxes answered earlier would otherwise still be in the list that must be empty after
        // this save.
        PluginHarness::ClearMessages();
        ClickIn(h, "AttLeaveType", "BtnOK");
        QCOMPARE(PluginHarness::ShownMessages(), QStringList());
        QCOMPARE(PluginHarness::Notifications().last(), QStringLiteral("Modify Success!"));
    }

    void reportItemsAreRenamedAndGetSymbols()
    {
        if (!InChild()) return RunIsolated(__func__);
        PluginHarness h(CaseOptions(false));
        QVERIFY2(h.Boot(), qPrintable(h.Error()));
        h.ShowPage(kConfigurationPage);
        Click(h, "btnStaticItem");
        auto* view = Get<QAbstractItemView>(h, "tvItems");
        QCOMPARE(Column(view, 0),
                 (QStringList{"Require Work", "Round Work", "Actual Work", "LeaveTrip", "Late-In",
                              "Early-Out", "Absence", "OverLevel1", "OverLevel2", "OverLevel3"}));
        // Set up before the click on the edit button below, which does not return until this
        // action has pressed btnOk in the dialog.
        OnNextDialog([](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("EdtEditedName"))->setText(QStringLiteral("Tardy"));
            QVERIFY(WindowDriver::Click(dialog->findChild<QAbstractButton*>(QStringLiteral("btnOk"))));
        });
        // Row 4 is Late-In. Its edit button is not a model item but a child of the widget placed
        // in column 1.
        QVERIFY(WindowDriver::Click(
            view->indexWidget(view->model()->index(4, 1))->findChild<QAbstractButton*>("BtnEdit")));
        QCOMPARE(view->model()->index(4, 0).data().toString(), QStringLiteral("Tardy"));
        Lumenkit::CIniFile file(
            CorvModel::GetConfigPath::instance()->GetAbsolutePath("AttendanceEventName.ini"));
        // The key is the row index, 4. Reading the file itself proves that the new name was
        // written to disk and not only shown in the table.
        QCOMPARE(file.ReadValue("ReportEventName", "4").toString(), QStringLiteral("Tardy"));

        // The click signal picks the row first, so that the typed symbol belongs to it when btnOK
        // saves.
        auto setSymbol = [&](int row, const QString& typed) {
            emit view->clicked(view->model()->index(row, 0));
            Get<QLineEdit>(h, "edtSymbol")->setText(typed);
            ClickIn(h, "AttStatisticsItems", "btnOK");
        };
        // The spaces and the comma are dropped on the way to the store: " L, " is read back as
        // "L".
        setSymbol(0, QStringLiteral(" L, "));
        QCOMPARE(PluginHarness::Notifications().last(), QStringLiteral("Modify Success!"));
        std::string number, symbol;
        h.Access()->GetReportSymbol(0, number, symbol);
        QCOMPARE(QString::fromStdString(symbol), QStringLiteral("L"));
        // Item 0 already holds L, so the same symbol for item 1 is refused.
        setSymbol(1, QStringLiteral("L"));
        QCOMPARE(PluginHarness::Notifications().last(), QStringLiteral("Symbol already exists"));
    }

    void holidaysAreAddedCheckedAndDeleted()
    {
        if (!InChild()) return RunIsolated(__func__);
        PluginHarness h(CaseOptions(false));
        QVERIFY2(h.Boot(), qPrintable(h.Error()));
        h.ShowPage(kHolidayPage);
        auto* stack = In<QStackedWidget>(h, "pAttendanceSetHoliday", "wgtMainStack");
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageEmpty"));
        ClickIn(h, "pAttendanceSetHoliday", "btnGotoAdd");
        auto* list = In<QAbstractItemView>(h, "pAttendanceSetHoliday", "tvHolidayList");
        // The list gets a row as soon as adding starts, although the store is still empty, as the
        // refused save below shows.
        QCOMPARE(Column(list, 2), QStringList{"1"});
        ClickIn(h, "pAttendanceSetHoliday", "btnSaveTime");  // no name: the pane refuses
        std::vector<HolidayInfo> stored;
        h.Access()->QueryHolidayInfo(stored);
        QVERIFY(stored.empty());

        In<QLineEdit>(h, "pAttendanceSetHoliday", "lineHolidayName")->setText(QStringLiteral("Mothers"));
        QVERIFY(WindowDriver::Click(In<QWidget>(h, "pAttendanceSetHoliday", "m_pBtnSelect")
                                        ->findChild<QAbstractButton*>("m_btnSecond")));
        // The boxes count from 0 and the stored text from 1: indexes 4, 1 and 0 become "5-2-1",
        // the second Sunday of May.
        In<QComboBox>(h, "pAttendanceSetHoliday", "cbMonth")->setCurrentIndex(4);
        In<QComboBox>(h, "pAttendanceSetHoliday", "cbWeek")->setCurrentIndex(1);
        In<QComboBox>(h, "pAttendanceSetHoliday", "cbWeekDay")->setCurrentIndex(0);
        ClickIn(h, "pAttendanceSetHoliday", "btnSaveTime");
        h.Access()->QueryHolidayInfo(stored);
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(QString::fromStdString(stored[0].dateSpec), QStringLiteral("5-2-1"));
        QVERIFY(In<QWidget>(h, "pAttendanceSetHoliday", "widgetOperator")->isHidden());

        // A fixed date on this year's second Sunday of May clashes.
        QDate secondSunday(kwl::Clock::Today().year(), 5, 1);
        while (secondSunday.dayOfWeek() != Qt::Sunday) secondSunday = secondSunday.addDays(1);
        // The loop stops at the first Sunday. If May 1 is a Wednesday, that is May 5, and seven
        // days more give May 12.
        secondSunday = secondSunday.addDays(7);
        ClickIn(h, "pAttendanceSetHoliday", "m_btnAdd");
        In<QLineEdit>(h, "pAttendanceSetHoliday", "lineHolidayName")->setText(QStringLiteral("Picnic"));
        QVERIFY(WindowDriver::Click(In<QWidget>(h, "pAttendanceSetHoliday", "m_pBtnSelect")
                                        ->findChild<QAbstractButton*>("m_btnThird")));
        In<QComboBox>(h, "pAttendanceSetHoliday", "cbYearMonth")->setCurrentIndex(4);
        // Day boxes count from 0 too, so May 12 is index 11. The clash is found only if a rule by
        // weekday and a fixed date are compared as real days of the year.
        In<QComboBox>(h, "pAttendanceSetHoliday", "cbDay")->setCurrentIndex(secondSunday.day() - 1);
        PluginHarness::AnswerNext(kYes);
        ClickIn(h, "pAttendanceSetHoliday", "btnSaveTime");
        QCOMPARE(PluginHarness::ShownMessages().last(), QStringLiteral("Holiday date can't be repeat!"));
        // A fixed date elsewhere is stored with its real first day.
        QVERIFY(WindowDriver::Click(In<QWidget>(h, "pAttendanceSetHoliday", "m_pBtnSelect")
                                        ->findChild<QAbstractButton*>("m_btnFirst")));
        // The name typed before the refusal is still in the field, and no date is chosen, so this
        // saves Picnic on the date the pane offers, which is today.
        ClickIn(h, "pAttendanceSetHoliday", "btnSaveTime");
        // Emptied in the call itself, so that the count of two comes from this query alone even if
        // the query appends.
        h.Access()->QueryHolidayInfo(stored = {});
        QCOMPARE(stored.size(), size_t(2));
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(stored[1].start).date(), kwl::Clock::Today());
        // Times are in milliseconds: a one-day holiday must last at least 23 hours, that is
        // 82800000.
        QCOMPARE(stored[1].end - stored[1].start >= 23 * 3600000LL, true);

        // No holiday has been chosen, so this delete button must answer with a message and delete
        // nothing.
        PluginHarness::AnswerNext(kYes);
        ClickIn(h, "pAttendanceSetHoliday", "m_btnDel");
        QCOMPARE(PluginHarness::ShownMessages().last(), QStringLiteral("Be true select one holiday"));
        PluginHarness::AnswerNext(kYes);
        // The delete button in column 3 belongs to its row and needs no choice first. It asks,
        // gets Yes, and leaves one of the two rows.
        QVERIFY(WindowDriver::Click(
            list->indexWidget(list->model()->index(0, 3))->findChild<QAbstractButton*>("BtnDelete")));
        QCOMPARE(PluginHarness::ShownMessages().last(),
                 QStringLiteral("Are you sure to delete this holiday?"));
        QCOMPARE(list->model()->rowCount(), 1);
    }
};

// The main function made here accepts function names as arguments, which RunCase depends on when
// it starts this program again.
QTEST_MAIN(TestSettingsOnStore)
#include "tst_SettingsOnStore.moc"
