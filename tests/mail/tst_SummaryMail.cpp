// The scheduled summaries in the real plug-in on the demo company, mailed through the host's sender
// to an SMTP server on loopback: the daily mail that the schedule asks for at start, with its report;
// both kinds in order; a failed export that must not mail an older file; a request that waits for
// another page's job and its caller; a period without punches.
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "AttendanceRecords.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/GetConfigPath.h"
#include "FixedClock.h"
#include "Lumenkit/CIniFile.h"
#include "MailSink.h"
#include "PluginHarness.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "Toleron/QSystem.h"
#include "Toleron/ReportFolder.h"
#include "demo/DemoCompany.h"
#include "mail/HostMailSender.h"
#include "mail/SummaryScheduler.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

namespace {

const QString kMinute = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d");

void ConfigureMail(const QString& dataDir, int port)
{
    Lumenkit::CIniFile ini(dataDir + "/config/SystemConfig.ini");
    ini.WriteValue("SummaryMail", "Server", "127.0.0.1");
    ini.WriteValue("SummaryMail", "Port", port);
    ini.WriteValue("SummaryMail", "Security", "none");
    ini.WriteValue("SummaryMail", "From", "attendance@example.com");
    ini.WriteValue("SummaryMail", "To", "boss@example.com");
}

// Another page's job: a calculation-sized pause on the pool, during which the host asks for a
// summary.
class ForeignJob : public QObject {
    Q_OBJECT
public:
    bool askDuringJob = false;
    void Run()
    {
        if (askDuringJob)
            QMetaObject::invokeMethod(Toleron::QSystem::GetInstance(), "sgnCreatDailySummary",
                                      Qt::QueuedConnection);
        QThread::msleep(400);
    }
};

QJsonArray WaitForMails(PluginHarness& h, MailSink& sink, int count)
{
    h.Session().MailSender()->WaitForSent();
    [&] { QTRY_COMPARE_WITH_TIMEOUT(sink.Files().size(), count, 90000); }();
    return MailSink::Read(sink.Files());
}

}  // namespace

class TestSummaryMail : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;
private slots:
    void initTestCase();
    void dailySummaryMailsTheReport();
    void bothKindsInOrder();
    void failedExportMailsNoOlderFile();
    void requestWaitsForAnotherJobAndItsCaller_data();
    void requestWaitsForAnotherJobAndItsCaller();
    void punchCountDecides();
    void cleanupTestCase();

private:
    MailSink m_sink;
    QTemporaryDir m_demoDir;
    std::unique_ptr<PluginHarness> m_harness;
    int m_seen = 0;
};

void TestSummaryMail::initTestCase()
{
    QVERIFY(m_sink.Port() > 0);
    QDir().mkpath(m_demoDir.filePath("config"));
    ConfigureMail(m_demoDir.path(), m_sink.Port());
    // Due since midnight: the host's schedule asks for the daily summary as soon as it runs.
    Lumenkit::CIniFile(m_demoDir.filePath("config/SystemConfig.ini"))
        .WriteValue("Summary", "DailyTime", "00:00");
    PluginHarness::Options demo;
    demo.demo = true;
    demo.dataDir = m_demoDir.path();
    m_harness = std::make_unique<PluginHarness>(demo);
    QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
}

void TestSummaryMail::dailySummaryMailsTheReport()
{
    // Asked for by the schedule at start, once.
    const QJsonArray mails = WaitForMails(*m_harness, m_sink, m_seen + 1);
    const QJsonObject mail = mails.at(m_seen++).toObject();
    const QString subject = mail.value("subject").toString();
    QVERIFY2(QRegularExpression("^Daily Total " + kMinute + "$").match(subject).hasMatch(),
             qPrintable(subject));
    const QString time = subject.mid(QString("Daily Total ").size());
    QCOMPARE(mail.value("body").toString().trimmed(),
             "Please check the attendance Daily Total report! " + time);
    const QJsonArray attachments = mail.value("attachments").toArray();
    QCOMPARE(attachments.size(), 1);
    const QJsonObject file = attachments.at(0).toObject();
    QCOMPARE(file.value("name").toString(), QString("Daily Total.xls"));
    const QString html = file.value("text").toString();
    QVERIFY(html.contains("Daily Summary Table Report"));
    QVERIFY(html.contains(">Total</td>"));
    // The attachment is the file the summary wrote into the report folder.
    QFile written(Toleron::QGetReportDirPath() + "Daily Total.xls");
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), html);
    m_harness->Session().Scheduler()->CheckDue();
    QTest::qWait(200);
    m_harness->Session().MailSender()->WaitForSent();
    QCOMPARE(m_sink.Files().size(), m_seen);
}

void TestSummaryMail::bothKindsInOrder()
{
    Toleron::QSystem* system = Toleron::QSystem::GetInstance();
    emit system->sgnCreatDailySummary();
    emit system->sgnCreatMonthlySummary();
    const QJsonArray mails = WaitForMails(*m_harness, m_sink, m_seen + 2);
    QVERIFY(mails.at(m_seen).toObject().value("subject").toString().startsWith("Daily Total "));
    QVERIFY(mails.at(m_seen + 1).toObject().value("subject").toString().startsWith("Monthly Summary "));
    m_seen += 2;
}

