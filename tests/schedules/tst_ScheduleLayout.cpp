// The schedule page of the sample company at 1280 x 800: texts longer than the room the page gives
// them are readable whole, on the widget or as the tooltip a resting mouse gets.
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "HoverToolTip.h"
#include "Lumenkit/CFloatDialog.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "ScheduleFixture.h"

namespace {
constexpr int kSchedulePage = 2;
constexpr uint32_t kTopDepartment = 1;
const QString kCompany = QStringLiteral("Brightwater Components Ltd.");
}  // namespace

class TestScheduleLayout : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PluginHarness> m_harness;
    QWidget* m_page = nullptr;

    Lumenkit::CFloatDialog* OpenPanel() const
    {
        for (auto* panel : m_page->findChildren<Lumenkit::CFloatDialog*>())
            if (panel->isVisible()) return panel;
        return nullptr;
    }

    // Shows the first sub-department of the company that has persons.
    void ShowDepartmentWithPersons()
    {
        std::vector<uint32_t> children;
        m_harness->Users()->GetChildDepIDByDepID(kTopDepartment, children);
        QWidget* combo = m_page->findChild<QWidget*>("cmbDeptSelect");
        auto* table = m_page->findChild<QTreeView*>("widgetTree");
        for (const uint32_t child : children) {
            QVERIFY(QMetaObject::invokeMethod(combo, "SignalDepartChange", Q_ARG(ulong, child)));
            if (QTest::qWaitFor([table] { return table->model()->rowCount() > 0; }, 500)) return;
        }
        QFAIL("no department with persons");
    }

    // The text is shown whole, or a mouse resting on the widget gets it whole.
    static void VerifyReadableWhole(QWidget* widget, const QString& text)
    {
        if (widget->fontMetrics().horizontalAdvance(text) <= widget->contentsRect().width()) return;
        QCOMPARE(RestingToolTip(widget), text);
    }

private slots:
    void initTestCase()
    {
        PluginHarness::Options options;
        options.demo = true;
        m_harness = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_harness->ShowPage(kSchedulePage);
        m_page = m_harness->Page(kSchedulePage);
        QVERIFY(m_page);
        ShowDepartmentWithPersons();
    }

    // The person's panel names the department by its whole path, longer than the panel's header
    // row leaves it.
    void personPanelShowsTheDepartmentPath()
    {
        auto* table = m_page->findChild<QTreeView*>("widgetTree");
        QWidget* cell = table->indexWidget(table->model()->index(0, 2));
        QVERIFY(cell);
        WhileModal(
            [this] {
                QTRY_VERIFY(OpenPanel());
                auto* path = OpenPanel()->findChild<QLabel*>("m_labDepart");
                QVERIFY(path);
                QVERIFY2(path->text().startsWith(kCompany + QLatin1Char('\\')), qPrintable(path->text()));
                QVERIFY(path->geometry().right() < path->parentWidget()->contentsRect().right());
                VerifyReadableWhole(path, path->text());
                PluginHarness::AnswerNext(RUZAR::KWMessageBox::Ok);
                QMetaObject::invokeMethod(OpenPanel(), "SignalBtnCloseClicked");
            },
            [cell] { QTest::mouseClick(cell->findChild<QPushButton*>("BtnEdit"), Qt::LeftButton); });
        QTRY_VERIFY(!OpenPanel());
    }

    void cleanupTestCase()
    {
        if (m_harness) m_harness->Shutdown();
    }
};

QTEST_MAIN(TestScheduleLayout)
#include "tst_ScheduleLayout.moc"
