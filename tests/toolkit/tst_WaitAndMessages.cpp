// The wait-dialog runner, the message box with its scripted answers, and the notification log.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWWaitDialog.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "WindowDriver.h"

using namespace RUZAR;

namespace {

// A page that owns jobs, as the module's pages do.
class JobPage : public QWidget {
    Q_OBJECT
public:
    // Atomic because the tests expect the job to run while the dialog and the timers stay live, so
    // two threads may touch these members.
    std::atomic<int> ran{0};
    std::atomic<bool> cancelRequested{false};
    QList<int> received;

    void FastJob() { ++ran; }
    // Takes at least 240 ms (4 steps of 60 ms), long enough for a 15 ms probe timer to see the
    // dialog several times while the rate climbs.
    void ProgressJob()
    {
        for (int value : {10, 40, 70, 100}) {
            emit SignalWaitRateValue(value);
            QThread::msleep(60);
        }
        ++ran;
    }
    // Polls the cancel flag every 5 ms and gives up after 200 rounds, about one second, so a
    // cancel that never arrives fails a check instead of hanging the run. The argument is stored
    // first, so a test can compare what the job really received.
    void CancellableJob(const QList<int>& values)
    {
        received = values;
        for (int i = 0; i < 200 && !cancelRequested; ++i) QThread::msleep(5);
        ++ran;
    }

    std::atomic<int> answer{0};
    // Passes no parent to the box and keeps the reply in an atomic, which the test reads after the
    // run. 9216 is 1024 + 8192, the OK and Cancel bits.
    void AskingJob()
    {
        KWMessageNotify::AddTextNotification(QStringLiteral("from the job"));
        answer = KWMessageBox::ShowInformation(nullptr, QStringLiteral("Prompt"),
                                               QStringLiteral("Overwrite?"), 9216);
    }

public slots:
    // Only raises the flag. CancellableJob notices it at its next poll and still counts itself in
    // ran.
    void OnCancelExport() { cancelRequested = true; }

signals:
    void SignalWaitRateValue(int value);
};

// A job owner without a progress signal (some result views are so).
class QuietPage : public QWidget {
    Q_OBJECT
public:
    bool done = false;
    void Job() { done = true; }
};

// Returns the first visible wait dialog, or null. Hidden dialogs are skipped, so a dialog object
// that still exists but is no longer shown counts as closed.
KWWaitDialog* FindWaitDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<KWWaitDialog*>(w); d && d->isVisible()) return d;
    }
    return nullptr;
}

}  // namespace

