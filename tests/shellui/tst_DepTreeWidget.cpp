// The department tree widget on an in-memory store: labels, renaming, adding, deleting, checking.
#include <QSignalSpy>
#include <QStandardItem>
#include <QTimer>
#include <QtTest>

#include "CorvModel/DepTreeModel.h"
#include "CorvModel/DepTreeProxyModel.h"
#include "CorvModel/TreeItemRole.h"
#include "FakeUserDataManager.h"
#include "Lumenkit/VNAddGroup.h"
#include "ToolkitProbe.h"
#include "UI/Widgets/DepTreeWidget.h"
#include "UI/Widgets/TreeItemDelegate.h"
#include "WindowDriver.h"

using namespace Horalux;
using CorvModel::_DepartmentnodeInfo;

namespace {
// Opens the rows above the index, as a user unfolds the tree to reach it.
void Unfold(QTreeView* view, const QModelIndex& index)
{
    bool unfolded = false;
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) {
        if (view->isExpanded(up)) continue;
        view->expand(up);
        unfolded = true;
    }
    if (unfolded && view->isAnimated()) QTest::qWait(400);  // the rows slide open first
}

// Company(1) > Sales(2) > East(3); Company > Plant(4); two persons in Sales, one in East.
void Fill(FakeUserDataManager& store)
{
    store.AddTestDepartment(2, 1, "Sales");
    store.AddTestDepartment(3, 2, "East");
    store.AddTestDepartment(4, 1, "Plant");
    store.AddTestPerson(2, "001", "Ann");
    store.AddTestPerson(2, "002", "Bob");
    store.AddTestPerson(3, "003", "Cid");
}

QModelIndex ProxyOf(DepTreeWidget& tree, QStandardItem* item)
{
    return tree.FilterModel()->mapFromSource(item->index());
}

// Shows the tree as its own window, as a page shows it.
bool ShowTree(DepTreeWidget& tree)
{
    tree.resize(300, 400);
    return WindowDriver::Show(&tree);
}

// A click on the item's row at x of the tree widget, the pointer moved there first: the tree reads
// where the pointer rests to tell a click on the check box or the indentation from one on the row.
bool ClickRow(DepTreeWidget& tree, QStandardItem* item, int x, Qt::MouseButton button = Qt::LeftButton)
{
    QTreeView* view = tree.View();
    if (!WindowDriver::Reachable(view, "the department tree")) return false;
    const QModelIndex index = ProxyOf(tree, item);
    Unfold(view, index);
    view->scrollTo(index);
    const QRect row = view->visualRect(index);
    if (row.isEmpty())
        return WindowDriver::Fail(QStringLiteral("the row of %1 is not shown").arg(item->text()));
    const QPoint at(view->viewport()->mapFrom(&tree, QPoint(x, 0)).x(), row.center().y());
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), button, Qt::NoModifier, at);
    return true;
}

// A click on the check box the delegate draws in the item's row.
bool ClickCheckBox(DepTreeWidget& tree, QStandardItem* item)
{
    return WindowDriver::ClickCheckIndicator(tree.View(), ProxyOf(tree, item), "the department tree");
}

// A right click on the item's row, then the entry with that text in the menu it opens (an empty
// text closes the menu); entries receives what the menu offered.
bool ChooseInRowMenu(DepTreeWidget& tree, QStandardItem* item, const QString& entry,
                     QStringList* entries = nullptr)
{
    WindowDriver::AnswerMenu(entry, entries);
    return ClickRow(tree, item, 150, Qt::RightButton);
}

// A right click on the empty space below the rows, then the menu's "Add Department".
bool AddOnEmptySpace(DepTreeWidget& tree)
{
    QWidget* viewport = tree.View()->viewport();
    WindowDriver::AnswerMenu("Add Department");
    return WindowDriver::ClickAt(viewport, QPoint(150, viewport->height() - 10), Qt::RightButton,
                                 "the department tree");
}

