// Pictures of the person manager on the sample company, for looking at the layout by eye:
// the page and the person dialog at 1280x800, written to /tmp/persons-shots/.
#include <QAbstractItemView>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "PluginHarness.h"
#include "RUZAR/KWCustomDialog.h"
#include "WindowDriver.h"

// The test has no expected layout to compare with. It fails only when the page, dialog or button
// cannot be found, or when a picture cannot be saved.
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
        const QString folder = qEnvironmentVariableIsSet("PERSONS_SHOTS_DIR")
                                   ? qEnvironmentVariable("PERSONS_SHOTS_DIR")
                                   : QStringLiteral("/tmp/persons-shots");
        // mkpath makes missing parent folders and accepts a folder that is already there; save
        // does not create folders, so this has to come first.
        QDir().mkpath(folder);
        QTest::qWait(50);
        QVERIFY(harness.Workspace()->grab().save(folder + "/page.png"));

        bool shot = false;
        // Armed before the click, because the click may not return while the dialog is open. The
        // callback then runs from the dialog's own event loop, takes the pictures and hides the
        // dialog so that the click can end.
        QTimer::singleShot(50, this, [&] {
            auto* dialog = page->findChild<RUZAR::KWCustomDialog*>("ATTUserDlg");
            // Leaving here keeps shot false, so a dialog that never appeared fails the check after
            // the click.
            if (!dialog) return;
            shot = dialog->grab().save(folder + "/person-dialog.png");
            if (auto* tabs = dialog->findChild<QTabWidget*>("tabPersonInfo")) {
                tabs->setCurrentIndex(2);  // the fingerprint tab stands between
                // The && keeps an earlier failure: if the first picture was not saved, this one is
                // not taken and shot stays false.
                shot = shot && dialog->grab().save(folder + "/person-dialog-detailed.png");
            }
            dialog->hide();
        });
        QVERIFY(WindowDriver::Click(page->findChild<QPushButton*>("m_btnManaualSendCard")));
        QVERIFY(shot);

        // The mass edit dialog over the first checked row.
        auto* table = page->findChild<QAbstractItemView*>("tableView");
        QVERIFY(table);
        table->model()->setData(table->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // Reset, or the success of the first dialog would hide a failure of the second.
        shot = false;
        QTimer::singleShot(50, this, [&] {
            auto* dialog = page->findChild<RUZAR::KWCustomDialog*>("ATTMassEditDialog");
            if (!dialog) return;
            shot = dialog->grab().save(folder + "/mass-edit.png");
            dialog->hide();
        });
        QVERIFY(WindowDriver::Click(page->findChild<QPushButton*>("m_btnEdit")));
        QVERIFY(shot);
        harness.Shutdown();
    }
};

QTEST_MAIN(TestPersonsScreens)
#include "tst_PersonsScreens.moc"
