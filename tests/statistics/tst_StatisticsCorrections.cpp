// Corrections made from the statistics page in the running plug-in: Lee (301) works 08:00-17:00
// every day and came in late on Monday and on Tuesday. "Exception Handling" on the Details view
// opens the processing form; it is answered with clicks and keys, and a new search shows what the
// calculation made of the correction.
#include <sqlite3.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>
#include <memory>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "FixedClock.h"
#include "Lumenkit/CFloatDialog.h"
#include "PluginHarness.h"
#include "RUZAR/KWDateTimeCalendar.h"
#include "WindowDriver.h"

namespace {

constexpr int kStatisticsPage = 4;
constexpr int64_t kMinute = 60000;
constexpr int64_t kHour = 60 * kMinute;
enum DetailsColumn { ColNumber = 1, ColDate = 3, ColLate = 7 };
const QString kLee = QStringLiteral("301");
const QString kPanelTitle = QStringLiteral("Exception Handling");

int64_t At(const QDate& day, const QTime& time)
{
    return QDateTime(day, time).toMSecsSinceEpoch();
}

// A press and release on the check box of a candidate row, where the view draws it; the row is
// ticked after it.
bool ClickCheckBox(QAbstractItemView* view, const QModelIndex& index)
{
    if (!WindowDriver::ClickCheckIndicator(view, index, "the candidate list")) return false;
    return index.data(Qt::CheckStateRole).toInt() == Qt::Checked ||
           WindowDriver::Fail(QStringLiteral("the candidate is not ticked"));
}

}  // namespace

class TestStatisticsCorrections : public QObject {
    Q_OBJECT
    // First: the page, the form and the test judge the same days past.
    FixedClock m_clock;
    QTemporaryDir m_data;
    std::unique_ptr<PluginHarness> m_h;
    QWidget* m_page = nullptr;
    uint32_t m_lee = 0;
    const QDate m_monday = FixedClock::Moment().date().addDays(1 - FixedClock::Moment().date().dayOfWeek());
    const QDate m_tuesday = m_monday.addDays(1);

    template <typename T = QWidget>
    T* Child(const QString& name) const
    {
        return m_page->findChild<T*>(name);
    }

    bool AddFixture(PluginHarness& h)
    {
        QVector<CorvModel::_PERSON> persons(1);
        persons[0].strPersonID = kLee;
        persons[0].strName = "Lee";
        persons[0].uDepartmentID = 1;
        h.Users()->AddPersonInfoToDB(persons, false);
        m_lee = persons[0].uPersonCode;
        SubPeriod slot;
        slot.name = "day";
        slot.workBegin = 8 * kHour;
        slot.workEnd = 17 * kHour;
        slot.hours = 8;
        slot.signInBegin = 6 * kHour;
        slot.signInEnd = 10 * kHour;
        slot.signOutBegin = 15 * kHour;
        slot.signOutEnd = 20 * kHour;
        slot.mustCheckIn = slot.mustCheckOut = true;
        PeriodInfo period;
        period.name = "Day";
        period.subPeriods = {slot};
        period.thresholds[LateAsAbsence] = 120;  // minutes: a sign-in this late is late, not absent
        ClassInfo shift;
        shift.name = "Every day";
        shift.cycleMode = Daily;
        shift.cycleCount = 1;
        shift.periodIds = {h.Access()->AddPeriodInfo(period)};
        PersonScheduleRecord schedule;
        schedule.personId = m_lee;
        schedule.shiftId = h.Access()->AddClassInfo(shift);
        schedule.begin = At(m_monday.addDays(-7), QTime(0, 0));
        schedule.end = At(m_monday.addDays(14), QTime(0, 0));
        std::vector<PunchRecord> punches;
        for (const auto& [day, in] :
             {std::pair{m_monday, QTime(8, 20)}, std::pair{m_tuesday, QTime(8, 25)}}) {
            for (const QTime& time : {in, QTime(17, 5)}) {
                PunchRecord punch;
                punch.personId = m_lee;
                punch.personNumber = kLee.toLongLong();
                punch.time = At(day, time);
                punch.methodCode = 1;
                punches.push_back(punch);
            }
        }
        return m_lee != 0 && h.Access()->AddPersonSchedule(schedule) == 0 &&
               h.Access()->AddPunchRecord(punches) == int32_t(punches.size());
    }