// Answers the name dialog once it shows: types the name and presses OK. A refused name leaves the
// dialog open (refused tells it), and Cancel then closes it.
void AnswerNameDialog(DepTreeWidget& tree, const QString& name, bool* refused = nullptr)
{
    Lumenkit::VNAddGroup* dialog = tree.NameDialog();
    WindowDriver::WhenShown([dialog]() -> QWidget* { return dialog->isVisible() ? dialog : nullptr; },
                            [dialog, name, refused](QWidget*) {
                                auto* edit = WindowDriver::Child<QLineEdit>(dialog, "VNAddGroupEdit");
                                if (!WindowDriver::TypeText(edit, name, "the name field")) return;
                                WindowDriver::ClickChild(dialog, "btnOk");
                                if (refused) *refused = dialog->isVisible();
                                if (dialog->isVisible()) WindowDriver::ClickChild(dialog, "btnCancel");
                            },
                            "the name dialog");
}

// Opens the row's name editor, as the menu's Edit Name does, types the name and presses Enter.
bool Rename(DepTreeWidget& tree, QStandardItem* item, const QString& name)
{
    tree.EditName(item);
    auto* editor = qobject_cast<QLineEdit*>(tree.View()->indexWidget(ProxyOf(tree, item)));
    if (!WindowDriver::Reachable(editor, "the name editor")) return false;
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the editor's text from its event loop
    return true;
}
}  // namespace

class TestDepTreeWidget : public QObject {
    Q_OBJECT
private slots:
    void init() { ToolkitProbe::TakeNotifications(); }

    void countTreeFollowsPersonChanges()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        QSignalSpy sizes(&tree, &DepTreeWidget::SignalUpdatePersonSize);
        tree.Init(&store, DepTreeWidget::TreeWithCounts);
        QCOMPARE(sizes.last().at(0).toULongLong(), 3ULL);
        CorvModel::DepTreeModel* model = tree.TreeModel();
        QCOMPARE(model->GetItem(3)->text(), QString("East(1)"));
        QCOMPARE(model->GetItem(3)->data(CorvModel::TreeNodeTypeRole).toInt(), 3);

