#include "PluginHarness.h"

#include <QStackedWidget>
#include <QTest>

#include "KWPluginAPI/HostCommandEvent.h"
#include "Lumenkit/CNavigationBarCtrl.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

PluginHarness::PluginHarness() : PluginHarness(Options()) {}

PluginHarness::PluginHarness(const Options& options) : m_options(options) {}

PluginHarness::~PluginHarness() { Shutdown(); }

bool PluginHarness::Boot()
{
    if (m_options.dataDir.isEmpty()) {
        m_tempDir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_tempDir->path();
    } else {
        m_dataDir = m_options.dataDir;
    }
    RUZAR::KWMessageNotify::SetPopupsEnabled(false);
    ClearMessages();
    m_session = std::make_unique<HostSession>();
    HostSession::Options options;
    options.dataDir = m_dataDir;
    options.demo = m_options.demo;
    options.pluginPath = QStringLiteral(HORALUX_PLUGIN_PATH);
    if (!m_session->Start(options, &m_error))
        return false;
    m_workspace = m_session->Workspace();
    if (!m_workspace) {
        m_error = QStringLiteral("the plug-in built no workspace");
        return false;
    }
    m_workspace->resize(m_options.size);
    m_workspace->show();
    return QTest::qWaitForWindowExposed(m_workspace);
}

CorvLogic::IAccessControl* PluginHarness::Access() const
{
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
    if (stack)
        stack->setCurrentIndex(index);
}

void PluginHarness::AnswerNext(int button) { RUZAR::KWMessageBox::PushScriptedAnswer(button); }

QStringList PluginHarness::ShownMessages() { return RUZAR::KWMessageBox::ShownTexts(); }

QStringList PluginHarness::Notifications() { return RUZAR::KWMessageNotify::NotificationTexts(); }

void PluginHarness::ClearMessages()
{
    RUZAR::KWMessageBox::ClearScriptedAnswers();
    RUZAR::KWMessageBox::ClearShownTexts();
    RUZAR::KWMessageNotify::ClearNotifications();
}

void PluginHarness::Shutdown()
{
    if (!m_session)
        return;
    m_session->StopPlugin();
    m_session.reset();  // deletes the workspace, then the host objects
    m_workspace = nullptr;
}
