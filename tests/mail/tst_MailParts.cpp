// The host's summary mail parts on their own: settings checks, the schedule as data, the summary
// period, and the sender against a real SMTP server on loopback, including a refused and an
// unreachable one, whose mails stay in the outbox.
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "Lumenkit/CIniFile.h"
#include "MailSink.h"
#include "Toleron/QSystem.h"
#include "UI/Report/AttendanceReport.h"
#include "kwl/DPrintLog.h"
#include "mail/HostMailSender.h"
#include "mail/MailSettings.h"
#include "mail/SummarySchedule.h"
#include "mail/SummaryScheduler.h"

using HoraluxHost::HostMailSender;
using HoraluxHost::MailSettings;
using HoraluxHost::SummarySchedule;

namespace {

void WriteMailSection(const QString& ini, int port, const QString& security = "none")
{
    Lumenkit::CIniFile file(ini);
    file.WriteValue("SummaryMail", "Server", "127.0.0.1");
    file.WriteValue("SummaryMail", "Port", port);
    file.WriteValue("SummaryMail", "Security", security);
    file.WriteValue("SummaryMail", "From", "attendance@example.com");
    file.WriteValue("SummaryMail", "To", "boss@example.com; hr@example.com");
    file.WriteValue("SummaryMail", "TimeoutSeconds", 10);
}

// Returns full paths sorted by name. A folder that doesn't exist yields an empty list, so an
// outbox that was never created counts as empty.
QStringList EmlFiles(const QString& folder)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList({"*.eml"}, QDir::Files, QDir::Name))
        out << QDir(folder).filePath(name);
    return out;
}

}  // namespace

// QtTest runs the private slots in the order declared here, and a slot named X_data supplies the
// rows for X. The tests share one process, so whatever they set in the environment, the log target
// or the QSystem instance reaches the later ones.
class TestMailParts : public QObject {
    Q_OBJECT
private slots:
    void settingsProblems_data();
    void settingsProblems();
    void scheduleDue_data();
    void scheduleDue();
    void schedulerAsksOnceDailyFirst();
    void summaryPeriod_data();
    void summaryPeriod();
    void sentMailReadsBack();
    void unsentMailStaysInOutbox_data();
    void unsentMailStaysInOutbox();
    void serverCertificateIsVerified_data();
    void serverCertificateIsVerified();
    void passwordStaysOutOfLogAndOutbox();
};

// The column "ok" means that Problem() returns an empty text. A refused row has to fail on its own
// values, since settingsProblems() fills in the sender address the same way for every row.
void TestMailParts::settingsProblems_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("security");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("ok");
    QTest::newRow("starttls to a remote server") << "smtp.example.com"
                                                 << "starttls"
                                                 << "a@b.c"
                                                 << "" << true;
    QTest::newRow("plain to loopback") << "127.0.0.1"
                                       << "none"
                                       << "a@b.c"
                                       << "" << true;
    QTest::newRow("plain to localhost") << "localhost"
                                        << "none"
                                        << "a@b.c"
                                        << "" << true;
    // Security "none" passes in the two loopback rows above, so it is the host that decides here:
    // unencrypted mail is accepted for the local machine and refused for a remote one.
    QTest::newRow("plain to a remote server") << "smtp.example.com"
                                              << "none"
                                              << "a@b.c"
                                              << "" << false;
    QTest::newRow("unknown security") << "smtp.example.com"
                                      << "maybe"
                                      << "a@b.c"
                                      << "" << false;
    QTest::newRow("no server") << ""
                               << "starttls"
                               << "a@b.c"
                               << "" << false;
    QTest::newRow("server with a path") << "smtp.example.com/x?y"
                                        << "tls"
                                        << "a@b.c"
                                        << "" << false;
    // The value isn't empty, but splitting it at the semicolon leaves only blanks, and those must
    // not count as recipients.
    QTest::newRow("no recipient") << "smtp.example.com"
                                  << "tls"
                                  << " ; "
                                  << "" << false;
    // CR LF ends a command line in SMTP, so an address carrying it could smuggle a second command
    // into the session. It has to be refused while the settings are checked.
    QTest::newRow("recipient with a command") << "smtp.example.com"
                                              << "tls"
                                              << "a@b.c>\r\nRCPT"
                                              << "" << false;
    // This row relies on settingsProblems() clearing the password variable before it loads the
    // settings.
    QTest::newRow("user without the password variable") << "smtp.example.com"
                                                        << "tls"
                                                        << "a@b.c"
                                                        << "me" << false;
}

