#pragma once
// The program as `./run --data-dir DIR` starts it, inside the test process: the host session over
// the data folder, the real plug-in loaded from its file, and the host's main window with its
// menus around the workspace. Quit() ends it as the File menu's Quit does, in the program's
// tear-down order (plug-in, window with the workspace, host objects).

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>
#include <memory>

#include "RUZAR/KWMessageNotify.h"
#include "app/HostSession.h"
#include "app/HostWindow.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

class RunningHost {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;

    explicit RunningHost(const QString& dataDir) : m_dataDir(dataDir) {}
    ~RunningHost() { Quit(); }
    RunningHost(const RunningHost&) = delete;
    RunningHost& operator=(const RunningHost&) = delete;

    // False with the reason in error when the store or the plug-in cannot be opened.
    bool Start(QString* error)
    {
        // Notifications are recorded, not popped up, so that no popup takes the focus of a dialog.
        RUZAR::KWMessageNotify::SetPopupsEnabled(false);
        m_session = std::make_unique<HostSession>();
        HostSession::Options options;
        options.dataDir = m_dataDir;
        options.pluginPath = QStringLiteral(HORALUX_PLUGIN_PATH);
        if (!m_session->Start(options, error)) return false;
        if (!m_session->Workspace()) {
            *error = QStringLiteral("the plug-in built no workspace");
            return false;
        }
        m_window = std::make_unique<HostWindow>(m_session->Workspace(), m_dataDir);
        m_window->resize(kWidth, kHeight);
        m_window->show();
        m_window->activateWindow();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    HostWindow* Window() const { return m_window.get(); }
    CorvLogic::IAccessControl* Access() const { return &m_session->Services()->AccessControl(); }
    CorvModel::ACSUserDataManager* Users() const { return &m_session->Services()->Users(); }

    // The workspace's page at that index of its stack.
    QWidget* Page(int index) const
    {
        auto* stack = m_window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        return stack ? stack->widget(index) : nullptr;
    }

    // Chooses the entry of the main window's menu with that title and text, as the mouse does;
    // false when there is none.
    bool ChooseMenu(const QString& menuTitle, const QString& entry) const
    {
        for (QAction* top : m_window->menuBar()->actions()) {
            if (!top->menu() || top->text().remove(QLatin1Char('&')) != menuTitle) continue;
            for (QAction* action : top->menu()->actions()) {
                if (action->text().remove(QLatin1Char('&')) != entry) continue;
                action->trigger();
                return true;
            }
        }
        return false;
    }

    void Quit()
    {
        if (!m_session) return;
        if (m_window) ChooseMenu(QStringLiteral("File"), QStringLiteral("Quit"));
        m_session->StopPlugin();
        m_window.reset();  // the workspace is its central widget
        m_session.reset();
    }

private:
    QString m_dataDir;
    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<HostWindow> m_window;
};
