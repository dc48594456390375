// The attendance workspace: navigation, host commands, the window-state reply and tear-down.
#include <QStackedWidget>
#include <QtTest>

#include "FakeVaneManager.h"
#include "KWPluginAPI/HostCommandEvent.h"
#include "Lumenkit/CNavigationBarCtrl.h"
#include "Plugin/CAttendanceCtrl.h"
#include "Plugin/CAttendanceWidget.h"
#include "Plugin/CHoralux.h"
#include "Plugin/CHoraluxPlugin.h"
#include "Registry/CResourceRegistry.h"
#include "Toleron/QSystem.h"
#include "UI/AttendanceQuery/AttendanceQuery.h"
#include "UI/Configuration/AttConfiguration.h"

using namespace Horalux;

namespace {
// Finds the page stack by its object name anywhere below the window. findChild gives null when no
// such child exists, and the tests use the result unchecked, so renaming the widget ends them in a
// crash, not a failed comparison. Bar works the same way for the navigation list.
QStackedWidget* Stack(QWidget* window)
{
    return window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
}
Lumenkit::CNavigationBarCtrl* Bar(QWidget* window)
{
    return window->findChild<Lumenkit::CNavigationBarCtrl*>(QStringLiteral("TabList"));
}
// sendEvent runs the window's handler before it returns and takes no ownership, so the event can
// live on the stack and reply is already written, or left alone, when Send comes back.
void Send(QWidget* window, int command, qint64 parameter = 0, QRecoverSubWndBase** reply = nullptr)
{
    HostCommandEvent event(command, parameter, reply);
    QCoreApplication::sendEvent(window, &event);
}
}  // namespace

