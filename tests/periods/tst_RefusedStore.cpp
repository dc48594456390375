// The period and shift pages over a store that refuses what they add or delete: the pages go back
// to viewing and never write over a stored record, a refused delete keeps its row and says so, and
// a page without a stored shift deletes nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "FakeAccessControl.h"
#include "FakeVaneManager.h"
#include "RUZAR/KWMessageBox.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Class/AttClassListMaintenance.h"
#include "UI/Period/AttPeriodListMaintenance.h"
#include "WindowDriver.h"

using namespace Horalux;

namespace {
// Answers every add with a configurable refusal (any negative id) and counts the other writes.
class RefusingStore : public FakeAccessControl {
public:
    // Both add overrides return this in place of a new id, so a test sets it before the click on
    // Add.
    int64_t addAnswer = -2;
    int32_t deleteAnswer = 0;  // 0 deletes
    // Counted because ModifyClassInfo answers success: a page that wrote over a stored shift would
    // get no error, and this number alone would show it.
    int classModifies = 0;
    QList<int64_t> deletedPeriods;
    QList<int64_t> deletedClasses;

    // The add overrides do not pass the record on to the base class, so the store's lists hold
    // just what the test pushed into them.
    int64_t AddPeriodInfo(const PeriodInfo&) override { return addAnswer; }
    int64_t AddClassInfo(const ClassInfo&) override { return addAnswer; }
    int32_t ModifyClassInfo(const ClassInfo&) override
    {
        ++classModifies;
        return 0;
    }
    // The id is recorded before the answer is given, so a refused call leaves a trace too. That
    // lets a test tell "the store was not asked" (empty list) from "asked and refused" (one id).
    int32_t DeletePeriodInfo(int64_t id) override
    {
        deletedPeriods.append(id);
        return deleteAnswer;
    }
    int32_t DeleteClassInfo(int64_t id) override
    {
        deletedClasses.append(id);
        return deleteAnswer;
    }
};

// The wiring a page needs: the registry is given the vane's address, and the vane the store's.
// Members are destroyed in reverse order, so each one goes before what it points to. The pointers
// lead to the host's own members, so a host must not be copied or moved, and it has to outlive the
// page.
struct Host {
    RefusingStore store;
    FakeVaneManager vane;
    CResourceRegistry registry;
    Host()
    {
        vane.access = &store;
        registry.AddResource(&vane);
    }
};

// Searches the whole subtree by object name, not just direct children. It returns null when the
// name or the type does not match, so renaming a widget in a page breaks these tests.
template <typename T>
T* Child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// Pushed for the one box that is to be confirmed; a box without a pushed answer gets the 0 of the
// handler set in init().
constexpr int kYesAnswer = 0x4000;
constexpr int kOperationColumn = 3;

// A page with one stored record: the period "Day" or the shift "Office".
std::unique_ptr<QWidget> PageWithOneRecord(Host& host, bool shiftPage)
{
    // In both branches the record enters the store before Init runs, so the page has it from the
    // start.
    if (shiftPage) {
        ClassInfo office;
        office.id = 5;
        office.name = "Office";
        office.cycleMode = Daily;
        // A cycle of one day, matched by exactly one entry in periodIds.
        office.cycleCount = 1;
        office.periodIds = {0};
        host.store.classes.push_back(office);
        auto page = std::make_unique<AttClassListMaintenance>();
        page->Init(&host.registry);
        return page;
    }
    PeriodInfo day;
    day.id = 1;
    day.name = "Day";
    day.subPeriods.resize(1);
    host.store.periods.push_back(day);
    auto page = std::make_unique<AttPeriodListMaintenance>();
    page->Init(&host.registry);
    return page;
}
}  // namespace

