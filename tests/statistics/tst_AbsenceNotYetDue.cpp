// The running program on the demo company, made and calculated at 11:00 of a working Tuesday:
// the split shift's afternoon, not yet begun, is no absence on the statistics page; the same
// search once the afternoon's sign-out window has closed shows it absent.
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "PluginHarness.h"
#include "RUZAR/KWCheckBox.h"
#include "RUZAR/KWDateTimeCalendar.h"
#include "kwl/Clock.h"

namespace {
constexpr int kStatisticsPage = 4;
enum DetailsColumn { ColNumber = 1, ColDate = 3, ColPeriod = 4, ColAbsence = 10 };
const QDate kTuesday(2026, 3, 17);
const QString kAssemblyWorker = QStringLiteral("1020");  // the split week of the assembly
}  // namespace

class TestAbsenceNotYetDue : public QObject {
    Q_OBJECT
private:
    // Before the harness: the demo company is made at this moment, punches up to it.
    kwl::Clock::Override m_clock{QDateTime(kTuesday, QTime(11, 0))};
    PluginHarness m_harness{[] {
        PluginHarness::Options options;
        options.demo = true;
        return options;
    }()};
    QWidget* m_page = nullptr;

    template <typename T>
    T* Child(const QString& name) const
    {
        T* child = m_page->findChild<T*>(name);
        if (!child) qWarning("no child %s", qPrintable(name));
        return child;
    }
    QAbstractItemView* Details() const
    {
        return Child<QWidget>("m_PersonAttendanceDetails")->findChild<QAbstractItemView*>("tableView");
    }
    QString CountText() const
    {
        const QLabel* label = Child<QWidget>("m_PersonAttendanceDetails")->findChild<QLabel*>("labCount");
        return label ? label->text() : QString();
    }

    // The assembly worker's rows of the Tuesday, as "period|absence", after a search.
    void SearchTheWorkersDay(QStringList& rows)
    {
        Child<RUZAR::KWDateTimeCalendar>("dateTimeAttendance")
            ->SetSelDate(QDateTime(kTuesday, QTime(0, 0)), QDateTime(kTuesday, QTime(23, 59, 59)));
        Child<QLineEdit>("m_PersonQueryLine")->setText(kAssemblyWorker);
        QTest::mouseClick(Child<QPushButton>("m_btnSearch"), Qt::LeftButton);
        QTRY_VERIFY(CountText().startsWith("Total"));
        rows.clear();
        const QAbstractItemModel* model = Details()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, ColNumber).data().toString() != kAssemblyWorker ||
                model->index(row, ColDate).data().toString() != kTuesday.toString("yyyy-MM-dd"))
                continue;
            rows << model->index(row, ColPeriod).data().toString() + "|" +
                        model->index(row, ColAbsence).data().toString();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        m_harness.ShowPage(kStatisticsPage);
        m_page = m_harness.Page(kStatisticsPage);
        QVERIFY(m_page);
        QTest::mouseClick(Child<QPushButton>("m_BtnDetails"), Qt::LeftButton);
    }

    void theAfternoonIsNoAbsenceBeforeItIsDue()
    {
        QStringList atEleven;
        SearchTheWorkersDay(atEleven);
        QCOMPARE(atEleven.filter("Afternoon").size(), 1);
        for (const QString& row : atEleven) QVERIFY2(row.section('|', 1).toDouble() == 0.0, qPrintable(row));

        m_clock.Set(QDateTime(kTuesday, QTime(21, 0)));
        QStringList atNine;
        SearchTheWorkersDay(atNine);
        QCOMPARE(atNine.filter("Afternoon").size(), 1);
        QCOMPARE(atNine.filter("Afternoon").front().section('|', 1).toDouble(), 4.0);
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

QTEST_MAIN(TestAbsenceNotYetDue)
#include "tst_AbsenceNotYetDue.moc"
