// Pictures of the person manager on the sample company, for looking at the layout by eye:
// the page and the person dialog at 1280x800, written to /tmp/persons-shots/.
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "PluginHarness.h"
#include "RUZAR/KWCustomDialog.h"

class TestPersonsScreens : public QObject {
    Q_OBJECT
private slots:
    void pageAndDialog()
    {
        PluginHarness::Options options;
        options.demo = true;
        PluginHarness harness(options);
        QVERIFY2(harness.Boot(), qPrintable(harness.Error()));
        harness.ShowPage(9);
        QWidget* page = harness.Page(9);
        QVERIFY(page);
        const QString folder = QStringLiteral("/tmp/persons-shots");
        QDir().mkpath(folder);
        QTest::qWait(50);
        QVERIFY(harness.Workspace()->grab().save(folder + "/page.png"));

        bool shot = false;
        QTimer::singleShot(50, this, [&] {
            auto* dialog = page->findChild<RUZAR::KWCustomDialog*>("ATTUserDlg");
            if (!dialog) return;
            shot = dialog->grab().save(folder + "/person-dialog.png");
            dialog->hide();
        });
        page->findChild<QPushButton*>("m_btnManaualSendCard")->click();
        QVERIFY(shot);
        harness.Shutdown();
    }
};

QTEST_MAIN(TestPersonsScreens)
#include "tst_PersonsScreens.moc"
