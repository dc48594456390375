// The department tree and the person model on the host's real store.
#include <QStandardItem>
#include <QtTest>

#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/DepTreeModel.h"
#include "CorvModel/DepTreeProxyModel.h"
#include "Lumenkit/VNAddGroup.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "UI/Model/CPersonManagerModel.h"
#include "UI/Widgets/DepTreeWidget.h"
#include "WindowDriver.h"

using namespace Horalux;

namespace {
// A right click on the item's row, then the menu's entry with that text.
bool ChooseInRowMenu(DepTreeWidget& tree, QStandardItem* item, const QString& entry)
{
    // The item belongs to the source model while the view shows the filter model, so its index has
    // to be mapped before the view can scroll to it or tell where it lies.
    QTreeView* view = tree.View();
    const QModelIndex index = tree.FilterModel()->mapFromSource(item->index());
    // visualRect gives viewport coordinates, so a row scrolled out of sight has to be brought into
    // view first or the click would miss it.
    view->scrollTo(index);
    // The answer is set up before the click, because the click is what brings the menu up.
    WindowDriver::AnswerMenu(entry);
    return WindowDriver::ClickAt(view->viewport(), QPoint(150, view->visualRect(index).center().y()),
                                 Qt::RightButton, "the department tree");
}
}  // namespace

// One booted harness and its store serve all the tests, which Qt Test runs in the order they are
// declared. The tree test deletes the department it adds but leaves Sales with Ann and Bob, and
// the person test counts on both of them.
class TestShellUiOnStore : public QObject {
    Q_OBJECT
private:
    PluginHarness m_harness;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    uint32_t m_sales = 0;

    // The code returned is read from the same vector after the call, so it is whatever the store
    // left in that element.
    uint32_t AddPerson(uint32_t department, const QString& number, const QString& name)
    {
        QVector<CorvModel::_PERSON> persons(1);
        persons[0].strPersonID = number;
        persons[0].strName = name;
        persons[0].uDepartmentID = department;
        m_users->AddPersonInfoToDB(persons, false);
        return persons[0].uPersonCode;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        m_users = m_harness.Users();
        QVERIFY(m_users);
        // Department 1 is the company at the top of the tree, and an id of 0 means that nothing
        // was added.
        m_sales = m_users->AddDepartment(1, "Sales");
        QVERIFY(m_sales != 0);
        AddPerson(m_sales, "S001", "Ann");
        AddPerson(m_sales, "S002", "Bob");
        QCoreApplication::processEvents();
    }

    void treeAddsRenamesAndDeletesThroughTheStore()
    {
        DepTreeWidget tree;
        tree.Init(m_users, DepTreeWidget::TreeWithCounts);
        tree.resize(300, 400);
        QVERIFY(WindowDriver::Show(&tree));
        CorvModel::DepTreeModel* model = tree.TreeModel();
        QStandardItem* sales = model->GetItem(m_sales);
        QVERIFY(sales);
        // The number in brackets counts the department's persons: Ann and Bob from initTestCase
        // make 2.
        QCOMPARE(sales->text(), QString("Sales(2)"));

        Lumenkit::VNAddGroup* dialog = tree.NameDialog();
        // This has to be waiting before the menu entry is chosen. The first function yields null
        // until the dialog is visible, and the second then types the name and presses OK.
        WindowDriver::WhenShown(
            [dialog]() -> QWidget* { return dialog->isVisible() ? dialog : nullptr; },
            [dialog](QWidget*) {
                if (WindowDriver::TypeText(WindowDriver::Child<QLineEdit>(dialog, "VNAddGroupEdit"), "East",
                                           "the name field"))
                    WindowDriver::ClickChild(dialog, "btnOk");
            },
            "the name dialog");
        QVERIFY(ChooseInRowMenu(tree, sales, "Add Department"));
        // The Sales item is looked up afresh at each try, with a guard for null, so the wait does
        // not depend on the earlier pointer if the tree replaces its items.
        QTRY_COMPARE(model->GetItem(m_sales) ? model->GetItem(m_sales)->rowCount() : 0, 1);
        QStandardItem* east = model->GetItem(m_sales)->child(0);
        QCOMPARE(east->text(), QString("East(0)"));
        // Role 1057 carries the department's id, which the store and the model are both asked for
        // below.
        const auto eastId = static_cast<uint32_t>(east->data(1057).toLongLong());

        QVERIFY(ChooseInRowMenu(tree, east, "Edit Name"));
        auto* editor = qobject_cast<QLineEdit*>(
            tree.View()->indexWidget(tree.FilterModel()->mapFromSource(east->index())));
        QVERIFY(WindowDriver::Reachable(editor, "the name editor"));
        QCOMPARE(editor->text(), QString("East"));
        // Selecting all first makes the typed name replace "East" instead of being added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "West");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the editor's text from its event loop
        CorvModel::_DepartmentnodeInfo record;
        QVERIFY(m_users->GetDepartmentByDepID(eastId, record));
        // The department lies two levels below the company, under Sales, so its own name is at
        // index 2.
        QCOMPARE(record.strLevelName[2], QString("West"));
        QCOMPARE(model->GetItem(eastId)->text(), QString("West(0)"));

        // The answer is queued before the call that may ask for it. Even with Yes, Sales has to
        // stay.
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
        tree.DeleteDepartment(model->GetItem(m_sales));
        QVERIFY(m_users->GetDepartmentByDepID(m_sales, record));  // persons belong to it
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
        // The renamed department has no persons, so it goes, and the store and the tree are
        // checked separately.
        tree.DeleteDepartment(model->GetItem(eastId));
        QVERIFY(!m_users->GetDepartmentByDepID(eastId, record));
        QVERIFY(model->GetItem(eastId) == nullptr);
    }

    // A department lists its own members; the company, the picker's first choice, lists every
    // person of all its departments.
    void personModelListsMembersWithTheirPath()
    {
        const uint32_t stores = m_users->AddDepartment(1, "Stores");
        AddPerson(stores, "T001", "Cid");
        CPersonManagerModel model;
        model.AttachDataManager(m_users);
        PersonQueryCondition condition;
        // A page of 100 holds everyone, so rowCount is the full number of matches.
        condition.pageSize = 100;
        condition.pageNumber = 1;
        model.SetQueryCondition(condition, true);
        model.SearchPersons(1, "");
        // Ann and Bob from initTestCase and Cid from here make 3; a person added by an earlier
        // test would change this count.
        QCOMPARE(model.rowCount(), 3);
        model.SearchPersons(1, "Cid");
        QCOMPARE(model.rowCount(), 1);
        // Column 3 shows the department's path and column 2 the person's name.
        QVERIFY(model.index(0, 3).data().toString().endsWith("\\Stores"));
        model.SearchPersons(m_sales, "");
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(model.index(0, 3).data().toString().endsWith("\\Sales"));
        model.SearchPersons(m_sales, "Bob");
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 2).data().toString(), QString("Bob"));
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

QTEST_MAIN(TestShellUiOnStore)
#include "tst_ShellUiOnStore.moc"