void TestMailParts::settingsProblems()
{
    QFETCH(QString, server);
    QFETCH(QString, security);
    QFETCH(QString, to);
    QFETCH(QString, user);
    QFETCH(bool, ok);
    // A value inherited from the shell running the tests would supply a password and turn the
    // "user without the password variable" row into an accepted one.
    qunsetenv(MailSettings::kPasswordVariable);
    QTemporaryDir dir;
    const QString ini = dir.filePath("SystemConfig.ini");
    Lumenkit::CIniFile file(ini);
    file.WriteValue("SummaryMail", "Server", server);
    file.WriteValue("SummaryMail", "Security", security);
    file.WriteValue("SummaryMail", "From", "attendance@example.com");
    file.WriteValue("SummaryMail", "To", to);
    file.WriteValue("SummaryMail", "User", user);
    const QString problem = MailSettings::Load(ini).Problem();
    // The problem text is shown on failure, so a wrongly refused row tells its reason. For a
    // wrongly accepted row the text is empty.
    QVERIFY2(problem.isEmpty() == ok, qPrintable(problem));
}

// An empty date string parses to an invalid QDate, which stands for "never asked".
void TestMailParts::scheduleDue_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("lastDaily");
    QTest::addColumn<QString>("lastMonthly");
    QTest::addColumn<QString>("due");  // "d" daily, "m" monthly, in order
    // Daily at 18:00, monthly on the 31st (the last day of a shorter month) at 18:00.
    QTest::newRow("before the time") << "2026-03-10 17:59"
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("at the time") << "2026-03-10 18:00"
                                 << ""
                                 << ""
                                 << "d";
    // The monthly summary was never asked for either, yet it isn't due: March has 31 days, so its
    // day is the 31st and not the 10th.
    QTest::newRow("already asked today") << "2026-03-10 23:00"
                                         << "2026-03-10"
                                         << ""
                                         << "";
    QTest::newRow("asked yesterday") << "2026-03-10 18:30"
                                     << "2026-03-09"
                                     << ""
                                     << "d";
    // February 2026 has 28 days, so day 31 is lowered to 28 and both kinds fall due at the same
    // minute.
    QTest::newRow("both on the month's last day, daily first") << "2026-02-28 18:00"
                                                               << ""
                                                               << ""
                                                               << "dm";
    // Nothing is due: 10:00 is before the daily time, and the monthly day in March is the 31st.
    // February's monthly summary, last asked for on 31 January, is not carried over into March.
    QTest::newRow("monthly caught up a day late") << "2026-03-01 10:00"
                                                  << "2026-02-28"
                                                  << "2026-01-31"
                                                  << "";
    // April ends on the 30th, so that is the monthly day. The last request of 31 March belongs to
    // the month before, and an hour past the set time the summary is still due. The daily one was
    // already asked for that day.
    QTest::newRow("monthly missed on the day, caught up") << "2026-04-30 19:00"
                                                          << "2026-04-30"
                                                          << "2026-03-31"
                                                          << "m";
    QTest::newRow("monthly done this month") << "2026-04-30 19:00"
                                             << "2026-04-29"
                                             << "2026-04-30"
                                             << "d";
}

void TestMailParts::scheduleDue()
{
    QFETCH(QString, now);
    QFETCH(QString, lastDaily);
    QFETCH(QString, lastMonthly);
    QFETCH(QString, due);
    SummarySchedule schedule;
    schedule.dailyTime = QTime(18, 0);
    schedule.monthlyDay = 31;
    schedule.monthlyTime = QTime(18, 0);
    const QList<SummarySchedule::Kind> kinds =
        schedule.Due(QDateTime::fromString(now, "yyyy-MM-dd hh:mm"),
                     QDate::fromString(lastDaily, Qt::ISODate), QDate::fromString(lastMonthly, Qt::ISODate));
    QString text;
    // The letters are joined in the order Due() returned them, so comparing with "dm" checks the
    // order as well as the kinds.
    for (SummarySchedule::Kind kind : kinds) text += kind == SummarySchedule::Daily ? "d" : "m";
    QCOMPARE(text, due);
    QVERIFY(SummarySchedule().IsOff());
}