    // Lee's late hours on the day as the Details view shows them after a new search.
    QString LateOn(const QDate& day)
    {
        Child<RUZAR::KWDateTimeCalendar>("dateTimeAttendance")
            ->SetSelDate(QDateTime(m_monday, QTime(0, 0)), QDateTime(m_tuesday, QTime(23, 59, 59)));
        if (!WindowDriver::TypeText(Child<QLineEdit>("m_PersonQueryLine"), kLee)) return "no search";
        QWidget* details = Child("m_PersonAttendanceDetails");
        auto* count = details->findChild<QLabel*>("labCount");
        count->clear();
        if (!WindowDriver::Click(Child<QPushButton>("m_btnSearch"))) return "no search";
        if (!QTest::qWaitFor([count] { return count->text().startsWith("Total"); })) return "no result";
        const QAbstractItemModel* rows = details->findChild<QAbstractItemView*>("tableView")->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, ColNumber).data().toString() == kLee &&
                rows->index(row, ColDate).data().toString() == day.toString("yyyy-MM-dd"))
                return rows->index(row, ColLate).data().toString();
        return "no row";
    }

    QWidget* OpenPanel() const
    {
        for (auto* panel : m_page->findChildren<Lumenkit::CFloatDialog*>())
            if (panel->GetTitle() == kPanelTitle && panel->isVisible() && !panel->IsAnimating()) return panel;
        return nullptr;
    }

    // Opens the form from the page's button, corrects Lee's sign-in of the day to the time and
    // confirms; returns once the job has run.
    void CorrectSignIn(const QDate& day, const QTime& time)
    {
        WindowDriver::WhenShown(
            [this] { return OpenPanel(); },
            [&](QWidget* panel) {
                QAbstractItemView* candidates = panel->findChild<QAbstractItemView*>("tbvUnChoose");
                QVERIFY(QTest::qWaitFor([&] { return candidates->model()->rowCount() > 0; }));
                const QModelIndex lee =
                    WindowDriver::FindText(candidates->model(), "Lee", QModelIndex(), 2).siblingAtColumn(0);
                QVERIFY(ClickCheckBox(candidates, lee));
                QWidget* form = panel->findChild<QWidget*>("m_pExcption");
                QVERIFY(WindowDriver::PickDay(form->findChild<QCalendarWidget*>(), day));
                QVERIFY(WindowDriver::Choose(form->findChild<QComboBox*>("m_pAssignType"), "Sign in"));
                QVERIFY(WindowDriver::TypeTime(form->findChild<QTimeEdit*>("m_pTime"), time));
                QVERIFY(WindowDriver::Click(panel->findChild<QPushButton*>("m_pBtnOK")));
            },
            "the processing form");
        QVERIFY(WindowDriver::Click(Child<QPushButton>("btnExcptionHand")));
    }

    std::vector<PunchRecord> CorrectionPunches(const QDate& day) const
    {
        std::vector<PunchRecord> all, out;
        m_h->Access()->QueryPersonPunchRecord(m_lee, At(day, QTime(0, 0)),
                                              At(day.addDays(1), QTime(0, 0)) - 1, all);
        for (const PunchRecord& punch : all)
            if (punch.eventCode == SignInCorrection) out.push_back(punch);
        return out;
    }

private slots:
    void initTestCase()
    {
        // Stored first, then the plug-in started afresh on it: it reads periods and shifts once.
        PluginHarness::Options options;
        options.dataDir = m_data.path();
        {
            PluginHarness first(options);
            QVERIFY2(first.Boot(), qPrintable(first.Error()));
            QVERIFY(AddFixture(first));
            first.Shutdown();
        }
        m_h = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_h->Boot(), qPrintable(m_h->Error()));
        m_h->ShowPage(kStatisticsPage);
        m_page = m_h->Page(kStatisticsPage);
        QVERIFY(WindowDriver::Click(Child<QPushButton>("m_BtnDetails")));
        // The view takes its placeholder's name; the placeholder goes with the next events.
        QTRY_VERIFY(Child("m_PersonAttendanceDetails")->findChild<QLabel*>("labCount"));
    }
    void cleanupTestCase() { m_h->Shutdown(); }

    // The correction is stored with its sign-in punch, so that the day is no longer late; a punch
    // the store refuses makes the answer a failure, and the day stays late.
    void correctionCountsOnlyWithItsPunch_data()
    {
        QTest::addColumn<bool>("monday");
        QTest::addColumn<bool>("refusePunch");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lateAfter");
        QTest::newRow("stored") << true << false << "Apply Success!"
                                << "";
        QTest::newRow("punch refused") << false << true << "Operation failed!"
                                       << "0.42";
    }
    void correctionCountsOnlyWithItsPunch()
    {
        QFETCH(bool, monday);
        QFETCH(bool, refusePunch);
        QFETCH(QString, message);
        QFETCH(QString, lateAfter);
        const QDate day = monday ? m_monday : m_tuesday;
        QCOMPARE(LateOn(day), monday ? QString("0.33") : QString("0.42"));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(qPrintable(QDir(m_h->DataDir()).filePath("horalux.db")), &db), SQLITE_OK);
        if (refusePunch)
            QCOMPARE(sqlite3_exec(db,
                                  "CREATE TRIGGER refuse BEFORE INSERT ON punch WHEN NEW.event_code = 11 "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
        PluginHarness::ClearMessages();
        CorrectSignIn(day, QTime(7, 58));
        if (refusePunch) sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QTRY_VERIFY2(PluginHarness::Notifications().contains(message),
                     qPrintable(PluginHarness::Notifications().join('|')));
        QVERIFY(!refusePunch || !PluginHarness::Notifications().contains("Apply Success!"));
        const std::vector<PunchRecord> punches = CorrectionPunches(day);
        QCOMPARE(int(punches.size()), refusePunch ? 0 : 1);
        if (!refusePunch) {
            QCOMPARE(punches[0].time, At(day, QTime(7, 58)));
            QCOMPARE(punches[0].methodCode, 100u);
        }
        QCOMPARE(LateOn(day), lateAfter);
    }
};

QTEST_MAIN(TestStatisticsCorrections)
#include "tst_StatisticsCorrections.moc"
