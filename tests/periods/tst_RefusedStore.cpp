// The period and shift pages over a store that refuses what they add: the pages go back to viewing
// and never write over a stored record, and a page without a stored shift deletes nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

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
    int64_t addAnswer = -2;
    int classModifies = 0;
    QList<int64_t> deletedClasses;

    int64_t AddPeriodInfo(const PeriodInfo&) override { return addAnswer; }
    int64_t AddClassInfo(const ClassInfo&) override { return addAnswer; }
    int32_t ModifyClassInfo(const ClassInfo&) override
    {
        ++classModifies;
        return 0;
    }
    int32_t DeleteClassInfo(int64_t id) override
    {
        deletedClasses.append(id);
        return 0;
    }
};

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

template <typename T>
T* Child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}
}  // namespace

class tst_RefusedStore : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        RUZAR::KWMessageBox::ClearScriptedAnswers();
        RUZAR::KWMessageBox::ClearShownTexts();
        RUZAR::KWMessageBox::SetScriptHandler([](const QString&, const QString&, int) { return 0; });
    }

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
        QVERIFY(WindowDriver::Click(Child<QPushButton>(&page, "m_btnAdd")));
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList{"Period save failure!"});
        QCOMPARE(page.State(), int(AttPeriodListMaintenance::StateView));
        QCOMPARE(page.Operation(), int(AttPeriodListMaintenance::OperationNone));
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
        QCOMPARE(host.store.classModifies, 0);
    }

    void pageWithoutStoredShiftDeletesNothing()
    {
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