// Drives the scheduler with a fake clock. Two schedulers in turn use the same state.ini, which is
// how the second one knows what the first has already asked for.
void TestMailParts::schedulerAsksOnceDailyFirst()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("SystemConfig.ini");
    Lumenkit::CIniFile file(ini);
    file.WriteValue("Summary", "DailyTime", "07:30");
    file.WriteValue("Summary", "MonthlyDay", "5");
    file.WriteValue("Summary", "MonthlyTime", "07:30");
    file.WriteValue("Summary", "Period", "1");
    Toleron::QSystem* system = Toleron::QSystem::GetInstance();
    QStringList asked;
    const auto daily =
        connect(system, &Toleron::QSystem::sgnCreatDailySummary, this, [&] { asked << "daily"; });
    const auto monthly =
        connect(system, &Toleron::QSystem::sgnCreatMonthlySummary, this, [&] { asked << "monthly"; });
    // One minute before both times on the monthly day. The clock lambdas capture this variable by
    // reference, so changing it moves the schedulers' time.
    QDateTime now(QDate(2026, 5, 5), QTime(7, 29));
    {
        // The inner block destroys this scheduler before the next one is created, as a restart of
        // the host would.
        HoraluxHost::SummaryScheduler scheduler(ini, dir.filePath("state.ini"));
        // The clock is set before Start(), so a check made while starting can't see the real time.
        scheduler.SetClock([&now] { return now; });
        scheduler.Start();
        QCOMPARE(system->GetSummaryPeriodType(), 1);
        // Runs the event loop briefly so that a check queued by Start() gets its chance to fire
        // before the list is expected to be empty.
        QTest::qWait(20);
        QVERIFY(asked.isEmpty());
        now = now.addSecs(60);
        scheduler.CheckDue();
        // The second call at the same minute has to add nothing; otherwise the list below would
        // hold more than two entries.
        scheduler.CheckDue();
        QCOMPARE(asked, QStringList({"daily", "monthly"}));
    }
    // A restart on the same day asks for nothing again; the next day only the daily one.
    HoraluxHost::SummaryScheduler again(ini, dir.filePath("state.ini"));
    again.SetClock([&now] { return now; });
    again.Start();
    again.CheckDue();
    QCOMPARE(asked.size(), 2);
    now = now.addDays(1);
    again.CheckDue();
    QCOMPARE(asked, QStringList({"daily", "monthly", "daily"}));
    // The lambdas hold a reference to the local list, while their context object, the test itself,
    // lives on. Left connected, a later signal would write to a list that no longer exists.
    disconnect(daily);
    disconnect(monthly);
    // The QSystem instance outlives this test, so the period type 1 loaded from the ini must not
    // stay behind in it.
    system->SetSummaryPeriodType(0);
}

void TestMailParts::summaryPeriod_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("type");
    QTest::addColumn<QDate>("begin");
    QTest::newRow("from the first") << QDate(2026, 3, 31) << 0 << QDate(2026, 3, 1);
    QTest::newRow("other values: from the first") << QDate(2026, 3, 31) << 2 << QDate(2026, 3, 1);
    // 31 March less one month would be 31 February, so the begin is lowered to the 28th, the last
    // day of February 2026.
    QTest::newRow("last month, day lowered") << QDate(2026, 3, 31) << 1 << QDate(2026, 2, 28);
    QTest::newRow("last month over the year") << QDate(2027, 1, 15) << 1 << QDate(2026, 12, 15);
}

void TestMailParts::summaryPeriod()
{
    QFETCH(QDate, today);
    QFETCH(int, type);
    QFETCH(QDate, begin);
    QDateTime from, to;
    Horalux::AttendanceReport::SummaryPeriodOf(today, type, from, to);
    // The period covers whole days: from midnight of the first day up to the last second of today.
    QCOMPARE(from, QDateTime(begin, QTime(0, 0, 0)));
    QCOMPARE(to, QDateTime(today, QTime(23, 59, 59)));
}