void TestSummaryMail::failedExportMailsNoOlderFile()
{
    // The definition is gone, so the export fails, while the previous run's file is still there.
    const QString folder = Toleron::QGetReportDirPath();
    QVERIFY(QFile::exists(folder + "Daily Total.xls"));
    QVERIFY(QFile::rename(folder + "dailyTotal.ncr", folder + "dailyTotal.ncr.away"));
    emit Toleron::QSystem::GetInstance()->sgnCreatDailySummary();
    const QJsonArray mails = WaitForMails(*m_harness, m_sink, m_seen + 1);
    QVERIFY(QFile::rename(folder + "dailyTotal.ncr.away", folder + "dailyTotal.ncr"));
    const QJsonObject mail = mails.at(m_seen++).toObject();
    QVERIFY(mail.value("subject").toString().startsWith("Daily Total "));
    QVERIFY(mail.value("attachments").toArray().isEmpty());
    QVERIFY(mail.value("body").toString().trimmed().isEmpty());
}

void TestSummaryMail::requestWaitsForAnotherJobAndItsCaller_data()
{
    QTest::addColumn<bool>("askDuringJob");
    QTest::newRow("asked while the job runs") << true;
    QTest::newRow("asked while its caller reads the results") << false;
}

void TestSummaryMail::requestWaitsForAnotherJobAndItsCaller()
{
    QFETCH(bool, askDuringJob);
    RUZAR::KWWaitDialogWatcher& watcher = RUZAR::KWWaitDialogWatcher::Instance();
    ForeignJob job;
    job.askDuringJob = askDuringJob;
    int startedByJob = -1, startedWhileReading = -1;
    const int before = watcher.JobsStarted();
    QEventLoop outer;
    // The caller runs from the event loop, as a page's slot does, and reads its results in a modal
    // loop of its own after the job: the summary must wait for both.
    QTimer::singleShot(0, this, [&] {
        watcher.RunWithWaitDialog(&job, &ForeignJob::Run, m_harness->Workspace());
        startedByJob = watcher.JobsStarted() - before;
        QEventLoop reading;
        if (!askDuringJob)
            QTimer::singleShot(100, Toleron::QSystem::GetInstance(), &Toleron::QSystem::sgnCreatDailySummary);
        QTimer::singleShot(400, &reading, &QEventLoop::quit);
        reading.exec();
        startedWhileReading = watcher.JobsStarted() - before;
        outer.quit();
    });
    outer.exec();
    QCOMPARE(startedByJob, 1);
    QCOMPARE(startedWhileReading, 1);
    const QJsonArray mails = WaitForMails(*m_harness, m_sink, m_seen + 1);
    QCOMPARE(watcher.JobsStarted() - before, 2);
    QVERIFY(mails.at(m_seen++).toObject().value("subject").toString().startsWith("Daily Total "));
}

void TestSummaryMail::punchCountDecides()
{
    // A company whose punches all lie half a year back: its schedules still give absent days now,
    // so only the punch count keeps the summary from being mailed. Then 2,000,000 punches today:
    // the "too large" mail, without a calculation.
    m_harness->Shutdown();
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("config"));
    ConfigureMail(dir.path(), m_sink.Port());
    {
        QString error;
        std::unique_ptr<HoraluxHost::HostServices> services =
            HoraluxHost::HostServices::Open(dir.path(), &error);
        QVERIFY2(services, qPrintable(error));
        QVERIFY2(HoraluxHost::DemoCompany::Populate(services->AccessControl(), services->Users(),
                                                    kwl::Clock::Now().addMonths(-6),
                                                    HoraluxHost::DemoCompany::kDefaultSeed, nullptr, &error),
                 qPrintable(error));
    }
    PluginHarness::Options options;
    options.dataDir = dir.path();
    PluginHarness h(options);
    QVERIFY2(h.Boot(), qPrintable(h.Error()));
    const int before = RUZAR::KWWaitDialogWatcher::Instance().JobsStarted();
    emit Toleron::QSystem::GetInstance()->sgnCreatDailySummary();
    emit Toleron::QSystem::GetInstance()->sgnCreatMonthlySummary();
    h.Session().MailSender()->WaitForSent();
    QTest::qWait(500);
    QCOMPARE(m_sink.Files().size(), m_seen);
    QCOMPARE(RUZAR::KWWaitDialogWatcher::Instance().JobsStarted(), before);

    const int kTooMany = 2000000, kBatch = 250000;
    const int64_t midnight = QDateTime(kwl::Clock::Today(), QTime(0, 0)).toMSecsSinceEpoch();
    for (int done = 0; done < kTooMany; done += kBatch) {
        std::vector<PunchRecord> batch(kBatch);
        for (int i = 0; i < kBatch; ++i) {
            batch[size_t(i)].personId = 999999;
            batch[size_t(i)].time = midnight + int64_t(done + i) * 10;  // all within today
        }
        QCOMPARE(h.Access()->AddPunchRecord(batch), kBatch);
    }
    emit Toleron::QSystem::GetInstance()->sgnCreatDailySummary();
    emit Toleron::QSystem::GetInstance()->sgnCreatMonthlySummary();
    const QJsonArray mails = WaitForMails(h, m_sink, m_seen + 2);
    for (const QString title : {"Daily Total", "Monthly Summary"}) {
        const QJsonObject mail = mails.at(m_seen++).toObject();
        const QString subject = mail.value("subject").toString();
        const QString subjectStart = title + " Report ";
        QVERIFY2(QRegularExpression("^" + subjectStart + kMinute + "$").match(subject).hasMatch(),
                 qPrintable(subject));
        QCOMPARE(mail.value("body").toString().trimmed(),
                 "The Attendance data is too large.Please check the attendance " + title +
                     " report in Corvane! " + subject.mid(subjectStart.size()));
        QVERIFY(mail.value("attachments").toArray().isEmpty());
    }
    QCOMPARE(RUZAR::KWWaitDialogWatcher::Instance().JobsStarted(), before);
    h.Shutdown();
}

void TestSummaryMail::cleanupTestCase()
{
    m_harness.reset();
}

QTEST_MAIN(TestSummaryMail)
#include "tst_SummaryMail.moc"
