// The Device Attendance State Summary and the time-card reports in the real plug-in on a small store:
// Ann (number 7, HQ\Sales) works 09:00-18:00 counting 8 hours; one day she punched 09:30 and 18:00,
// another she also went out 10:00 and came back 10:20. Each report opens in the preview with its
// values and its group and total rows; with REPORT_PDF_DIR set, each is also written there as PDF.
#include <QApplication>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "FixedClock.h"
#include "PluginHarness.h"
#include "ReportPreviews.h"

namespace {

enum Tile { DeviceState = 1, TimeCard = 3, TotalTimeCard = 4, TimeSummary = 5, TimeCardList = 6 };
enum Code { CodeSignIn = 1, CodeGoOut = 2, CodeComeBack = 3, CodeSignOut = 4 };

int64_t At(const QDate& day, int hour, int minute)
{
    return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch();
}

bool AnyRow(const QStringList& rows, const QString& pattern)
{
    return !rows.filter(QRegularExpression(pattern)).isEmpty();
}

}  // namespace

class TestReportTimeCards : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;
private slots:
    void initTestCase();
    void cleanupTestCase();
    void deviceStateSummaryPairsGoOutAndComeBack();
    void timeCardShowsTimetableAndPunches();
    void timeCardListTotalsPerPersonAndAll();
    void totalTimeCardPrintsOneBlockPerPerson();
    void timeSummaryTotalsByDepartment();

private:
    // Opens a report's preview and returns its rows; writes its PDF when asked to.
    QStringList OpenReport(int tile, const QString& title);
    void FillStore(PluginHarness& h);

    QTemporaryDir m_dir;
    std::unique_ptr<PluginHarness> m_h;
    const QDate m_plain = kwl::Clock::Today().addDays(-3);  // the two punched days
    const QDate m_goOut = kwl::Clock::Today().addDays(-2);
};

void TestReportTimeCards::initTestCase()
{
    m_h = ReportPageOnFilledStore(
        m_dir.path(), [this](PluginHarness& h) { FillStore(h); }, m_plain, m_goOut);
    QVERIFY(m_h);
}

void TestReportTimeCards::FillStore(PluginHarness& h)
{
    CorvModel::ACSUserDataManager* users = h.Users();
    CorvLogic::IAccessControl* access = h.Access();
    const uint32_t hq = users->AddDepartment(1, "HQ");
    const uint32_t sales = users->AddDepartment(hq, "Sales");
    CorvModel::_PERSON ann;
    ann.strPersonID = "7";
    ann.strName = "Ann";
    ann.uDepartmentID = sales;
    ann.strCardNumber = "00AB12";
    CorvModel::_PERSON bob = ann;
    bob.strPersonID = "8";
    bob.strName = "Bob";
    bob.strCardNumber.clear();
    QVector<CorvModel::_PERSON> persons{ann, bob};
    QCOMPARE(users->AddPersonInfoToDB(persons, true), 0);

    const uint32_t overtimeValid = 817;
    QVERIFY(StoreDayShift(access, persons, kwl::Clock::Today().addDays(-60), kwl::Clock::Today().addDays(60),
                          overtimeValid));
    std::vector<PunchRecord> punches;
    auto punch = [&](const QDate& day, int hour, int minute, uint32_t code) {
        PunchRecord record;
        record.personId = persons[0].uPersonCode;
        record.time = At(day, hour, minute);
        record.eventCode = code;
        punches.push_back(record);
    };
    punch(m_plain, 9, 30, CodeSignIn);
    punch(m_plain, 18, 0, CodeSignOut);
    punch(m_goOut, 9, 0, CodeSignIn);
    punch(m_goOut, 10, 0, CodeGoOut);
    punch(m_goOut, 10, 20, CodeComeBack);
    punch(m_goOut, 18, 0, CodeSignOut);
    QCOMPARE(access->AddPunchRecord(punches), int(punches.size()));  // the number stored
}

void TestReportTimeCards::cleanupTestCase()
{
    m_h->Shutdown();
}

QStringList TestReportTimeCards::OpenReport(int tile, const QString& title)
{
    PluginHarness::ClearMessages();
    if (!ClickReportTile(*m_h, tile)) return {};
    NCReportPreviewWindow* preview = WaitForPreview(title, 10000);
    if (!preview) return {};
    if (qEnvironmentVariableIsSet("REPORT_PDF_DIR"))
        preview->report()->runReportToPdf(qEnvironmentVariable("REPORT_PDF_DIR") + "/small-" + title + ".pdf",
                                          true);
    return preview->output() ? PreviewRows(*preview->output()) : QStringList();
}

void TestReportTimeCards::deviceStateSummaryPairsGoOutAndComeBack()
{
    const QStringList rows = OpenReport(DeviceState, "Device Attendance State Summary");
    QVERIFY(!rows.isEmpty());
    QVERIFY2(rows.first().startsWith("Department|Full Name|Card Number|Employee ID|Date|out time|back time"),
             qPrintable(rows.first()));
    const QString day = m_goOut.toString("yyyy/MM/dd");
    QVERIFY2(AnyRow(rows, "^0:Sales\\|Ann\\|00AB12\\|7\\|" + day +
                              "\\|10:00:00\\|10:20:00\\|20.00\\|09:00:00\\|18:00:00\\|540.00\\| \\| \\| $"),
             qPrintable(rows.join('\n')));
    // The day without go-out: one line with its sign-in and sign-out only.
    QVERIFY(AnyRow(rows, "^0:Sales\\|Ann\\|.*" + m_plain.toString("yyyy/MM/dd") +
                             "\\| \\| \\| \\|09:30:00\\|18:00:00\\|510.00"));
    QCOMPARE(rows.size(), 3);
}

