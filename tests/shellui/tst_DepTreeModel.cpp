// The host's department tree and its filter, on an in-memory store.
#include <QSignalSpy>
#include <QtTest>

#include "CorvModel/DepTreeModel.h"
#include "CorvModel/DepTreeProxyModel.h"
#include "CorvModel/TreeItemRole.h"
#include "FakeUserDataManager.h"

using namespace CorvModel;

// Each test makes its store before its model. Locals are destroyed in reverse order, so the model,
// which is handed a pointer to the store, goes first.
class TestDepTreeModel : public QObject {
    Q_OBJECT
private:
    // Company(1) > Sales(2) > East(3); Company > Plant(4)
    void Fill(FakeUserDataManager& store)
    {
        store.AddTestDepartment(2, 1, "Sales");
        store.AddTestDepartment(3, 2, "East");
        store.AddTestDepartment(4, 1, "Plant");
        // The store numbers persons from 1, so Ann, Bob and Cid get codes 1 to 3, the same values
        // as three department ids. A person row must therefore not be taken for a department by
        // its number.
        store.AddTestPerson(2, "001", "Ann");
        store.AddTestPerson(2, "002", "Bob");
        store.AddTestPerson(3, "003", "Cid");
    }

private slots:
    void countTreeLabelsAndLevels()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeModel model;
        model.SetUserManager(&store);
        model.SetTreeType(false);
        model.InitDepTree(false);
        QCOMPARE(model.rowCount(), 1);
        // A label counts only the persons directly in that department: Company shows 0 and Sales
        // 2, although East below holds a third. GetPersonSize at the end gives the total of 3.
        QCOMPARE(model.GetItem(1)->text(), QString("Company(0)"));
        QCOMPARE(model.GetItem(2)->text(), QString("Sales(2)"));
        QCOMPARE(model.GetItem(3)->text(), QString("East(1)"));
        // In the tree with counts this role holds the department's level, 1 for the company and 3
        // for East. In the plain tree of the next test it tells the kind of row instead: 0 for a
        // department, 1 for a person.
        QCOMPARE(model.GetItem(3)->data(TreeNodeTypeRole).toInt(), 3);
        QCOMPARE(model.GetItem(1)->data(TreeNodeTypeRole).toInt(), 1);
        QCOMPARE(model.GetItem(4)->data(TreeNodeIdRole).toLongLong(), 4LL);
        QCOMPARE(model.GetPersonSize(), 3);
    }

    void plainTreeKindsPersonsAndDefaultCheck()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeModel model;
        model.SetUserManager(&store);
        model.SetTreeType(true);
        model.InitDepTree(false);
        QStandardItem* sales = model.GetItem(2);
        QCOMPARE(sales->text(), QString("Sales"));
        QCOMPARE(sales->data(TreeNodeTypeRole).toInt(), 0);
        QCOMPARE(sales->rowCount(), 1);  // East only: persons are off
        QCOMPARE(sales->checkState(), Qt::Unchecked);

        // Set after the first build, as the processing page does; a rebuild of node 0 honours both.
        model.EnablePersonShow(true);
        model.SetDefaultCheck(Qt::Checked);
        model.RefreshDepNode(0);
        // Refreshing node 0 rebuilds the tree, so the item is looked up again and the earlier
        // pointer is not used any more.
        sales = model.GetItem(2);
        // East plus Ann and Bob. Departments come before persons, which is why Ann is child 1.
        QCOMPARE(sales->rowCount(), 3);
        QStandardItem* ann = sales->child(1);
        QCOMPARE(ann->text(), QString("Ann"));
        QCOMPARE(ann->data(TreeNodeTypeRole).toInt(), 1);
        QCOMPARE(ann->checkState(), Qt::Checked);
        _DepartmentnodeInfo record;
        QVERIFY(!model.GetDepInfo(ann->index(), record));  // a person row is no department
        QVERIFY(model.GetDepInfo(sales->index(), record));
        QCOMPARE(record.iLevel, 2);
    }

    void refreshOneDepartmentRebuildsItsPersons()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeModel model;
        model.SetUserManager(&store);
        model.EnablePersonShow(true);
        model.InitDepTree(false);
        // The mark is set by hand so that the last check can tell a row that was kept from one
        // that was made anew.
        model.GetItem(4)->setCheckState(Qt::Checked);
        // The store sends no signal for this person, so the model learns of the change only
        // through the refresh that follows.
        store.AddTestPerson(4, "004", "Dee");
        model.RefreshDepNode(4);
        QCOMPARE(model.GetItem(4)->rowCount(), 1);
        QCOMPARE(model.GetItem(4)->child(0)->text(), QString("Dee"));
        QCOMPARE(model.GetItem(4)->checkState(), Qt::Checked);  // the label row itself is untouched
    }

    void modifyAndDelete()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeModel model;
        model.SetUserManager(&store);
        model.SetTreeType(false);
        model.InitDepTree(false);
        QVERIFY(model.ModifyDep(4, "Works"));
        QCOMPARE(model.GetItem(4)->text(), QString("Works(0)"));
        // The store refuses this because Sales and East hold persons. Plant is empty and goes,
        // which leaves Sales as the company's only row.
        QVERIFY(!model.DelDep(2));  // persons below
        QVERIFY(model.DelDep(4));
        QVERIFY(model.GetItem(4) == nullptr);
        QCOMPARE(model.GetItem(1)->rowCount(), 1);
    }

    void searchKeepsAncestorsOfMatches()
    {
        FakeUserDataManager store;
        Fill(store);
        DepTreeModel model;
        model.SetUserManager(&store);
        model.SetTreeType(false);
        model.InitDepTree(false);
        DepTreeProxyModel proxy;
        proxy.SetModel(&model);
        // Lower case finds East, so the search ignores case. Company and Sales do not match
        // themselves but stay as the way to the match.
        proxy.Search("east");
        QCOMPARE(proxy.rowCount(), 1);
        const QModelIndex company = proxy.index(0, 0);
        QCOMPARE(proxy.rowCount(company), 1);  // Sales only, Plant is gone
        const QModelIndex sales = proxy.index(0, 0, company);
        QCOMPARE(sales.data().toString(), QString("Sales(2)"));
        QCOMPARE(proxy.index(0, 0, sales).data().toString(), QString("East(1)"));
        proxy.Search("1");  // the count suffix is no part of the name
        QCOMPARE(proxy.rowCount(), 0);
        // An empty text lifts the filter, so the company shows both Sales and Plant again.
        proxy.Search("");
        QCOMPARE(proxy.rowCount(company), 2);
    }
};

QTEST_MAIN(TestDepTreeModel)
#include "tst_DepTreeModel.moc"
