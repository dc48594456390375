// The attendance-device rights dialog, opened from the person page of the running plug-in on the
// demo company: binding a person to a device, and what a click on him shows afterwards.
#include <QAbstractButton>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "CorvComponent/VaneTableView.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/TreeItemRole.h"
#include "CorvModel/UserModel.h"
#include "DepartmentPicker.h"
#include "HeaderClick.h"
#include "PluginHarness.h"
#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWTableView.h"
#include "WindowDriver.h"

namespace {
// These ids exist in the demo data alone, so the harness must be booted with the demo option.
constexpr int64_t kAttendanceDevice = 103;  // demo: type 16, online
constexpr int64_t kOfflineGate = 104;       // demo: type 5, offline
}  // namespace

// Boots the plug-in once on the demo data and runs every case inside the modal rights dialog
// through WithRightDialog. The dialog opens in view mode, and checking persons and devices needs
// the click on the edit button first. Ok binds the checked persons to the checked devices and
// Other unbinds them. Nothing is reset between cases: bindings stay stored, and the cases run in
// the order they are declared.
class TestPersonsRights : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PluginHarness> m_harness;
    QWidget* m_page = nullptr;

    // Opens the dialog from the page and runs steps inside its loop; closes it if still open.
    void WithRightDialog(const std::function<void(RUZAR::KWCustomDialog*)>& steps, bool* stillOpen = nullptr)
    {
        // Queued before the click below, which does not return while the dialog is open, so the
        // steps run in the dialog's own loop.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = m_page->findChild<RUZAR::KWCustomDialog*>("ATTRightManagerDialog");
            // A failure here or in the steps leaves that function alone; the case goes on but is
            // marked failed.
            QVERIFY(dialog && dialog->isVisible());
            steps(dialog);
            if (stillOpen) *stillOpen = dialog->isVisible();
            // Closes the dialog without pressing Ok, so a case that just looks around applies
            // nothing.
            if (dialog->isVisible()) dialog->reject();
        });
        QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>("btnRightSet")));
    }
    // The table shows a proxy, so the model with the persons and their checks is its source.
    static CorvModel::UserModel* Persons(QWidget* dialog)
    {
        auto* table = dialog->findChild<CorvComponent::VaneTableView*>("UserTablelist");
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(table->GetTableView()->model());
        return proxy ? qobject_cast<CorvModel::UserModel*>(proxy->sourceModel()) : nullptr;
    }
    static QTreeView* Devices(QWidget* dialog) { return dialog->findChild<QTreeView*>("tvDevice"); }
    // Finds a device by its id among the children of the tree's first top node. It searches the
    // model, so a device the view hides is found too. Null when the id is not there, and callers
    // use the result at once.
    static QStandardItem* DeviceItem(QWidget* dialog, int64_t id)
    {
        auto* model = qobject_cast<QStandardItemModel*>(Devices(dialog)->model());
        QStandardItem* group = model->item(0);
        for (int row = 0; row < group->rowCount(); ++row)
            if (group->child(row)->data(CorvModel::TreeNodeIdRole).toLongLong() == id)
                return group->child(row);
        return nullptr;
    }
    // The ids of the device nodes the tree shows.
    static QList<qlonglong> ShownDevices(QWidget* dialog)
    {
        // Which devices show is decided by rows hidden in the view, not by the model, so each row
        // is asked from the tree. The order is that of the tree.
        QTreeView* tree = Devices(dialog);
        auto* model = qobject_cast<QStandardItemModel*>(tree->model());
        QStandardItem* group = model->item(0);
        QList<qlonglong> shown;
        for (int row = 0; row < group->rowCount(); ++row)
            if (!tree->isRowHidden(row, group->index()))
                shown << group->child(row)->data(CorvModel::TreeNodeIdRole).toLongLong();
        return shown;
    }
    // The company, chosen in the dialog's department box.
    static void ChooseDepartment(QWidget* dialog)
    {
        // 1 is the id of the company at the top, so the persons of all its departments can be
        // listed.
        QVERIFY(DepartmentPicker::ChooseInBox(dialog, "cmbDeptSelect", 1));
    }