void TestReportTimeCards::timeCardShowsTimetableAndPunches()
{
    const QStringList rows = OpenReport(TimeCard, "Time Card");
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first(), QString("Department|Full Name|Card Number|Employee "
                                   "ID|Date|Timetable|Check-Date|Round Hours|Actual Hours"));
    const QString day = m_plain.toString("yyyy-MM-dd");
    QVERIFY2(
        AnyRow(rows, "^0:Sales\\|Ann\\|00AB12\\|7\\|" + day + "\\|09:00-18:00\\|09:30-18:00\\|7.50\\|8.50$"),
        qPrintable(rows.join('\n')));
    // Bob has no card and no punches: a blank card number and "0.00-0.00".
    QVERIFY(AnyRow(rows, "^0:Sales\\|Bob\\| \\|8\\|" + day + "\\|09:00-18:00\\|0.00-0.00\\|"));
    // A total for each person after that person's days: the name, the count of days, the sums.
    const int annTotal = rows.indexOf(QRegularExpression("^1:--\\|Ann\\|--\\|--\\|2\\|--\\|--\\|.*"));
    QVERIFY2(annTotal > 0, qPrintable(rows.join('\n')));
    QVERIFY(rows.at(annTotal).endsWith("|17.50"));  // 8.50 + 9.00
    QVERIFY(AnyRow(rows, "^1:--\\|Bob\\|--\\|--\\|2\\|"));
}

void TestReportTimeCards::timeCardListTotalsPerPersonAndAll()
{
    const QStringList rows = OpenReport(TimeCardList, "Time Card List");
    QVERIFY(!rows.isEmpty());
    QVERIFY(
        rows.first().startsWith("Department|Full Name|Card Number|Employee ID|Date|Timetable|Regular Hours|"
                                "Overtime|Overtime Level|Reset Period|Absence|Round Hours|Late-In|Early-Out|"
                                "LeaveTrip|Actual Hours"));
    const QString day = m_plain.toString("yyyy-MM-dd");
    QVERIFY2(
        AnyRow(
            rows,
            "^0:Sales\\|Ann\\|00AB12\\|7\\|" + day +
                "\\|09:00-18:00\\|8.00\\|0.00\\|No Record\\|0.00\\|0.00\\|7.50\\|0.50\\|0.00\\|0.00\\|8.50$"),
        qPrintable(rows.join('\n')));
    QVERIFY(AnyRow(rows, "^1:Total\\|--\\|--\\|--\\|2\\|--\\|16.00\\|"));
    QVERIFY2(rows.last().startsWith("2:All Total|--|--|--|4|--|32.00|"), qPrintable(rows.last()));
}

void TestReportTimeCards::totalTimeCardPrintsOneBlockPerPerson()
{
    const QStringList rows = OpenReport(TotalTimeCard, "Total Time Card");
    QVERIFY(!rows.isEmpty());
    // No page head: each block brings its label line and its own heads.
    const int label = rows.indexOf("3:Employee ID: 7|Full Name: Ann");
    QVERIFY2(label > 0, qPrintable(rows.join('\n')));
    QCOMPARE(rows.at(label + 1), QString("4:Statistics Item|Description|Total"));
    QCOMPARE(rows.at(label + 2), QString("0:1|Regular Hours|16.00"));
    QCOMPARE(rows.at(label + 4).section('|', 0, 1), QString("0:3|Overtime"));
    QCOMPARE(rows.at(label + 10).section('|', 0, 1), QString("0:9|Actual Hours"));
    QVERIFY(rows.contains("3:Employee ID: 8|Full Name: Bob"));
    // The spreadsheet export keeps the blocks: the label line, the heads and the items as rows.
    QTemporaryDir dir;
    const QString xls = dir.filePath("t.xls");
    QVERIFY(OpenPreview()->report()->runReportToExcelHtml(xls));
    QFile file(xls);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every cell carries the same text mark; without it the rows read as plain cells.
    const QString html = QString::fromUtf8(file.readAll()).remove(R"( sdnum="1033;0;@")");
    QVERIFY(html.contains("<td>Employee ID: 7</td><td>Full Name: Ann</td>"));
    QVERIFY(html.contains("<td>1</td><td>Regular Hours</td><td>16.00</td>"));
}

void TestReportTimeCards::timeSummaryTotalsByDepartment()
{
    const QStringList rows = OpenReport(TimeSummary, "Time Summary");
    QVERIFY(!rows.isEmpty());
    QVERIFY(rows.first().startsWith(
        "Department|Employee ID|Full Name|Regular Hours|Overtime|Reset Period|Absence"));
    QVERIFY2(AnyRow(rows, "^0:Sales\\|7\\|Ann\\|16.00\\|"), qPrintable(rows.join('\n')));
    QVERIFY(AnyRow(rows, "^0:Sales\\|8\\|Bob\\|16.00\\|"));
    QVERIFY(AnyRow(rows, "^1:Sales\\|2\\|--\\|32.00\\|"));
    QVERIFY(rows.last().startsWith("2:Total Time|2|--|32.00|"));
}

QTEST_MAIN(TestReportTimeCards)
#include "tst_ReportTimeCards.moc"
