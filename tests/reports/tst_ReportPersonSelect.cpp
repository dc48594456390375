// The report page's "Person Select" box in the running plug-in, driven by clicks on the check boxes
// of its drop-down tree: after each click the box names the ticks as they now stand. The company
// holds Administration (Ada) and Sales (Sam).
#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/TreeItemRole.h"
#include "PluginHarness.h"
#include "WindowDriver.h"

namespace {

const int kReportPage = 5;
const qlonglong kCompany = 1;
enum NodeType { DepartmentRow = 0, PersonRow = 1 };

// The row of that node (department or person) in the tree's model.
QModelIndex FindNode(const QAbstractItemModel* model, const QModelIndex& parent, qlonglong id, int type)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(CorvModel::TreeNodeIdRole).toLongLong() == id &&
            index.data(CorvModel::TreeNodeTypeRole).toInt() == type)
            return index;
        const QModelIndex found = FindNode(model, index, id, type);
        if (found.isValid()) return found;
    }
    return QModelIndex();
}

}  // namespace

class TestReportPersonSelect : public QObject {
    Q_OBJECT
    PluginHarness m_h;
    QComboBox* m_box = nullptr;
    QTreeView* m_tree = nullptr;
    qlonglong m_administration = 0;
    qlonglong m_sales = 0;
    qlonglong m_ada = 0;

    uint32_t AddPerson(uint32_t department, const QString& number, const QString& name)
    {
        QVector<CorvModel::_PERSON> persons(1);
        persons[0].strPersonID = number;
        persons[0].strName = name;
        persons[0].uDepartmentID = department;
        m_h.Users()->AddPersonInfoToDB(persons, false);
        return persons[0].uPersonCode;
    }
    QString BoxText() const { return m_box->lineEdit()->text(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_h.Boot(), qPrintable(m_h.Error()));
        m_administration = m_h.Users()->AddDepartment(kCompany, "Administration");
        m_sales = m_h.Users()->AddDepartment(kCompany, "Sales");
        m_ada = AddPerson(m_administration, "201", "Ada");
        QVERIFY(AddPerson(m_sales, "202", "Sam") != 0);
        QCoreApplication::processEvents();  // the manager's change signals reload the tree
        m_h.ShowPage(kReportPage);
        QWidget* picker = m_h.Page(kReportPage)->findChild<QWidget*>("cmbDeptSelect");
        QVERIFY(picker);
        m_box = picker->findChild<QComboBox*>();
        m_tree = picker->findChild<QTreeView*>("treeDepartment");
        QVERIFY(m_box && m_tree);
    }
    void cleanupTestCase() { m_h.Shutdown(); }

    // One sequence of clicks from the page as it opens, everyone ticked.
    void theBoxNamesTheTicksAfterEachClick()
    {
        QCOMPARE(BoxText(), QString("All user"));
        QVERIFY(WindowDriver::Click(m_box->lineEdit(), "the Person Select field"));
        QTRY_VERIFY(m_tree->isVisible());
        m_tree->expandAll();
        const struct {
            qlonglong id;
            int type;
            const char* text;
        } steps[] = {
            {kCompany, DepartmentRow, "No users selected"},  // the company unticked: nobody
            {m_administration, DepartmentRow, "Part user"},
            {m_sales, DepartmentRow, "All user"},  // both departments: everyone again
            {m_ada, PersonRow, "Part user"},
            {m_ada, PersonRow, "All user"},
        };
        for (const auto& step : steps) {
            QVERIFY(WindowDriver::ClickCheckIndicator(
                m_tree, FindNode(m_tree->model(), QModelIndex(), step.id, step.type), "the person tree"));
            QCOMPARE(BoxText(), QString(step.text));
        }
    }
};

QTEST_MAIN(TestReportPersonSelect)
#include "tst_ReportPersonSelect.moc"