class tst_RefusedStore : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and again for each of its data rows. The answers and texts of
    // the message box are static, so without the clearing one row's leftovers would spoil the next
    // row's comparison of the whole list.
    void init()
    {
        RUZAR::KWMessageBox::ClearScriptedAnswers();
        RUZAR::KWMessageBox::ClearShownTexts();
        RUZAR::KWMessageBox::SetScriptHandler([](const QString&, const QString&, int) { return 0; });
    }

    // Two different negative answers, so a page that recognises just one of them as a refusal
    // fails on the other row.
    void refusedPeriodAddReturnsToTheFirstPeriod_data()
    {
        QTest::addColumn<qint64>("answer");
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("-2") << qint64(-2);
    }
    void refusedPeriodAddReturnsToTheFirstPeriod()
    {
        QFETCH(qint64, answer);
        Host host;
        host.store.addAnswer = answer;
        PeriodInfo day;
        day.id = 1;
        day.name = "Day";
        day.subPeriods.resize(1);
        host.store.periods.push_back(day);
        AttPeriodListMaintenance page;
        page.Init(&host.registry);
        QVERIFY(WindowDriver::Show(&page));
        // The click on Add alone reaches the store; nothing is typed or saved before the refusal
        // comes back.
        QVERIFY(WindowDriver::Click(Child<QPushButton>(&page, "m_btnAdd")));
        // The whole list is compared, so a second box would fail the test as well as a missing
        // one.
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList{"Period save failure!"});
        QCOMPARE(page.State(), int(AttPeriodListMaintenance::StateView));
        QCOMPARE(page.Operation(), int(AttPeriodListMaintenance::OperationNone));
        // The name field has to show the stored period again, not the blank or default name of the
        // refused one.
        QCOMPARE(Child<QLineEdit>(&page, "linePeriodName")->text(), QStringLiteral("Day"));
        QVERIFY(Child<QPushButton>(&page, "m_btnAdd")->isEnabled());
        QVERIFY(Child<QWidget>(&page, "widgetOperator")->isHidden());
    }

    void refusedShiftAddLeavesTheStoredShiftAlone_data()
    {
        QTest::addColumn<qint64>("answer");
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("-7") << qint64(-7);
    }
    void refusedShiftAddLeavesTheStoredShiftAlone()
    {
        QFETCH(qint64, answer);
        Host host;
        host.store.addAnswer = answer;
        ClassInfo office;
        office.id = 5;
        office.name = "Office";
        office.cycleMode = Weekly;
        // A weekly shift takes seven entries; here each one is 0, so no period is assigned.
        office.periodIds.assign(7, 0);
        host.store.classes.push_back(office);
        AttClassListMaintenance page;
        page.Init(&host.registry);
        QVERIFY(WindowDriver::Show(&page));
        QVERIFY(WindowDriver::Click(Child<QPushButton>(&page, "m_btnAdd")));
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList{"Shift Save Failure!"});
        QCOMPARE(page.State(), int(AttClassListMaintenance::StateView));
        QCOMPARE(page.Operation(), int(AttClassListMaintenance::OperationNone));
        QVERIFY(Child<QWidget>(&page, "wgtBottom")->isHidden());  // no Save to press
        QVERIFY(Child<QPushButton>(&page, "m_btnAdd")->isEnabled());
        // Shift 5 was in the store before the click. A page that went on as if the add had worked
        // could save its new values onto that record, which would raise this count.
        QCOMPARE(host.store.classModifies, 0);
    }

    // The delete button of a row: No keeps the record without asking the store; Yes asks it, and
    // its refusal is shown while the row stays.
    void rowDeleteAskedAndRefused_data()
    {
        QTest::addColumn<bool>("shiftPage");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("list");
        QTest::newRow("period") << false << "Are you sure to delete this period?"
                                << "Delete Period Failed."
                                << "tvPeriodList";
        QTest::newRow("shift") << true << "Are you sure to delete this shift?"
                               << "Delete Shift Failed."
                               << "tvClassList";
    }
    void rowDeleteAskedAndRefused()
    {
        QFETCH(bool, shiftPage);
        QFETCH(QString, question);
        QFETCH(QString, failure);
        QFETCH(QString, list);
        Host host;
        host.store.deleteAnswer = -1;
        std::unique_ptr<QWidget> page = PageWithOneRecord(host, shiftPage);
        QVERIFY(WindowDriver::Show(page.get()));
        auto* view = page->findChild<QAbstractItemView*>(list);
        QVERIFY(view);
        // Looked up anew for each click, so the test does not depend on the row's widget surviving
        // the first one. It gives null when the row has no cell widget or the cell has no such
        // button.
        auto deleteButton = [&] {
            QWidget* cell = view->indexWidget(view->model()->index(0, kOperationColumn));
            return cell ? cell->findChild<QPushButton*>(QStringLiteral("BtnDelete")) : nullptr;
        };
        QVERIFY(WindowDriver::Click(deleteButton()));  // answered No
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList{question});
        // Both lists are checked, so a page that called the other kind of delete would be noticed
        // too.
        QVERIFY(host.store.deletedPeriods.isEmpty() && host.store.deletedClasses.isEmpty());

        // Drops the first question, so the next comparison covers the second click alone: the
        // question, then the failure text.
        RUZAR::KWMessageBox::ClearShownTexts();
        RUZAR::KWMessageBox::PushScriptedAnswer(kYesAnswer);
        QVERIFY(WindowDriver::Click(deleteButton()));
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), (QStringList{question, failure}));
        // Exactly one request is expected, with the id from PageWithOneRecord: 5 for the shift, 1
        // for the period.
        QCOMPARE((shiftPage ? host.store.deletedClasses : host.store.deletedPeriods),
                 QList<int64_t>{shiftPage ? 5 : 1});
        QCOMPARE(view->model()->rowCount(), 1);
    }

    void pageWithoutStoredShiftDeletesNothing()
    {
        // Each page sits in its own block so that its destructor has run before the store is
        // checked; a delete issued while closing counts as well. The host lies outside the blocks
        // and outlives both pages.
        Host host;
        {
            AttClassListMaintenance never;  // destroyed before Init
        }
        {
            AttClassListMaintenance page;  // no shift stored: none current
            page.Init(&host.registry);
        }
        QVERIFY(host.store.deletedClasses.isEmpty());
    }
};

QTEST_MAIN(tst_RefusedStore)
#include "tst_RefusedStore.moc"
