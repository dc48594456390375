// The period, shift and person models over the definition cache and the person store.
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include "Core/AttendanceSetDataManage.h"
#include "FakeAccessControl.h"
#include "FakeUserDataManager.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWItemDataRole.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Model/CAttPeriodSelectModel.h"
#include "UI/Model/CClassSelectModel.h"
#include "UI/Model/COperationEnableModel.h"
#include "UI/Model/CPeriodSelectModel.h"
#include "UI/Model/CPersonManagerModel.h"
#include "UI/Widgets/CClassSelectComboBox.h"
#include "WindowDriver.h"

using namespace Horalux;

namespace {
// Fills a fake host or a fake person store, attaches the models and checks the rows, roles and
// signals they give. Periods and shifts travel from FakeAccessControl through the
// AttendanceSetDataManage cache into the models; persons come from a FakeUserDataManager. Host
// data is set before a model is attached or a combo initialised, because that call loads it. Host
// and store are declared before the models that use them, so they are destroyed later. Fixed
// periods are built from minutes, free ones from seconds.
PeriodInfo FixedPeriod(int64_t id, const std::string& name, std::vector<std::pair<int, int>> ranges)
{
    PeriodInfo period;
    period.id = id;
    period.name = name;
    for (const auto& range : ranges) {
        SubPeriod sub;
        // Minutes since midnight become milliseconds: 510 gives 30600000, which the model shows as
        // 08:30.
        sub.workBegin = range.first * 60000LL;
        sub.workEnd = range.second * 60000LL;
        period.subPeriods.push_back(sub);
    }
    return period;
}

PeriodInfo FreePeriod(int64_t id, const std::string& name, int seconds)
{
    PeriodInfo period;
    period.id = id;
    period.name = name;
    period.type = FreeAtten;
    period.freeInfo.workSystemSeconds = seconds;
    return period;
}

ClassInfo Shift(int64_t id, const std::string& name, int mode = Daily)
{
    ClassInfo shift;
    shift.id = id;
    shift.name = name;
    shift.cycleMode = mode;
    return shift;
}

// Holds the cache with the fake host for one test.
struct CacheFixture {
    // The cache gets a pointer to this host. The destructor body calls Release before the members
    // are destroyed, so the host still exists at that moment.
    FakeAccessControl host;
    AttendanceSetDataManage* cache;
    CacheFixture() : cache(AttendanceSetDataManage::GetInstance(this)) { cache->SetLogic(&host); }
    ~CacheFixture() { AttendanceSetDataManage::Release(this); }
};

// Finds the time text by period id, so the tests do not depend on row order. A repeated id would
// overwrite the earlier entry here, so duplicates have to be caught by the row count.
QHash<QString, QString> TimesById(const QAbstractItemModel& model)
{
    QHash<QString, QString> times;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex first = model.index(row, 0);
        times.insert(first.data(PeriodIdRole).toString(), model.index(row, 2).data().toString());
    }
    return times;
}
}  // namespace