// The message box script and the notification log are reached through static calls and outlive a
// single test, so tests that compare whole lists clear them first.
class TestWaitAndMessages : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other tests. The current directory belongs to the whole process, so
    // relative paths resolve against the test resources from here on.
    void initTestCase() { QDir::setCurrent(QStringLiteral(HORALUX_TEST_RESOURCES)); }

    void runnerClosesOnFastJob()
    {
        JobPage page;
        auto& runner = KWSingleton<KWWaitDialogWatcher>::Instance();
        // The job only bumps a counter, so it can be over before the dialog is up. The call must
        // still return, and leave no visible dialog behind.
        runner.RunWithWaitDialog(&page, &JobPage::FastJob, &page);
        QCOMPARE(page.ran.load(), 1);
        QVERIFY(!FindWaitDialog());
        // One after the other, never together.
        runner.RunWithWaitDialog(&page, &JobPage::FastJob, &page);
        QCOMPARE(page.ran.load(), 2);
    }

    void runnerRelaysProgressAndIgnoresEscape()
    {
        JobPage page;
        int maxRate = -1;
        bool stillOpenAfterEscape = false;
        QTimer probe;
        int ticks = 0;
        // Polls from the event loop while RunWithWaitDialog blocks below. Ticks count only when a
        // dialog is visible, so the second tick is sure to have one to act on.
        connect(&probe, &QTimer::timeout, [&] {
            KWWaitDialog* dialog = FindWaitDialog();
            if (!dialog) return;
            maxRate = qMax(maxRate, dialog->GetRateValue());
            if (++ticks == 2) {
                // Tries both ways a user could dismiss the dialog, then samples visibility at
                // once, because after the run the dialog is expected to be gone.
                QTest::keyClick(dialog, Qt::Key_Escape);
                dialog->close();
                stillOpenAfterEscape = dialog->isVisible();
            }
        });
        probe.start(15);
        KWWaitDialogWatcher::Instance().RunWithWaitDialog(&page, &JobPage::ProgressJob, &page);
        probe.stop();
        QCOMPARE(page.ran.load(), 1);
        QVERIFY(stillOpenAfterEscape);
        // Polling can miss a value, so the check asks for 40 rather than 100. A rate that stuck at
        // the first value, 10, would fail.
        QVERIFY2(maxRate >= 40, qPrintable(QString::number(maxRate)));
    }

    void runnerWithoutProgressSignal()
    {
        QuietPage page;  // no SignalWaitRateValue: no connection is tried (a failed one aborts the test)
        KWWaitDialogWatcher::Instance().RunWithWaitDialog(&page, &QuietPage::Job, &page);
        QVERIFY(page.done);
    }

    void formBCopiesArgumentAndCancelOnlyAsks()
    {
        JobPage page;
        QList<int> values{1, 2, 3};
        bool cancelVisible = false;
        // Fires during the job, which polls for up to a second. A failing QVERIFY in here leaves
        // only the lambda, but the failure is still recorded for the test.
        QTimer::singleShot(40, [&] {
            KWWaitDialog* dialog = FindWaitDialog();
            QVERIFY(dialog);
            auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("KWWaitDialogCancel"));
            cancelVisible = cancel && cancel->isVisible();
            values.clear();  // the job holds its own copy
            if (cancel) QVERIFY(WindowDriver::Click(cancel));
            QVERIFY(dialog->isVisible());  // cancel does not close: the job decides
        });
        // The leading 1 is what Qt's SLOT() macro puts before a slot signature, so this string
        // equals SLOT(OnCancelExport()).
        KWWaitDialogWatcher::Instance().RunWithWaitDialog(&page, &JobPage::CancellableJob, values,
                                                          "1OnCancelExport()", &page);
        QVERIFY(cancelVisible);
        QVERIFY(page.cancelRequested);
        QCOMPARE(page.received, (QList<int>{1, 2, 3}));
    }

    void formBWithoutCancelSlotHidesCancel()
    {
        JobPage page;
        // Starts as true so that the test also fails if the timer never finds a dialog.
        bool cancelVisible = true;
        QTimer::singleShot(30, [&] {
            if (KWWaitDialog* dialog = FindWaitDialog())
                cancelVisible =
                    dialog->findChild<QPushButton*>(QStringLiteral("KWWaitDialogCancel"))->isVisible();
            page.cancelRequested = true;  // let the job end
        });
        KWWaitDialogWatcher::Instance().RunWithWaitDialog(&page, &JobPage::CancellableJob, QList<int>{7},
                                                          nullptr, &page);
        QVERIFY(!cancelVisible);
        QCOMPARE(page.received, QList<int>{7});
    }

    void jobsMayNotifyAndAsk()
    {
        JobPage page;
        KWMessageNotify::ClearNotifications();
        // The answer must be queued before the run, since the job asks its question while this
        // thread is held in the call below.
        KWMessageBox::PushScriptedAnswer(KWMessageBox::Ok);
        KWWaitDialogWatcher::Instance().RunWithWaitDialog(&page, &JobPage::AskingJob, &page);
        QCOMPARE(page.answer.load(), int(KWMessageBox::Ok));
        // The whole list is compared, hence the clearing above. The shown texts are not cleared in
        // this test, so they are only searched.
        QCOMPARE(KWMessageNotify::NotificationTexts(), QStringList{"from the job"});
        QVERIFY(KWMessageBox::ShownTexts().contains("Overwrite?"));
    }

    void waitDialogStopsEvenBeforeExec()
    {
        KWWaitDialog dialog;
        // A job can finish before the dialog enters its event loop. The early stop has to be
        // remembered, or exec() would wait for a signal that has already passed.
        dialog.OnStopWaitImmediately();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    void scriptedAnswers()
    {
        KWMessageBox::ClearShownTexts();
        // Answers are used in the order they were pushed: Yes goes to the 0x14000 box (0x4000 |
        // 0x10000) and Cancel to the 0x2400 box (0x2000 | 0x400). A final count of 0 shows that
        // both were taken.
        KWMessageBox::PushScriptedAnswer(KWMessageBox::Yes);
        KWMessageBox::PushScriptedAnswer(KWMessageBox::Cancel);
        QCOMPARE(KWMessageBox::ShowInformation(nullptr, "Prompt", "Delete it?", 0x14000), 0x4000);
        QCOMPARE(KWMessageBox::ShowInformation(nullptr, "Prompt", "Leave?", 0x2400), 0x2000);
        QCOMPARE(KWMessageBox::ScriptedAnswerCount(), 0);
        QCOMPARE(KWMessageBox::ShownTexts(), (QStringList{"Delete it?", "Leave?"}));
        // A handler decides from the text and the button mask. Here the text starts with OK and
        // 9216 contains the OK bit, so 1024 comes back.
        KWMessageBox::SetScriptHandler([](const QString&, const QString& text, int buttons) {
            return text.startsWith("OK") && (buttons & KWMessageBox::Ok) ? int(KWMessageBox::Ok) : 0;
        });
        QCOMPARE(KWMessageBox::ShowInformation(nullptr, "Prompt", "OK to go?", 9216), 1024);
        KWMessageBox::SetScriptHandler({});
    }

    void realBoxButtons_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("answer");
        // A lone 0x4000 still uses the button named btnYes but captions it OK; with 0x10000 added,
        // the same button reads Yes.
        QTest::newRow("one button") << 0x4000 << "btnYes"
                                    << "OK" << 0x4000;
        QTest::newRow("yes of yes/no") << 0x14000 << "btnYes"
                                       << "Yes" << 0x4000;
        QTest::newRow("no of yes/no") << 0x14000 << "btnNo"
                                      << "No" << 0x10000;
        QTest::newRow("ok of ok/cancel") << 9216 << "btnOk"
                                         << "OK" << 1024;
        QTest::newRow("cancel of ok/cancel") << 9216 << "btnCancel"
                                             << "Cancel" << 8192;
    }

    void realBoxButtons()
    {
        QFETCH(int, flags);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(int, answer);
        QString seenCaption;
        // Must be armed before ShowInformation, which blocks until a button is clicked. The zero
        // timer fires once the box runs its event loop, and the caption is copied before the click
        // ends the box.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            auto* b = box->findChild<QPushButton*>(button);
            QVERIFY(b);
            seenCaption = b->text();
            QVERIFY(WindowDriver::Click(b));
        });
        QCOMPARE(KWMessageBox::ShowInformation(nullptr, "Prompt", "Text", flags), answer);
        QCOMPARE(seenCaption, caption);
    }

    void notificationLog()
    {
        KWMessageNotify::ClearNotifications();
        // Both routes must give the same object, because the entries below are added once through
        // the static call and once through the singleton and are expected in one log, in order.
        QCOMPARE(&KWSingleton<KWMessageNotify>::Instance(), &KWMessageNotify::Instance());
        KWMessageNotify::AddTextNotification("Apply Success!");
        KWSingleton<KWMessageNotify>::Instance().AddFileNotification("Export successfully!", "/tmp/a.xlsx");
        const auto posted = KWMessageNotify::Notifications();
        QCOMPARE(posted.size(), 2);
        QCOMPARE(posted.at(0).text, QString("Apply Success!"));
        QVERIFY(posted.at(0).filePath.isEmpty());
        QCOMPARE(posted.at(1).filePath, QString("/tmp/a.xlsx"));
        KWMessageNotify::ClearNotifications();
        QVERIFY(KWMessageNotify::NotificationTexts().isEmpty());
        KWMessageNotify::ShowModalProgressBar(true);
        QVERIFY(KWMessageNotify::IsModalProgressBarShown());
        KWMessageNotify::ShowModalProgressBar(false);
        QVERIFY(!KWMessageNotify::IsModalProgressBarShown());
    }
};

// The .moc include after this line is needed because classes with Q_OBJECT are defined in this
// .cpp.
QTEST_MAIN(TestWaitAndMessages)
#include "tst_WaitAndMessages.moc"