// Sends two mails through a real SMTP session and reads the stored files back with Python's
// parser, so the sender's encoding is judged by an independent reader.
void TestMailParts::sentMailReadsBack()
{
    MailSink sink;
    // The port stays 0 when the server script reported none within ten seconds.
    QVERIFY(sink.Port() > 0);
    QTemporaryDir dir;
    const QString ini = dir.filePath("SystemConfig.ini");
    WriteMailSection(ini, sink.Port());
    const QString attachment = dir.filePath("Relevé.xls");
    QFile file(attachment);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A line holding a single dot ends the message in SMTP, and a leading dot is doubled in
    // transit. The attachment must come back byte for byte in spite of such lines.
    QByteArray content = "<table><tr><td>Ann</td></tr></table>\r\n.\r\n..dots\r\n";
    file.write(content);
    file.close();

    HostMailSender sender(ini, dir.filePath("outbox"));
    sender.Prepare();
    Toleron::AttReportMailInfo mail;
    // A raw line break would end the Subject header and make "Bcc:" a header of its own. CR and LF
    // each have to become a space, which is why two spaces are expected below.
    mail.strSubject = "Relevé 2026-03-31 18:00\r\nBcc: someone@example.com";
    mail.strBody = "Please check!\nSecond line";
    mail.vecAttachments.push_back({attachment, "Relevé.xls", "Relevé.xls"});
    sender.Send(mail);
    // A mail with neither body nor attachments, sent over the same sender, has to arrive too.
    Toleron::AttReportMailInfo bare;
    bare.strSubject = "Second";
    sender.Send(bare);
    sender.WaitForSent();

    // The server is a separate process and may finish writing its file a little after the sender
    // is done, so the count is polled.
    QTRY_COMPARE(sink.Files().size(), 2);
    const QJsonArray mails = MailSink::Read(sink.Files());
    QCOMPARE(mails.size(), 2);
    // Files() sorts by name, so taking index 0 as the first mail relies on the server's file names
    // sorting in order of arrival.
    const QJsonObject first = mails.at(0).toObject();
    QCOMPARE(first.value("subject").toString(), QString("Relevé 2026-03-31 18:00  Bcc: someone@example.com"));
    QCOMPARE(first.value("to").toString(), QString("boss@example.com, hr@example.com"));
    QCOMPARE(first.value("body").toString().trimmed(), QString("Please check!\nSecond line"));
    const QJsonArray attachments = first.value("attachments").toArray();
    QCOMPARE(attachments.size(), 1);
    QCOMPARE(attachments.at(0).toObject().value("name").toString(), QString("Relevé.xls"));
    QCOMPARE(attachments.at(0).toObject().value("text").toString(), QString::fromUtf8(content));
    QCOMPARE(mails.at(1).toObject().value("subject").toString(), QString("Second"));
    QVERIFY(mails.at(1).toObject().value("attachments").toArray().isEmpty());
    QVERIFY(EmlFiles(dir.filePath("outbox")).isEmpty());
}

void TestMailParts::unsentMailStaysInOutbox_data()
{
    QTest::addColumn<QString>("server");  // "refusing", "closed", "remote-plain"
    QTest::newRow("recipients refused") << "refusing";
    QTest::newRow("nothing listens") << "closed";
    QTest::newRow("plain text to a remote server is not tried") << "remote-plain";
}