class TestSharedModels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(Lumenkit::CommonFun::FindResourceRoot())); }

    void periodRows()
    {
        CacheFixture fixture;
        // Eight records give seven rows: the nameless id 7 and the second id 1 are dropped, and
        // the "Reset Period" row is added in front.
        fixture.host.periods = {FixedPeriod(1, "Day", {{510, 720}, {810, 1050}}),
                                FixedPeriod(2, "Three", {{0, 60}, {120, 180}, {240, 300}}),
                                FixedPeriod(3, "Empty", {}),
                                FreePeriod(4, "Half", 30600),
                                FreePeriod(5, "Whole", 28800),
                                FreePeriod(6, "Odd", 28200),
                                FixedPeriod(7, "", {{0, 60}}),
                                FixedPeriod(1, "Again", {})};
        // A colour id outside the palette, set before the load. The row must still appear, only
        // without an icon.
        fixture.host.periods[2].colorId = 98765;
        CAttPeriodSelectModel model;
        // The spy must exist before attaching, since the load finishes inside AttachDataManager
        // and its signal would be missed.
        QSignalSpy finished(&model, &CAttendancePeriodModel::SignalPeriodModelFinish);
        model.AttachDataManager();
        model.AttachDataManager();  // once only
        QCOMPARE(finished.count(), 1);
        QCOMPARE(model.rowCount(), 7);  // rest period + six named, the repeated id once
        QCOMPARE(model.index(0, 1).data().toString(), QString("Reset Period"));
        const QHash<QString, QString> times = TimesById(model);
        QCOMPARE(times["1"], QString("08:30-12:00|13:30-17:30"));
        QCOMPARE(times["2"], QString("00:00-01:00|02:00-03:00|04:00-05:00"));
        QCOMPARE(times["3"], QString());
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(PeriodIdRole).toString() == "3")
                QVERIFY(!model.index(row, 0).data(PeriodColorIconRole).isValid());
        }
        QCOMPARE(times["4"], QString("8.5 hours"));
        QCOMPARE(times["5"], QString("8 hours"));
        // 28200 / 3600 is 7.833..., shown with two decimals; a whole number such as 28800 / 3600 =
        // 8 shows none.
        QCOMPARE(times["6"], QString("7.83 hours"));
        QVERIFY(!times.contains("7"));
        // A palette colour gives a swatch; an unknown one none.
        QVERIFY(model.index(1, 1).data(Qt::DecorationRole).value<QImage>().width() > 0);
        QCOMPARE(model.index(1, 0).data(PeriodColorRole).toInt(), 0);
        // 49 is 1 + 16 + 32 in Qt's item flags: selectable, checkable and enabled, but not
        // editable.
        QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemFlags(49));
        QCOMPARE(model.LoadPage(1, 100), 0);
        model.DetachDataManager();
        model.DetachDataManager();
        QCOMPARE(model.rowCount(), 0);
    }

    void periodChangeReloadsAndClearsChecks()
    {
        CacheFixture fixture;
        fixture.host.periods = {FixedPeriod(1, "Day", {{480, 1020}})};
        // The next id the host hands out, so the period added below with id 0 comes back as 2.
        fixture.host.nextId = 2;
        CPeriodSelectModel model;
        model.AttachDataManager();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), QString("Day"));
        QVERIFY(!model.index(1, 0).data(Qt::CheckStateRole).isValid());  // no check box drawn
        // The state is kept on the item although the index data hides it, so it is set and read
        // through the item.
        model.item(1)->setCheckState(Qt::Checked);
        PeriodInfo added = FixedPeriod(0, "Night", {{1320, 360}});
        // Adding through the cache makes the attached model reload without a further call. The
        // tick set above does not survive the reload.
        QVERIFY(fixture.cache->AddPeriod(added) > 0);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(model.index(2, 0).data(PeriodIdRole).toString(), QString("2"));
        model.DetachDataManager();
    }

    void shiftRowsAndComboPick()
    {
        CacheFixture fixture;
        // Two rows come out of four records: the nameless id 2 and the repeated id 1 are left out.
        fixture.host.classes = {Shift(1, "Early"), Shift(2, ""), Shift(3, "Late", Weekly), Shift(1, "Twice")};
        CClassSelectComboBox combo;
        combo.InitClassList();
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(combo.itemText(1), QString("Late"));
        QCOMPARE(combo.ClassModel()->item(1)->data(ClassCycleModeRole).toInt(), int(Weekly));

        // A click in the list picks the row and keeps the list whole.
        QVERIFY(WindowDriver::Show(&combo));
        // The first click opens the list; only then is there a visible view in which a cell can be
        // clicked.
        QVERIFY(WindowDriver::Click(&combo, "the shift box"));
        QVERIFY(WindowDriver::ClickCell(combo.view(), combo.ClassModel()->index(1, 0)));
        QString name, id;
        combo.GetCurrentClass(name, id);
        QCOMPARE(name, QString("Late"));
        QCOMPARE(id, QString("3"));
        QCOMPARE(combo.count(), 2);
        combo.InitClassList();  // a second editor set-up shows the same list
        QCOMPARE(combo.count(), 2);

        const QModelIndex operation = combo.ClassModel()->index(0, 3);
        using Role = RUZAR::struTreeViewData::KWItemDataRole;
        QCOMPARE(operation.data(Role::ButtonAlignmentRole).toInt(), 129);
        QCOMPARE(operation.data(Role::SecondButtonTipRole).toString(), QString("Delete"));
    }

    // InitClassList is not called, so there is no current shift and both strings must keep their
    // values.
    void uninitialisedComboLeavesOutputs()
    {
        CClassSelectComboBox combo;
        QString name = "keep", id = "7";
        combo.GetCurrentClass(name, id);
        QCOMPARE(name, QString("keep"));
        QCOMPARE(id, QString("7"));
    }

    void removeButtonOnlyWhenEnabledAndInColumnFour()
    {
        using Role = RUZAR::struTreeViewData::KWItemDataRole;
        COperationEnableModel model;
        model.setRowCount(1);
        // Column 4 needs five columns. With fewer the index would be invalid and its data empty,
        // whether the button is enabled or not.
        model.setColumnCount(5);
        QVERIFY(!model.index(0, 4).data(Role::FirstButtonTipRole).isValid());
        model.SetOperationEnabled(true);
        QCOMPARE(model.index(0, 4).data(Role::FirstButtonTipRole).toString(), QString("Delete"));
        QVERIFY(!model.index(0, 3).data(Role::FirstButtonTipRole).isValid());
    }

    void personPagesComeFromOneQuery()
    {
        FakeUserDataManager store;
        store.AddTestDepartment(2, 1, "Sales");
        for (int i = 1; i <= 250; ++i)
            store.AddTestPerson(2, QString("%1").arg(i, 3, 10, QChar('0')), QString("P%1").arg(i));
        CPersonManagerModel model;
        model.AttachDataManager(&store);
        QSignalSpy finished(&model, &CPersonManagerModel::SignalNotifyModelFinished);
        PersonQueryCondition condition;
        condition.pageSize = 100;
        condition.pageNumber = 1;
        // With true the condition is stored for the new search that follows; SearchPersons then
        // runs the query and shows page 1.
        model.SetQueryCondition(condition, true);
        model.SearchPersons(2, "");
        QCOMPARE(store.lastQueryKind, int(CorvModel::QUERY_PERSON_BY_DEPARTMENT));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(model.rowCount(), 100);
        const int expected[] = {200, 250, 250};
        for (int page = 2; page <= 4; ++page) {
            condition.pageNumber = page;
            // With false the next page is appended from the result already fetched: 100 rows grow
            // to 200, then 250, and page 4 finds nothing more. No further query runs and no finish
            // signal is sent.
            model.SetQueryCondition(condition, false);
            QCOMPARE(model.rowCount(), expected[page - 2]);
        }
        QCOMPARE(store.queryCount, 1);
        QCOMPARE(model.index(249, 1).data().toString(), QString("250"));
        QCOMPARE(model.index(0, 2).data().toString(), QString("P1"));
        QCOMPARE(model.index(0, 3).data().toString(), QString("Company\\Sales"));
        QCOMPARE(model.index(0, 0).data(PersonDepIdRole).toString(), QString("2"));
        QCOMPARE(finished.count(), 1);
    }

    void personSearchKindsAndChecks()
    {
        FakeUserDataManager store;
        store.AddTestDepartment(2, 1, "Sales");
        store.AddTestPerson(2, "001", "Ann");
        store.AddTestPerson(2, "002", "Bob");
        CPersonManagerModel model;
        model.AttachDataManager(&store);
        FakeUserDataManager other;
        model.AttachDataManager(&other);  // the first manager stays
        QSignalSpy finished(&model, &CPersonManagerModel::SignalNotifyModelFinished);
        model.SearchPersons(2, "");  // no page stored yet
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(finished.count(), 1);
        std::vector<CorvModel::_PERSON> all;
        // The result is held apart from the rows: without a page no row is shown, yet both persons
        // can be fetched.
        model.GetPersonList(all);
        QCOMPARE(all.size(), size_t(2));

        PersonQueryCondition condition;
        condition.pageSize = 100;
        condition.pageNumber = 1;
        condition.checkNewRows = true;
        model.SetQueryCondition(condition, true);
        // A non-empty text switches from the department query to the keyword query, and the same
        // text goes into both the name and the id filter.
        model.SearchPersons(2, "Bob");
        QCOMPARE(store.lastQueryKind, int(CorvModel::QUERY_PERSON_BY_KEYWORD));
        QCOMPARE(store.lastFilter.strName, QString("Bob"));
        QCOMPARE(store.lastFilter.strPersonID, QString("Bob"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.item(0)->checkState(), Qt::Checked);
        model.SearchPersons(0, "");  // department 0: nothing runs
        // Two signals for the two earlier searches; the call with department 0 adds none.
        QCOMPARE(finished.count(), 2);
    }
};

QTEST_MAIN(TestSharedModels)
#include "tst_SharedModels.moc"
