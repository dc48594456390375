// The table-form shift editor: it hands back the mode and count it shows, and the days in the
// order they were stored.
#include <QAbstractItemView>
#include <QtTest>

#include "Core/AttendanceSetDataManage.h"
#include "FakeAccessControl.h"
#include "UI/Class/AttClassDetail.h"

using namespace Horalux;

// Lets QTest carry the vector as a data column; addColumn and QFETCH need its type known to the
// meta-type system.
Q_DECLARE_METATYPE(std::vector<int64_t>)

class tst_TableShiftEditor : public QObject {
    Q_OBJECT
private slots:
    void reportsTheShownModeCountAndDays_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::vector<int64_t>>("days");
        QTest::addColumn<int>("count");
        // A daily shift counts its days, so three entries go with 3; seven weekly or 31 monthly
        // entries make a count of 1.
        QTest::newRow("daily") << int(Daily) << std::vector<int64_t>{1, 0, 2} << 3;
        QTest::newRow("weekly, Monday first")
            << int(Weekly) << std::vector<int64_t>{1, 1, 2, 2, 1, 0, 2} << 1;
        QTest::newRow("monthly") << int(Monthly) << std::vector<int64_t>(31, 2) << 1;
    }
    void reportsTheShownModeCountAndDays()
    {
        QFETCH(int, mode);
        QFETCH(std::vector<int64_t>, days);
        QFETCH(int, count);
        FakeAccessControl store;
        for (int64_t id : {1, 2}) {
            PeriodInfo p;
            p.id = id;
            p.name = id == 1 ? "Day" : "Night";
            store.periods.push_back(p);
        }
        // The cache is shared and held under this object as its key, so every GetInstance is
        // paired with the Release at the end.
        AttendanceSetDataManage* cache = AttendanceSetDataManage::GetInstance(this);
        cache->SetLogic(&store);
        std::vector<PeriodInfo> loaded;
        // Loads both periods into the cache before the editor is created.
        cache->GetAllPeriods(loaded);
        {
            // The block destroys the editor before the cache is released.
            AttClassDetail editor;
            ClassInfo shift;
            shift.id = 9;
            shift.name = "Rota";
            shift.cycleMode = mode;
            shift.cycleCount = count;
            shift.periodIds = days;
            editor.SetClassInfo(shift);
            // Row 0 is Sunday, the last stored day of a weekly shift.
            auto* table = editor.findChild<QAbstractItemView*>(QStringLiteral("tbvClassDetail"));
            // For the weekly row that is the final 2 of {1, 1, 2, 2, 1, 0, 2}; the other modes
            // start with their first entry.
            const int64_t first = mode == Weekly ? days.back() : days.front();
            QCOMPARE(table->model()->index(0, 2).data(Qt::UserRole).toLongLong(), first);
            ClassInfo out;
            // Neither -1 is a value the editor could show, so GetClassInfo has to fill in both
            // fields to pass.
            out.cycleMode = -1;
            out.cycleCount = -1;
            QVERIFY(editor.GetClassInfo(out));
            QCOMPARE(out.cycleMode, mode);
            QCOMPARE(out.cycleCount, count);
            // The table shows a week rotated by one day, and this checks that the rotation is
            // undone on the way out.
            QCOMPARE(out.periodIds, days);
            QCOMPARE(out.id, int64_t(9));
        }
        AttendanceSetDataManage::Release(this);
    }
};

QTEST_MAIN(tst_TableShiftEditor)
#include "tst_TableShiftEditor.moc"