// Qt Test runs each private slot as one test. The slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnThePeriodPageWithEightItems()
    {
        CResourceRegistry registry;
        CAttendanceCtrl window(&registry, nullptr);
        // The stack has more pages than the bar has items: positions 0 to 7 have one, while pages
        // 8 and 9, the last checked by name below, have none.
        QCOMPARE(Stack(&window)->count(), 10);
        QCOMPARE(Stack(&window)->currentIndex(), 0);
        QCOMPARE(Stack(&window)->currentWidget()->objectName(), QStringLiteral("pAttendanceSetTime"));
        QCOMPARE(Bar(&window)->Count(), 8);
        QCOMPARE(Bar(&window)->ItemText(0), QStringLiteral("Attendance Period"));
        QCOMPARE(Bar(&window)->ItemText(7), QStringLiteral("Attendance configuration"));
        QCOMPARE(Bar(&window)->width() <= 60 || !window.isVisible(), true);
        QCOMPARE(Stack(&window)->widget(9)->objectName(), QStringLiteral("pAttendanceUserManger"));
    }

    void navigationClickShowsItsPage()
    {
        CResourceRegistry registry;
        CAttendanceCtrl window(&registry, nullptr);
        // The bar's own signal stands in for a mouse click, so the window need not be shown.
        emit Bar(&window)->SignalClickedItem(6);
        QCOMPARE(Stack(&window)->currentIndex(), 6);
        QCOMPARE(Bar(&window)->GetCurrentIndex(), 6);
    }

    void hostCommandsSelectPagesOrAreIgnored_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("expectedPage");
        QTest::newRow("period") << 0 << 0;
        QTest::newRow("schedule") << 2 << 2;
        QTest::newRow("report") << 5 << 5;
        QTest::newRow("statistics") << 4 << 4;
        // Pages 6 and 7 exist and a navigation click reaches 6, but the host's commands 6 and 7
        // must leave the page as it was. The expected 1 is the page chosen beforehand.
        QTest::newRow("holiday ignored") << 6 << 1;
        QTest::newRow("configuration ignored") << 7 << 1;
        QTest::newRow("negative ignored") << -1 << 1;
    }
    void hostCommandsSelectPagesOrAreIgnored()
    {
        QFETCH(int, command);
        QFETCH(int, expectedPage);
        CResourceRegistry registry;
        CAttendanceCtrl window(&registry, nullptr);
        // Moves off the opening page first. Otherwise command 0 would pass without doing anything,
        // and an ignored command could not be told from one that selects page 0.
        Send(&window, 1);
        Send(&window, command);
        QCOMPARE(Stack(&window)->currentIndex(), expectedPage);
    }

    void otherEventTypesAreIgnored()
    {
        CResourceRegistry registry;
        CAttendanceCtrl window(&registry, nullptr);
        // 1002 lies in Qt's range for custom events, which starts at QEvent::User (1000), so the
        // window must look at the exact type.
        QEvent other(static_cast<QEvent::Type>(1002));
        QCoreApplication::sendEvent(&window, &other);
        QCOMPARE(Stack(&window)->currentIndex(), 0);
    }

    void windowRecordOnlyInRecoveryModeFour()
    {
        CResourceRegistry registry;
        CAttendanceCtrl window(&registry, nullptr);
        QRecoverSubWndBase* reply = nullptr;
        // The mode is held by a process-wide object, not by the window, so the test puts it back
        // to 0 at its end for the tests that follow.
        Toleron::QSystem::GetInstance()->SetRecoverWindowMode(3);
        Send(&window, 106, 0x100000007LL, &reply);
        QCOMPARE(reply, nullptr);
        Send(&window, 106, 7, nullptr);  // no reply slot: nothing happens

        Toleron::QSystem::GetInstance()->SetRecoverWindowMode(4);
        window.hide();
        // The parameter is 64 bits wide: 0x100000007 is 2^32 + 7, and the record keeps 7.
        Send(&window, 106, 0x100000007LL, &reply);
        QVERIFY(reply);
        QCOMPARE(reply->type, 13);
        QCOMPARE(reply->parameter, 7);  // the low 32 bits
        QCOMPARE(reply->name, QByteArray("QRecoverSubWndBase"));
        QCOMPARE(reply->visible, false);

        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream carries no field names, so the reads below must follow the written order and
        // types exactly: 32-bit parameter, name, 32-bit type, visibility.
        reply->write(out);
        QDataStream in(bytes);
        qint32 parameter = 0;
        QByteArray name;
        qint32 type = 0;
        bool visible = true;
        in >> parameter >> name >> type >> visible;
        QCOMPARE(parameter, 7);
        QCOMPARE(name, QByteArray("QRecoverSubWndBase"));
        QCOMPARE(type, 13);
        QCOMPARE(visible, false);
        // The record belongs to whoever asked for it, so the test deletes it.
        delete reply;
        Toleron::QSystem::GetInstance()->SetRecoverWindowMode(0);
    }

    void gotoAttendancePointShowsTheTerminalsTab()
    {
        CResourceRegistry registry;
        CAttendanceCtrl window(&registry, nullptr);
        auto* query = window.findChild<AttendanceQuery*>(QStringLiteral("pAttendanceQuery"));
        QVERIFY(query);
        // The signal must move three things together: the page stack, the marked navigation item
        // and the tab inside the configuration page.
        emit query->sgnGotoAttPoint();
        QCOMPARE(Stack(&window)->currentIndex(), 7);
        QCOMPARE(Bar(&window)->GetCurrentIndex(), 7);
        auto* configuration = window.findChild<AttConfiguration*>(QStringLiteral("pAttendanceConfiguration"));
        QCOMPARE(configuration->CurrentTab(), 0);
    }

    void nullRegistryKeepsThePreviousOne()
    {
        CResourceRegistry first;
        CAttendanceCtrl window(&first, nullptr);
        window.SetResourceRegistry(nullptr);
        QCOMPARE(window.ResourceRegistry(), &first);
    }

    void tearDownLeavesTheWindowWithoutRegistry()
    {
        auto* plugin = new CHoraluxPlugin;
        FakeVaneManager manager;
        plugin->Init(&manager);
        plugin->CreateUI();
        // A QPointer turns null when its widget is destroyed, which lets the check after Uninit
        // tell whether the window survived it. ctrl below is a plain pointer to the same object
        // and is usable only as long as this one is set.
        QPointer<QWidget> window = plugin->GetUI()->GetWidget()->GetWidget();
        auto* ctrl = qobject_cast<CAttendanceCtrl*>(window.data());
        QVERIFY(ctrl && ctrl->ResourceRegistry());
        plugin->Uninit();
        QVERIFY(window);
        QCOMPARE(ctrl->ResourceRegistry(), nullptr);
        QCOMPARE(plugin->GetUI(), nullptr);
        delete window.data();  // pages still reach only host objects, which outlive the window
        delete plugin;
    }

    void sdkCallbackRefusesNullArguments()
    {
        TklSdk::TKLSDKCBMessage message;
        int user = 0;
        // The first argument is null in all three calls, so the result hangs on the other two:
        // either one missing gives -1, both present give 0.
        QCOMPARE(CAttendanceCtrl::SdkMessageCallback(nullptr, nullptr, &user), -1);
        QCOMPARE(CAttendanceCtrl::SdkMessageCallback(nullptr, &message, nullptr), -1);
        QCOMPARE(CAttendanceCtrl::SdkMessageCallback(nullptr, &message, &user), 0);
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"