        store.AddTestPerson(3, "004", "Dee");
        tree.OnDepPersonChange(3);
        QCOMPARE(model->GetItem(3)->text(), QString("East(2)"));
        QCOMPARE(sizes.last().at(0).toULongLong(), 4ULL);
        const int signalsBefore = sizes.count();
        tree.OnDepPersonChange(3);  // unchanged count: nothing but the expansion
        QCOMPARE(sizes.count(), signalsBefore);
    }

    void fiveLevelsAtMostInAPlainTree()
    {
        FakeUserDataManager store;
        store.AddTestDepartment(2, 1, "L2");
        store.AddTestDepartment(3, 2, "L3");
        store.AddTestDepartment(4, 3, "L4");
        store.AddTestDepartment(5, 4, "L5");
        DepTreeWidget tree;
        tree.Init(&store, DepTreeWidget::PlainTree);
        QVERIFY(ShowTree(tree));
        QStandardItem* deepest = tree.TreeModel()->GetItem(5);
        QCOMPARE(deepest->data(CorvModel::TreeNodeTypeRole).toInt(), 0);  // no level in a plain tree
        QStringList entries;
        QVERIFY(ChooseInRowMenu(tree, deepest, QString(), &entries));
        QCOMPARE(entries, (QStringList{"Edit Name", "Del Department"}));
        tree.OnAddDepartment(deepest);
        QCOMPARE(ToolkitProbe::TakeNotifications(), QStringList{"There are most 5 levels."});
    }

    void refusedRenameKeepsTheOldName()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        tree.Init(&store, DepTreeWidget::TreeWithCounts);
        QVERIFY(ShowTree(tree));
        QSignalSpy updates(&tree, &DepTreeWidget::sgnUpdateDep);
        QStandardItem* plant = tree.TreeModel()->GetItem(4);
        tree.EditName(plant);
        QCOMPARE(plant->text(), QString("Plant"));
        store.refuseModify = true;
        QVERIFY(Rename(tree, plant, "Works"));
        QCOMPARE(plant->text(), QString("Plant(0)"));
        QCOMPARE(updates.count(), 0);

        store.refuseModify = false;
        QVERIFY(Rename(tree, plant, " Works "));
        QCOMPARE(plant->text(), QString("Works(0)"));
        QCOMPARE(updates.count(), 1);
        const auto after = updates.at(0).at(1).value<CorvModel::Department_NodeInfo_t>();
        QCOMPARE(after.strLevelName[1], QString("Works"));
    }

    void renameRefusals()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        tree.Init(&store, DepTreeWidget::TreeWithCounts);
        QVERIFY(ShowTree(tree));
        QSignalSpy clicks(&tree, &DepTreeWidget::sgnClickDepItem);
        QStandardItem* company = tree.TreeModel()->GetItem(1);
        QStandardItem* plant = tree.TreeModel()->GetItem(4);

        // Its own name in other letters: a first-level name that exists.
        QVERIFY(Rename(tree, company, "COMPANY"));
        QCOMPARE(ToolkitProbe::TakeNotifications(), QStringList{"The one level department already exists."});
        QCOMPARE(company->text(), QString("Company(0)"));
        // The click (or edit) after a refused rename is swallowed.
        QVERIFY(ClickRow(tree, plant, 150));
        QCOMPARE(clicks.count(), 0);
        QVERIFY(ClickRow(tree, plant, 150));
        QCOMPARE(clicks.count(), 1);
        // A sibling's name, ignoring case and the count suffix.
        QVERIFY(Rename(tree, plant, "SALES"));
        QCOMPARE(ToolkitProbe::TakeNotifications(), QStringList{"The department already exists."});
        QCOMPARE(plant->text(), QString("Plant(0)"));
        // A second commit of the refused text is swallowed; no editor opens for it, since the click
        // that would open one is swallowed first.
        tree.OnEditingFinished(ProxyOf(tree, plant), "Works", "Plant");
        QCOMPARE(plant->text(), QString("Plant(0)"));
        QVERIFY(Rename(tree, plant, "  "));
        QCOMPARE(ToolkitProbe::TakeNotifications(), QStringList{"Please input department."});
    }

    void addingChecksSiblingsAndShowsTheChildLater()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        tree.Init(&store, DepTreeWidget::TreeWithCounts);
        QVERIFY(ShowTree(tree));
        bool refused = false;
        AnswerNameDialog(tree, "sales", &refused);
        QVERIFY(ChooseInRowMenu(tree, tree.TreeModel()->GetItem(1), "Add Department"));
        QVERIFY(refused);
        QCOMPARE(ToolkitProbe::TakeNotifications(), QStringList{"The department already exists."});
        // Added on empty space (parent -1): the host files it under the company, beside Sales.
        // The refused name leaves the dialog open with its text.
        Lumenkit::VNAddGroup* dialog = tree.NameDialog();
        bool stillOpen = false;
        QTimer::singleShot(0, dialog, [&] {
            dialog->SetName("SALES");
            WindowDriver::ClickChild(dialog, QStringLiteral("btnOk"));
            stillOpen = dialog->isVisible();
            dialog->reject();
        });
        tree.AddTopLevelDepartment();
        QVERIFY(stillOpen);
        QCOMPARE(ToolkitProbe::TakeNotifications(), QStringList{"The department already exists."});
        AnswerNameDialog(tree, "Stores");
        QVERIFY(AddOnEmptySpace(tree));
        QVERIFY(ToolkitProbe::TakeNotifications().isEmpty());
        QTRY_VERIFY(tree.TreeModel()->GetItem(100) != nullptr);  // announced from the event loop
        QCOMPARE(tree.TreeModel()->GetItem(100)->text(), QString("Stores(0)"));
        QVERIFY(tree.View()->isExpanded(ProxyOf(tree, tree.TreeModel()->GetItem(1))));  // the new row shows

        // Beside Sales, opened by the user before: it stays open over the reload.
        tree.View()->expand(ProxyOf(tree, tree.TreeModel()->GetItem(2)));
        AnswerNameDialog(tree, "West");
        QVERIFY(AddOnEmptySpace(tree));
        QTRY_VERIFY(tree.TreeModel()->GetItem(101) != nullptr);
        QVERIFY(tree.View()->isExpanded(ProxyOf(tree, tree.TreeModel()->GetItem(2))));
    }

    void deletingNeedsYesAndNoPersons()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        tree.Init(&store, DepTreeWidget::PlainTree);
        QSignalSpy clicks(&tree, &DepTreeWidget::sgnClickDepItem);
        ToolkitProbe::AnswerMessageBoxes(0x10000);
        tree.DeleteDepartment(tree.TreeModel()->GetItem(4));
        QVERIFY(tree.TreeModel()->GetItem(4) != nullptr);
        ToolkitProbe::AnswerMessageBoxes(0x4000);
        tree.DeleteDepartment(tree.TreeModel()->GetItem(2));
        QCOMPARE(ToolkitProbe::TakeNotifications(),
                 QStringList{"Can't delete the department because there are persons."});
        QVERIFY(tree.TreeModel()->GetItem(2) != nullptr);
        tree.DeleteDepartment(tree.TreeModel()->GetItem(4));
        QVERIFY(tree.TreeModel()->GetItem(4) == nullptr);
        QCOMPARE(clicks.count(), 1);
        ToolkitProbe::AnswerMessageBoxes(0);
    }

    void uncheckingOnePersonMakesItsDepartmentPartial()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        tree.m_bEditing = false;
        tree.Init(&store, DepTreeWidget::PlainTree);
        tree.SetCheckable(true);
        tree.EnablePersonShow(true);
        tree.SetDefaultCheck(Qt::Checked);
        tree.OnDepPersonChange(0);  // as the processing page: a whole rebuild with persons
        QVERIFY(ShowTree(tree));
        CorvModel::DepTreeModel* model = tree.TreeModel();
        QStandardItem* sales = model->GetItem(2);
        QStandardItem* ann = sales->child(1);
        QCOMPARE(ann->text(), QString("Ann"));
        QCOMPARE(ann->checkState(), Qt::Checked);
        QVERIFY(ClickCheckBox(tree, ann));
        QCOMPARE(ann->checkState(), Qt::Unchecked);
        QCOMPARE(sales->checkState(), Qt::PartiallyChecked);
        QCOMPARE(model->GetItem(1)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(model->GetItem(4)->checkState(), Qt::Checked);

        // A department spreads to all rows below it, then its ancestors follow.
        QVERIFY(ClickCheckBox(tree, sales));  // partly checked: checks first
        QCOMPARE(sales->checkState(), Qt::Checked);
        QVERIFY(ClickCheckBox(tree, sales));
        QCOMPARE(sales->checkState(), Qt::Unchecked);
        QCOMPARE(model->GetItem(3)->checkState(), Qt::Unchecked);
        QCOMPARE(model->GetItem(3)->child(0)->checkState(), Qt::Unchecked);
        QCOMPARE(model->GetItem(1)->checkState(), Qt::PartiallyChecked);

        // With a filter only shown rows count.
        QVERIFY(WindowDriver::Search(tree.findChild<QLineEdit*>("m_pSearchTreeBar"), "Plant",
                                     "the search field"));
        QList<QStandardItem*> checked;
        tree.GetCheckedItems(checked);
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.first(), model->GetItem(4));
    }

    void clickOnACheckBoxTogglesAndCascades()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        tree.m_bEditing = false;
        tree.Init(&store, DepTreeWidget::PlainTree);
        tree.SetCheckable(true);
        tree.EnablePersonShow(true);
        tree.SetDefaultCheck(Qt::Checked);
        tree.OnDepPersonChange(0);
        tree.resize(300, 400);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.View()->expandAll();
        QStandardItem* ann = tree.TreeModel()->GetItem(2)->child(1);
        const QModelIndex index = ProxyOf(tree, ann);
        QStyleOptionViewItem option;
        option.initFrom(tree.View());
        option.rect = tree.View()->visualRect(index);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            tree.View()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree.View());
        QTest::mouseClick(tree.View()->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QCOMPARE(ann->checkState(), Qt::Unchecked);
        QCOMPARE(tree.TreeModel()->GetItem(2)->checkState(), Qt::PartiallyChecked);
        QTest::mouseClick(tree.View()->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QCOMPARE(ann->checkState(), Qt::Checked);
        QCOMPARE(tree.TreeModel()->GetItem(2)->checkState(), Qt::Checked);
    }

    void partlyCheckedRowsCheckFirst()
    {
        TreeItemDelegate delegate;
        QStandardItemModel model;
        model.appendRow(new QStandardItem("x"));
        const QModelIndex index = model.index(0, 0);
        QCOMPARE(delegate.ToggledState(index, Qt::PartiallyChecked), Qt::Checked);
        QCOMPARE(delegate.ToggledState(index, Qt::PartiallyChecked), Qt::Unchecked);  // remembered
        QCOMPARE(delegate.ToggledState(index, Qt::Checked), Qt::Unchecked);
        QCOMPARE(delegate.ToggledState(index, Qt::Unchecked), Qt::Checked);
    }

    void clicksAndMenus()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeWidget tree;
        tree.m_bEditing = false;
        tree.Init(&store, DepTreeWidget::PlainTree);
        tree.EnablePersonShow(true);
        tree.OnDepPersonChange(0);
        QVERIFY(ShowTree(tree));
        QSignalSpy departments(&tree, &DepTreeWidget::sgnClickDepItem);
        QSignalSpy clicked(&tree, &DepTreeWidget::SignalClicked);
        QStandardItem* ann = tree.TreeModel()->GetItem(2)->child(1);
        QVERIFY(ClickRow(tree, ann, 10));  // the check-box zone of a node value 1
        QCOMPARE(departments.count() + clicked.count(), 0);
        QVERIFY(tree.View()->currentIndex() != ProxyOf(tree, ann));

        // A person's row is indented one level below its department (East, level 3): x 65 is still
        // indentation, whatever department shares the person's id.
        QStandardItem* cid = tree.TreeModel()->GetItem(3)->child(0);
        QCOMPARE(cid->text(), QString("Cid"));
        QVERIFY(ClickRow(tree, cid, 65));
        QCOMPARE(departments.count() + clicked.count(), 0);
        QVERIFY(ClickRow(tree, cid, 90));
        QCOMPARE(departments.count(), 1);
        departments.clear();
        clicked.clear();

        const QModelIndex plant = ProxyOf(tree, tree.TreeModel()->GetItem(4));
        QVERIFY(ClickRow(tree, tree.TreeModel()->GetItem(4), 150,
                         Qt::RightButton));  // editing off: the row is current, nothing else
        QCOMPARE(tree.View()->currentIndex(), plant);
        QCOMPARE(departments.count() + clicked.count(), 0);
        QVERIFY(ClickRow(tree, tree.TreeModel()->GetItem(4), 150));
        QCOMPARE(departments.count(), 1);
        QCOMPARE(departments.at(0).at(0).toULongLong(), 4ULL);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(tree.GetCurrentDepId(), 4u);
        QCOMPARE(tree.GetCurrentDepartmentPath(), QString("Company\\Plant"));
    }
};

QTEST_MAIN(TestDepTreeWidget)
#include "tst_DepTreeWidget.moc"
