// A day not yet due in the real plug-in's reports: at 13:30 of a Wednesday, Ann (number 7) has
// worked the Tuesday 09:00-18:00 and checked in at 09:00 today; Bob (number 8) has no punch today.
// Their 09:00-18:00 slot (sign-out window 16:00-20:00) is pending today: every report leaves its
// round hours empty and out of its totals, so that Time Card, Time Card List, Total Time Card and
// Time Summary give the same round hours for the two days: 8.00 for Ann, none for Bob.
#include <QApplication>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "PluginHarness.h"
#include "ReportPreviews.h"
#include "kwl/Clock.h"

namespace {

enum Tile { TimeCard = 3, TotalTimeCard = 4, TimeSummary = 5, TimeCardList = 6 };
enum Code { CodeSignIn = 1, CodeSignOut = 4 };
const QDate kToday(2024, 3, 13);  // a Wednesday
const QDate kYesterday = kToday.addDays(-1);

int64_t At(const QDate& day, int hour, int minute)
{
    return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch();
}

// The cell of a column (by its caption) of the first row that starts with prefix.
QString Cell(const QStringList& rows, const QString& prefix, const QString& caption)
{
    const int column = rows.value(0).split('|').indexOf(caption);
    for (const QString& row : rows)
        if (row.startsWith(prefix)) return row.section(':', 1).split('|').value(column, "<none>");
    return "<no row>";
}

}  // namespace

class TestReportPendingDay : public QObject {
    Q_OBJECT
    // First: in force before the harness and the store are made.
    kwl::Clock::Override m_clock{QDateTime(kToday, QTime(13, 30))};

private slots:
    void initTestCase();
    void cleanupTestCase();
    void timeCardLeavesTodayEmpty();
    void timeCardListTotalsOnlyTheDueDay();
    void totalTimeCardAndTimeSummaryAgree();

private:
    QStringList OpenReport(int tile, const QString& title);
    void FillStore(PluginHarness& h);

    QTemporaryDir m_dir;
    std::unique_ptr<PluginHarness> m_h;
};

void TestReportPendingDay::initTestCase()
{
    m_h = ReportPageOnFilledStore(
        m_dir.path(), [this](PluginHarness& h) { FillStore(h); }, kYesterday, kToday);
    QVERIFY(m_h);
}

void TestReportPendingDay::FillStore(PluginHarness& h)
{
    CorvModel::ACSUserDataManager* users = h.Users();
    CorvLogic::IAccessControl* access = h.Access();
    const uint32_t sales = users->AddDepartment(1, "Sales");
    CorvModel::_PERSON ann;
    ann.strPersonID = "7";
    ann.strName = "Ann";
    ann.uDepartmentID = sales;
    CorvModel::_PERSON bob = ann;
    bob.strPersonID = "8";
    bob.strName = "Bob";
    QVector<CorvModel::_PERSON> persons{ann, bob};
    QCOMPARE(users->AddPersonInfoToDB(persons, true), 0);

    QVERIFY(StoreDayShift(access, persons, kToday.addDays(-30), kToday.addDays(30)));
    std::vector<PunchRecord> punches;
    auto punch = [&](const CorvModel::_PERSON& person, const QDate& day, int hour, uint32_t code) {
        PunchRecord record;
        record.personId = person.uPersonCode;
        record.time = At(day, hour, 0);
        record.eventCode = code;
        punches.push_back(record);
    };
    punch(persons[0], kYesterday, 9, CodeSignIn);
    punch(persons[0], kYesterday, 18, CodeSignOut);
    punch(persons[0], kToday, 9, CodeSignIn);
    punch(persons[1], kYesterday, 9, CodeSignIn);  // Bob: no check-out yesterday, absent
    QCOMPARE(access->AddPunchRecord(punches), int(punches.size()));
}

void TestReportPendingDay::cleanupTestCase()
{
    m_h->Shutdown();
}

QStringList TestReportPendingDay::OpenReport(int tile, const QString& title)
{
    PluginHarness::ClearMessages();
    if (!ClickReportTile(*m_h, tile)) return {};
    NCReportPreviewWindow* preview = WaitForPreview(title, 10000);
    return preview && preview->output() ? PreviewRows(*preview->output()) : QStringList();
}

void TestReportPendingDay::timeCardLeavesTodayEmpty()
{
    const QStringList rows = OpenReport(TimeCard, "Time Card");
    QVERIFY(!rows.isEmpty());
    const QString yesterday = kYesterday.toString("yyyy-MM-dd"), today = kToday.toString("yyyy-MM-dd");
    QCOMPARE(Cell(rows, "0:Sales|Ann| |7|" + yesterday, "Round Hours"), QString("8.00"));
    // Today's slot has begun: a row for each, its round hours empty while pending.
    QVERIFY2(rows.filter("|" + today + "|").size() == 2, qPrintable(rows.join('\n')));
    for (const QString& row : rows.filter("|" + today + "|"))
        QCOMPARE(row.section(':', 1).split('|').value(rows.first().split('|').indexOf("Round Hours")),
                 QString());
    // Each person's total: Ann's worked day, nothing for Bob.
    QVERIFY2(rows.contains("1:--|Ann|--|--|2|--|--|8.00|9.00"), qPrintable(rows.join('\n')));
    QVERIFY(rows.contains("1:--|Bob|--|--|2|--|--|0.00|0.00"));
}

void TestReportPendingDay::timeCardListTotalsOnlyTheDueDay()
{
    const QStringList rows = OpenReport(TimeCardList, "Time Card List");
    QVERIFY(!rows.isEmpty());
    const QString today = kToday.toString("yyyy-MM-dd");
    QCOMPARE(Cell(rows, "0:Sales|Ann| |7|" + today, "Round Hours"), QString());
    QCOMPARE(Cell(rows, "0:Sales|Ann| |7|" + today, "Absence"), QString("0.00"));
    // The first total row is Ann's, the next Bob's, the last of all.
    QVERIFY2(Cell(rows, "1:", "Round Hours") == "8.00", qPrintable(rows.join('\n')));
    QVERIFY2(rows.last().startsWith("2:"), qPrintable(rows.last()));
    QCOMPARE(rows.last().section(':', 1).split('|').value(rows.first().split('|').indexOf("Round Hours")),
             QString("8.00"));
}

void TestReportPendingDay::totalTimeCardAndTimeSummaryAgree()
{
    const QStringList card = OpenReport(TotalTimeCard, "Total Time Card");
    const int label = card.indexOf("3:Employee ID: 7|Full Name: Ann");
    QVERIFY2(label > 0, qPrintable(card.join('\n')));
    QCOMPARE(card.at(label + 3), QString("0:2|Round Hours|8.00"));
    const QStringList summary = OpenReport(TimeSummary, "Time Summary");
    QVERIFY2(Cell(summary, "0:Sales|7|Ann", "Round Hours") == "8.00", qPrintable(summary.join('\n')));
    QCOMPARE(Cell(summary, "0:Sales|8|Bob", "Round Hours"), QString("0.00"));
}

QTEST_MAIN(TestReportPendingDay)
#include "tst_ReportPendingDay.moc"
