// The program ended by a termination signal (a log-out, `kill`, a system shutdown) stops as its
// window's close stops it: the store closed and its clean stop noted, so that the next start
// skips the full check.
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "store/HostStore.h"

namespace {
constexpr int kStartTimeoutMs = 60000;

QString LogText(const QString& dataDir)
{
    QFile log(QDir(dataDir).filePath("logs/horalux.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
}  // namespace

class tst_QuitSignals : public QObject {
    Q_OBJECT
private slots:
    void signalStopsCleanly_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalStopsCleanly()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir data;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/horalux", {"--data-dir", data.path()});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(LogText(data.path()).contains("started on"), kStartTimeoutMs);

        QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
        QVERIFY(program.waitForFinished(kStartTimeoutMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(LogText(data.path()).contains(QString("signal %1: quitting").arg(signalNumber)));

        int fullChecks = 0;
        HoraluxHost::HostStore::OpenOptions options;
        options.longCheckBytes = 0;  // every full check is announced
        options.onLongCheck = [&fullChecks](const QString&) { ++fullChecks; };
        QString error;
        QVERIFY2(HoraluxHost::HostStore::Open(QDir(data.path()).filePath("horalux.db"), &error, options),
                 qPrintable(error));
        QCOMPARE(fullChecks, 0);
    }
};

QTEST_GUILESS_MAIN(tst_QuitSignals)
#include "tst_QuitSignals.moc"