// Whatever stops the delivery, the mail has to end up as one complete, readable file in the
// outbox, and the server must have kept nothing.
void TestMailParts::unsentMailStaysInOutbox()
{
    QFETCH(QString, server);
    MailSink sink(MailSink::RefuseRecipients);
    QVERIFY(sink.Port() > 0);
    QTemporaryDir dir;
    const QString ini = dir.filePath("SystemConfig.ini");
    // Only the "refusing" row talks to the server. The other two get a port where nothing listens.
    WriteMailSection(ini, server == "refusing" ? sink.Port() : ClosedPort());
    // Overwrites the loopback address after the section is written. With security still "none",
    // this is the combination settingsProblems() expects to be refused.
    if (server == "remote-plain")
        Lumenkit::CIniFile(ini).WriteValue("SummaryMail", "Server", "smtp.example.com");
    HostMailSender sender(ini, dir.filePath("outbox"));
    sender.Prepare();
    Toleron::AttReportMailInfo mail;
    mail.strSubject = "Daily Total 2026-03-31 18:00";
    mail.strBody = "Please check the attendance Daily Total report! 2026-03-31 18:00";
    sender.Send(mail);
    sender.WaitForSent();

    // Looked at once, without polling: the file has to be there by the time WaitForSent() returns.
    const QStringList kept = EmlFiles(dir.filePath("outbox"));
    QCOMPARE(kept.size(), 1);
    // The mail holds report text, so neither the group nor others may read the file. The mask
    // leaves out the owner's rights, which may be set.
    QCOMPARE(QFile::permissions(kept.first()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    const QJsonArray mails = MailSink::Read(kept);
    QCOMPARE(mails.at(0).toObject().value("subject").toString(), mail.strSubject);
    QCOMPARE(mails.at(0).toObject().value("body").toString().trimmed(), mail.strBody);
    QVERIFY(sink.Files().isEmpty());
}

void TestMailParts::serverCertificateIsVerified_data()
{
    QTest::addColumn<bool>("trustIt");
    QTest::newRow("a certificate no authority signed is refused") << false;
    QTest::newRow("the same certificate, trusted through CaFile") << true;
}

void TestMailParts::serverCertificateIsVerified()
{
    QFETCH(bool, trustIt);
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                   "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"});
    QVERIFY(openssl.waitForFinished(60000));
    // waitForFinished() also returns true when openssl ends with an error, so the file itself is
    // checked.
    QVERIFY(QFile::exists(cert));
    MailSink sink(MailSink::RefuseNothing, cert, key);
    QVERIFY(sink.Port() > 0);
    const QString ini = dir.filePath("SystemConfig.ini");
    WriteMailSection(ini, sink.Port(), "starttls");
    // The only difference between the two rows: a self-signed certificate can serve as its own
    // authority once it is named here.
    if (trustIt) Lumenkit::CIniFile(ini).WriteValue("SummaryMail", "CaFile", cert);
    HostMailSender sender(ini, dir.filePath("outbox"));
    sender.Prepare();
    Toleron::AttReportMailInfo mail;
    mail.strSubject = "Daily Total 2026-03-31 18:00";
    sender.Send(mail);
    sender.WaitForSent();
    // The mail is in exactly one place: in the outbox when the certificate is refused, at the
    // server when it is trusted.
    QCOMPARE(EmlFiles(dir.filePath("outbox")).size(), trustIt ? 0 : 1);
    if (trustIt) QTRY_COMPARE(sink.Files().size(), 1);
    QCOMPARE(sink.Files().size(), trustIt ? 1 : 0);
}

// Forces a failed login, the case where both a log entry and an outbox file are written, and then
// searches both for the password.
void TestMailParts::passwordStaysOutOfLogAndOutbox()
{
    // An unusual text, so a match in the log or the mail can only be the password itself.
    const QByteArray password = "pw-7c1d-unique";
    qputenv(MailSettings::kPasswordVariable, password);
    MailSink sink(MailSink::RefuseLogin);  // the password is tried, and refused
    QTemporaryDir dir;
    const QString log = dir.filePath("host.log");
    kwl::DPrintLog::SetLogFile(log.toStdString());
    const QString ini = dir.filePath("SystemConfig.ini");
    WriteMailSection(ini, sink.Port());
    Lumenkit::CIniFile(ini).WriteValue("SummaryMail", "User", "attendance");
    HostMailSender sender(ini, dir.filePath("outbox"));
    sender.Prepare();
    Toleron::AttReportMailInfo mail;
    mail.strSubject = "Daily Total 2026-03-31 18:00";
    sender.Send(mail);
    sender.WaitForSent();
    kwl::DPrintLog::SetLogFile(std::string());
    // Cleared before the checks, because a failing check returns from the test at once and would
    // leave the variable set for the rest of the process.
    qunsetenv(MailSettings::kPasswordVariable);
    const QStringList kept = EmlFiles(dir.filePath("outbox"));
    QCOMPARE(kept.size(), 1);
    QFile logFile(log), keptFile(kept.first());
    QVERIFY(logFile.open(QIODevice::ReadOnly) && keptFile.open(QIODevice::ReadOnly));
    const QByteArray logText = logFile.readAll();
    // Shows that the failure really reached this log. Without it, the search for the password
    // would also succeed on an empty file.
    QVERIFY(logText.contains("not sent"));
    QVERIFY(!logText.contains(password));
    QVERIFY(!keptFile.readAll().contains(password));
    // The password comes from the environment alone, so sending must not have written it to the
    // ini either.
    QVERIFY(!Lumenkit::CIniFile(ini).Keys("SummaryMail").contains("Password"));
}

QTEST_MAIN(TestMailParts)
#include "tst_MailParts.moc"