private slots:
    void initTestCase()
    {
        PluginHarness::Options options;
        options.demo = true;
        m_harness = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_page = m_harness->Page(9);
        QVERIFY(m_page);
        m_harness->ShowPage(9);
    }
    void cleanupTestCase() { m_harness->Shutdown(); }

    // Until a department is chosen the table is empty, and in view mode neither of the two action
    // buttons shows.
    void opensInViewModeWithoutPersons()
    {
        WithRightDialog([](RUZAR::KWCustomDialog* dialog) {
            QCOMPARE(Persons(dialog)->rowCount(), 0);
            QVERIFY(!dialog->GetButton(RUZAR::KWCustomDialog::Ok)->isVisible());
            QVERIFY(!dialog->GetButton(RUZAR::KWCustomDialog::Other)->isVisible());
            // Controllers are on the black list; the terminal, the attendance device and the gate show.
            QCOMPARE(ShownDevices(dialog), (QList<qlonglong>{101, 103, 104}));
            // Even a device that is online cannot be checked before edit mode is on.
            QVERIFY(!DeviceItem(dialog, kAttendanceDevice)->isCheckable());
        });
    }

    void bindsCheckedPersonToCheckedDevice()
    {
        uint32_t person = 0;
        // Starts as true, so finding it false shows that the steps ran and that Ok closed the
        // dialog.
        bool open = true;
        // There is no init that clears messages here, and the notices are compared as a complete
        // list below.
        PluginHarness::ClearMessages();
        WithRightDialog(
            [&](RUZAR::KWCustomDialog* dialog) {
                ChooseDepartment(dialog);
                CorvModel::UserModel* persons = Persons(dialog);
                QVERIFY(persons->rowCount() > 1);
                // Must come before any check is set, since devices are not checkable in view mode.
                QVERIFY(WindowDriver::Click(dialog->findChild<QAbstractButton*>("btnEditEnable")));
                QVERIFY(dialog->GetButton(RUZAR::KWCustomDialog::Ok)->isVisible());
                // Kept by id for the look into the store after the dialog has closed.
                person = persons->GetPersonID(0);
                persons->SetChecked(0, true);
                DeviceItem(dialog, kAttendanceDevice)->setCheckState(Qt::Checked);
                // The offline gate of another kind cannot be checked: it keeps its state.
                DeviceItem(dialog, kOfflineGate)->setCheckState(Qt::Checked);
                // setCheckState on an item does not look at its checkable flag, so the dialog
                // itself has to refuse the check or take it back.
                QCOMPARE(DeviceItem(dialog, kOfflineGate)->checkState(), Qt::Unchecked);
                QVERIFY(!DeviceItem(dialog, kOfflineGate)->isCheckable());
                QVERIFY(WindowDriver::Click(dialog->GetButton(RUZAR::KWCustomDialog::Ok)));
            },
            &open);
        QVERIFY(!open);
        QCOMPARE(PluginHarness::Notifications(), QStringList{"Successful"});
        std::vector<int64_t> bound;
        m_harness->Users()->GetAttendancePoint(person, bound);
        // Exactly one binding: the attempt on the gate must not have been stored.
        QCOMPARE(bound, std::vector<int64_t>{kAttendanceDevice});

        // Reopened: a click on him shows only that device; edit mode shows all again.
        WithRightDialog([&](RUZAR::KWCustomDialog* dialog) {
            ChooseDepartment(dialog);
            RUZAR::KWTableView* view =
                dialog->findChild<CorvComponent::VaneTableView*>("UserTablelist")->GetTableView();
            // Row 0 is the person just bound, so one device is left. Row 1 has no binding and the
            // tree is empty. Edit mode lifts the filter, and all 3 devices are back for choosing.
            QVERIFY(WindowDriver::ClickCell(view, view->model()->index(0, 2)));
            QCOMPARE(ShownDevices(dialog), QList<qlonglong>{kAttendanceDevice});
            QVERIFY(WindowDriver::ClickCell(view, view->model()->index(1, 2)));
            QCOMPARE(ShownDevices(dialog), QList<qlonglong>{});
            QVERIFY(WindowDriver::Click(dialog->findChild<QAbstractButton*>("btnEditEnable")));
            QCOMPARE(ShownDevices(dialog).size(), 3);
        });
    }

    // The table reuses the same rows for each page, so a check has to be remembered by person and
    // not by row.
    void checksSurvivePaging()
    {
        WithRightDialog([](RUZAR::KWCustomDialog* dialog) {
            ChooseDepartment(dialog);
            QVERIFY(WindowDriver::Click(dialog->findChild<QAbstractButton*>("btnEditEnable")));
            CorvModel::UserModel* persons = Persons(dialog);
            const uint32_t first = persons->GetPersonID(0);
            persons->SetChecked(0, true);
            QVERIFY(WindowDriver::ClickChild(dialog, "btnNextPage"));
            // Makes sure another page was really loaded; otherwise the next check would say
            // nothing about paging.
            QVERIFY(persons->GetPersonID(0) != first);
            QVERIFY(!persons->GetChecked(0));
            QVERIFY(WindowDriver::ClickChild(dialog, "btnPreviousPage"));
            QCOMPARE(persons->GetPersonID(0), first);
            QVERIFY(persons->GetChecked(0));
            // Guards against a return that checks the whole page instead of the one person.
            QVERIFY(!persons->GetChecked(1));
        });
    }

    // In edit mode the check column's header box checks and unchecks every person of the page; a
    // click on another header section sorts nothing.
    void headerBoxChecksThePage()
    {
        WithRightDialog([](RUZAR::KWCustomDialog* dialog) {
            ChooseDepartment(dialog);
            QVERIFY(WindowDriver::Click(dialog->findChild<QAbstractButton*>("btnEditEnable")));
            CorvModel::UserModel* persons = Persons(dialog);
            QHeaderView* header =
                dialog->findChild<CorvComponent::VaneTableView*>("UserTablelist")->GetTableView()->header();
            // Counts anew on each call, over the rows of the current page.
            const auto checkedRows = [persons] {
                int checked = 0;
                for (int row = 0; row < persons->rowCount(); ++row)
                    checked += persons->GetChecked(row) ? 1 : 0;
                return checked;
            };
            QVERIFY(persons->rowCount() > 1);
            const uint32_t first = persons->GetPersonID(0);
            ClickHeaderSection(header, 2);
            // The same person in row 0 shows that the click on section 2 did not reorder the rows.
            QCOMPARE(persons->GetPersonID(0), first);
            QCOMPARE(checkedRows(), 0);
            ClickHeaderSection(header, 0);
            // With 20 persons on the page, the count goes from 0 to 20 and, with the second click,
            // back to 0.
            QCOMPARE(checkedRows(), persons->rowCount());
            ClickHeaderSection(header, 0);
            QCOMPARE(checkedRows(), 0);
        });
    }

    // Picks row 0 of the company, as bindsCheckedPersonToCheckedDevice does, so in a full run the
    // binding stored there is the one taken away.
    void removeBindsUnbinds()
    {
        std::vector<int64_t> bound;
        uint32_t person = 0;
        WithRightDialog([&](RUZAR::KWCustomDialog* dialog) {
            ChooseDepartment(dialog);
            QVERIFY(WindowDriver::Click(dialog->findChild<QAbstractButton*>("btnEditEnable")));
            person = Persons(dialog)->GetPersonID(0);
            Persons(dialog)->SetChecked(0, true);
            DeviceItem(dialog, kAttendanceDevice)->setCheckState(Qt::Checked);
            QVERIFY(WindowDriver::Click(dialog->GetButton(RUZAR::KWCustomDialog::Other)));
        });
        // Read from the store after the dialog has closed, not from the tree.
        m_harness->Users()->GetAttendancePoint(person, bound);
        QVERIFY(bound.empty());
    }
};

QTEST_MAIN(TestPersonsRights)
#include "tst_PersonsRights.moc"
