/*
 * Runs the plug-in in a real host session for a test, with its workspace shown alone or inside the
 * host window. Boot must succeed before pages or menus are used, since it creates the session,
 * finds the workspace and shows it. Message boxes and notifications are read and answered through
 * static state shared by the whole process, which Boot clears. Quit and the destructor both end in
 * Shutdown.
 */
#include "PluginHarness.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>

#include "KWPluginAPI/HostCommandEvent.h"
#include "Lumenkit/CNavigationBarCtrl.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "app/HostWindow.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

PluginHarness::PluginHarness() : PluginHarness(Options()) {}

// Only keeps the options; nothing is started or shown until Boot.
PluginHarness::PluginHarness(const Options& options) : m_options(options) {}

PluginHarness::~PluginHarness()
{
    Quit();
}

// On failure m_error holds the reason when the session does not start or gives no workspace; a
// window that is never exposed only gives false.
bool PluginHarness::Boot()
{
    if (m_options.dataDir.isEmpty()) {
        m_tempDir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_tempDir->path();
    } else {
        m_dataDir = m_options.dataDir;
    }
    RUZAR::KWMessageNotify::SetPopupsEnabled(false);
    // Cleared before the session starts, so messages raised during the start stay readable, while
    // answers scripted before Boot are lost.
    ClearMessages();
    m_session = std::make_unique<HostSession>();
    HostSession::Options options;
    options.dataDir = m_dataDir;
    options.demo = m_options.demo;
    options.pluginPath = QStringLiteral(HORALUX_PLUGIN_PATH);
    if (!m_session->Start(options, &m_error)) return false;
    m_workspace = m_session->Workspace();
    if (!m_workspace) {
        m_error = QStringLiteral("the plug-in built no workspace");
        return false;
    }
    return m_options.hostWindow ? ShowHostWindow() : ShowWorkspace();
}

bool PluginHarness::ShowWorkspace()
{
    m_workspace->resize(m_options.size);
    m_workspace->show();
    return QTest::qWaitForWindowExposed(m_workspace);
}

bool PluginHarness::ShowHostWindow()
{
    m_window = std::make_unique<HostWindow>(m_workspace, m_dataDir);
    m_window->resize(m_options.size);
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowExposed(m_window.get());
}

CorvLogic::IAccessControl* PluginHarness::Access() const
{
    // Null before Boot and after Shutdown, so ask again instead of keeping the pointer.
    return m_session && m_session->Services() ? &m_session->Services()->AccessControl() : nullptr;
}

CorvModel::ACSUserDataManager* PluginHarness::Users() const
{
    return m_session && m_session->Services() ? &m_session->Services()->Users() : nullptr;
}

QWidget* PluginHarness::Page(int index) const
{
    auto* stack = Find<QStackedWidget>(QStringLiteral("stackedWidget"));
    return stack ? stack->widget(index) : nullptr;
}

// Navigation items go through the bar, as a click does; pages without an item through the stack.
void PluginHarness::ShowPage(int index)
{
    auto* bar = Find<Lumenkit::CNavigationBarCtrl>(QStringLiteral("TabList"));
    if (bar && index < bar->Count()) {
        emit bar->SignalClickedItem(index);
        return;
    }
    auto* stack = Find<QStackedWidget>(QStringLiteral("stackedWidget"));
    if (stack) stack->setCurrentIndex(index);
}

void PluginHarness::AnswerNext(int button)
{
    RUZAR::KWMessageBox::PushScriptedAnswer(button);
}

QStringList PluginHarness::ShownMessages()
{
    return RUZAR::KWMessageBox::ShownTexts();
}

QStringList PluginHarness::Notifications()
{
    return RUZAR::KWMessageNotify::NotificationTexts();
}

void PluginHarness::ClearMessages()
{
    RUZAR::KWMessageBox::ClearScriptedAnswers();
    RUZAR::KWMessageBox::ClearShownTexts();
    RUZAR::KWMessageNotify::ClearNotifications();
}

bool PluginHarness::ChooseMenu(const QString& menuTitle, const QString& entry) const
{
    if (!m_window) return false;
    for (QAction* top : m_window->menuBar()->actions()) {
        // Menu texts carry '&' before their shortcut letter, so "&File" is compared as "File".
        // text() returns a copy, and the menu itself is not changed.
        if (!top->menu() || top->text().remove(QLatin1Char('&')) != menuTitle) continue;
        for (QAction* action : top->menu()->actions()) {
            if (action->text().remove(QLatin1Char('&')) != entry) continue;
            action->trigger();
            return true;
        }
    }
    return false;
}

void PluginHarness::Shutdown()
{
    // Makes a second call harmless, as when a test shuts down itself and the destructor follows.
    if (!m_session) return;
    // The plug-in is stopped while its widgets and the host objects still exist; the resets below
    // destroy them.
    m_session->StopPlugin();
    m_window.reset();   // the workspace is its central widget
    m_session.reset();  // deletes the workspace when it stands alone, then the host objects
    m_workspace = nullptr;
}

void PluginHarness::Quit()
{
    // With a host window the test leaves as a user would, through the menu. Shutdown follows
    // whether or not the entry was found.
    if (m_session && m_window) ChooseMenu(QStringLiteral("File"), QStringLiteral("Quit"));
    Shutdown();
}
