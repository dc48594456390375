// Pictures of the schedule page, its calendar, panels and dialogs on the sample company, at
// 1280 x 800, into $SCHEDULE_SHOTS_DIR (skipped when it is not set).
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>
#include <QtTest>

#include "Lumenkit/CFloatDialog.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "ScheduleFixture.h"
#include "WindowDriver.h"

// Takes PNG pictures of the schedule page as a user meets it: the workspace, the calendar alone,
// the page with its help, and the panels opened by its buttons. initTestCase boots the harness
// with the sample data, shows page 2 and looks for a department whose tree has rows; page and
// panels then work on that same page and need those rows. A panel blocks the click that opens it,
// so its picture is taken by a callback that runs meanwhile, and that callback has to close the
// panel to let the click return. No picture is compared with another one.
class TestScheduleScreens : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PluginHarness> m_harness;
    QWidget* m_page = nullptr;
    QDir m_dir;

    // The wait keeps the event loop running, so queued layout and paint events are handled before
    // the grab. The name comes without an extension; the added ".png" also selects the image
    // format.
    void Save(QWidget* widget, const QString& name)
    {
        QTest::qWait(400);
        QVERIFY(widget->grab().save(m_dir.filePath(name + ".png")));
    }

    // Looked up afresh on each call and judged by visibility, because a closed panel may live on
    // as a hidden child of the page. Null means no panel is open.
    Lumenkit::CFloatDialog* OpenPanel()
    {
        for (auto* panel : m_page->findChildren<Lumenkit::CFloatDialog*>())
            if (panel->isVisible()) return panel;
        return nullptr;
    }

    void ShootPanel(const QString& button, const QString& name,
                    const std::function<void(QWidget*)>& prepare = {})
    {
        WhileModal(
            [this, name, prepare] {
                QTRY_VERIFY(OpenPanel());
                if (prepare) prepare(OpenPanel());
                Save(m_harness->Workspace(), name);
                // Queued before the close request, so that a message box raised by closing finds
                // its answer waiting and does not block the run.
                PluginHarness::AnswerNext(RUZAR::KWMessageBox::Ok);
                QMetaObject::invokeMethod(OpenPanel(), "SignalBtnCloseClicked");
            },
            [this, button] { QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>(button))); });
        QTRY_VERIFY(!OpenPanel());
    }

private slots:
    void initTestCase()
    {
        const QString dir = qEnvironmentVariable("SCHEDULE_SHOTS_DIR");
        if (dir.isEmpty()) QSKIP("SCHEDULE_SHOTS_DIR is not set");
        QDir().mkpath(dir);
        m_dir = QDir(dir);
        PluginHarness::Options options;
        options.demo = true;
        m_harness = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_harness->ShowPage(2);
        m_page = m_harness->Page(2);
        QTest::qWait(300);
        // The sample company keeps its persons in sub-departments: show the first one with persons.
        std::vector<uint32_t> children;
        m_harness->Users()->GetChildDepIDByDepID(1, children);
        QWidget* combo = m_page->findChild<QWidget*>("cmbDeptSelect");
        for (uint32_t child : children) {
            QMetaObject::invokeMethod(combo, "SignalDepartChange", Q_ARG(ulong, child));
            QTest::qWait(100);
            // The first child department with rows stays selected; if none has any, the last one
            // tried does.
            if (m_page->findChild<QTreeView*>("widgetTree")->model()->rowCount() > 0) break;
        }
    }

    void page()
    {
        Save(m_harness->Workspace(), "page");
        Save(m_page->findChild<QWidget*>("widgetSchedule"), "calendar");
        QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>("btnHelp")));
        Save(m_harness->Workspace(), "page-help");
        QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>("btnHelp")));
    }

    void panels()
    {
        ShootPanel("btnSchedule", "person-shift-chooser");
        ShootPanel("m_DepSchduleSet", "department-shift");
        ShootPanel("btnTmpSchedule", "temporary-shift");
        ShootPanel("btnLeaveTrip", "leave-trip");
        auto* table = m_page->findChild<QTreeView*>("widgetTree");
        // The edit button sits inside a widget laid over the first row's third column, so it is
        // reached through the view's index widget.
        QWidget* cell = table->indexWidget(table->model()->index(0, 2));
        QVERIFY(cell);
        WhileModal(
            [this] {
                QTRY_VERIFY(OpenPanel());
                Save(m_harness->Workspace(), "person-shift-single");
                PluginHarness::AnswerNext(RUZAR::KWMessageBox::Ok);
                QMetaObject::invokeMethod(OpenPanel(), "SignalBtnCloseClicked");
            },
            [cell] { QVERIFY(WindowDriver::Click(cell->findChild<QPushButton*>("BtnEdit"))); });
        QTRY_VERIFY(!OpenPanel());
    }

    void cleanupTestCase()
    {
        // A skipped initTestCase still leads here, with no harness made.
        if (m_harness) m_harness->Shutdown();
    }
};

QTEST_MAIN(TestScheduleScreens)
#include "tst_ScheduleScreens.moc"
