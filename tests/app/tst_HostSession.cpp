// The host as a whole: the real plug-in on a real store, started and stopped as at run time.
#include <QDir>
#include <QFile>
#include <QStackedWidget>
#include <QtEndian>
#include <QtTest>

#include "PluginHarness.h"
#include "app/HostOptions.h"
#include "kwl/DPrintLog.h"

class tst_HostSession : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data()
    {
        // The folder is compared by its end only, because the part before "/Horalux" depends on
        // the user and the machine.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("dataDirEnd");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("bad");
        QTest::newRow("plain") << QStringList() << false << "/Horalux" << false << false;
        QTest::newRow("demo") << QStringList{"--demo"} << true << "/Horalux/demo" << false << false;
        QTest::newRow("data dir") << QStringList{"--data-dir", "/tmp/x"} << false << "/tmp/x" << false
                                  << false;
        // Covers the form with an equals sign, and shows that demo data gets its own subfolder:
        // "/tmp/x" becomes "/tmp/x/demo".
        QTest::newRow("demo in data dir")
            << QStringList{"--data-dir=/tmp/x", "--demo"} << true << "/tmp/x/demo" << false << false;
        QTest::newRow("help") << QStringList{"--help"} << false << "/Horalux" << true << false;
        // An option without its value is an error. The other columns of an error row are
        // placeholders, as the test returns before it compares them.
        QTest::newRow("missing folder") << QStringList{"--data-dir"} << false << "" << false << true;
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << false << "" << false << true;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, demo);
        QFETCH(QString, dataDirEnd);
        QFETCH(bool, help);
        QFETCH(bool, bad);
        const HostOptions options = HostOptions::Parse(arguments);
        QCOMPARE(!options.error.isEmpty(), bad);
        if (bad) return;
        QCOMPARE(options.demo, demo);
        QCOMPARE(options.showHelp, help);
        QVERIFY2(options.dataDir.endsWith(dataDirEnd), qPrintable(options.dataDir));
    }

    // A playable PCM WAV file with some sound in it.
    static void VerifySound(const QString& path)
    {
        // A failed check here returns from this helper only; the calling test goes on but is still
        // marked as failed. QtTest does not run the helper itself as a test because it takes an
        // argument.
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray wav = file.readAll();
        // The size test comes first and keeps the fixed offsets below inside the data. The tag
        // "RIFF" starts at byte 0, "WAVE" at 8 and "fmt " at 12.
        QVERIFY2(wav.size() > 1000 && wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ",
                 qPrintable(path));
        QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));  // PCM
        // The RIFF size leaves out the first eight bytes, so a file of 1044 bytes must state 1036.
        // A cut-off file fails here.
        QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    }

    void bootsThePluginOnARealStoreAndStopsCleanly()
    {
        PluginHarness harness;
        QVERIFY2(harness.Boot(), qPrintable(harness.Error()));
        QVERIFY(harness.Access());
        QVERIFY(harness.Users());
        // Looked up by object name, so renaming the widget breaks this test.
        auto* stack = harness.Find<QStackedWidget>(QStringLiteral("stackedWidget"));
        QVERIFY(stack);
        // One per page of the main window's stack; adding or removing a page means changing this
        // number.
        QCOMPARE(stack->count(), 10);
        QCOMPARE(stack->currentIndex(), 0);
        // The shipped configuration templates land in the configuration folder once.
        QVERIFY(QFile::exists(harness.DataDir() + QStringLiteral("/config/SystemConfig.ini")));
        // The fingerprint tab's prompts are looked for in the working folder's "sound".
        for (const char* name :
             {"fputdown", "fmovef", "fingsuccessfulYi", "fingfailureYi", "fingsuccessfuldu"}) {
            // Five names with two patterns make ten files, such as "fputdown.wav" and
            // "fputdown-en.wav". The two files checked after the loop have names that do not fit
            // the pattern.
            for (const char* pattern : {"/sound/%1.wav", "/sound/%1-en.wav"})
                VerifySound(QDir::currentPath() + QString::fromLatin1(pattern).arg(QLatin1String(name)));
        }
        VerifySound(QDir::currentPath() + QStringLiteral("/sound/fingfailureldu.wav"));
        VerifySound(QDir::currentPath() + QStringLiteral("/sound/fingerfailure-en.wav"));
        harness.Shutdown();
    }

    void refusedStoreIsReportedAndLeftUntouched()
    {
        QTemporaryDir dir;
        // The file takes the store's own name, so that Boot finds it instead of creating a new
        // store.
        QFile file(dir.filePath(QStringLiteral("horalux.db")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray garbage("this is not a store, and must stay exactly as it is\n");
        file.write(garbage);
        // Closing writes the bytes out before Boot reads the file.
        file.close();
        PluginHarness::Options options;
        options.dataDir = dir.path();
        PluginHarness harness(options);
        QVERIFY(!harness.Boot());
        QVERIFY(!harness.Error().isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
        // Nothing was made beside it: no configuration or log folder, no log.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"horalux.db"});
    }

    // A start refused once the store was accepted is logged in the data folder.
    void refusalAfterTheStoreIsLogged()
    {
        QTemporaryDir dir;
        HostSession::Options options;
        options.dataDir = dir.path();
        // The data folder is fine and only the plug-in is absent, so the start gets past the store
        // before it fails.
        options.pluginPath = dir.filePath("no-such-plugin.so");
        QString error;
        {
            // The inner scope destroys the session before the log is read.
            HostSession session;
            QVERIFY(!session.Start(options, &error));
        }
        QFile log(dir.filePath("logs/horalux.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(log.readAll()).contains("the start was refused: " + error),
                 qPrintable(error));
        kwl::DPrintLog::SetLogFile(std::string());
    }
};

QTEST_MAIN(tst_HostSession)
#include "tst_HostSession.moc"
