#pragma once
// The one harness: boots the real plug-in through QPluginLoader on a temporary store, as the host
// does, and lets a test script the message boxes and read the notifications. With hostWindow set it
// is the program as `./run --data-dir DIR` starts it: the host's main window with its menus around
// the workspace, ended by Quit() as the File menu's Quit ends it.
//
//   PluginHarness h;
//   QVERIFY2(h.Boot(), qPrintable(h.Error()));
//   h.AnswerNext(RUZAR::KWMessageBox::Yes);
//   auto* button = h.Find<QPushButton>("btnAdd");

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "app/HostSession.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}
class HostWindow;

class PluginHarness {
public:
    struct Options {
        bool demo = false;  // simulated devices and the sample company
        QString dataDir;    // empty: a fresh temporary folder
        QSize size{1280, 800};
        bool hostWindow = false;  // the workspace inside the host's main window, not on its own
    };

    PluginHarness();
    explicit PluginHarness(const Options& options);
    ~PluginHarness();

    // Opens the store, loads the plug-in, builds and shows the workspace.
    bool Boot();
    QString Error() const { return m_error; }
    QString DataDir() const { return m_dataDir; }

    QWidget* Workspace() const { return m_workspace; }
    HostWindow* Window() const { return m_window.get(); }  // null without hostWindow
    HostSession& Session() { return *m_session; }
    CorvLogic::IAccessControl* Access() const;
    CorvModel::ACSUserDataManager* Users() const;

    template <typename T>
    T* Find(const QString& objectName) const
    {
        return m_workspace ? m_workspace->findChild<T*>(objectName) : nullptr;
    }
    // The page on the workspace's stack with that index.
    QWidget* Page(int index) const;
    void ShowPage(int index);

    // Message boxes: queue the answers of the next boxes (Yes 0x4000, No 0x10000, OK 0x400).
    static void AnswerNext(int button);
    static QStringList ShownMessages();
    // Transient notifications posted since the last clear.
    static QStringList Notifications();
    static void ClearMessages();

    // Chooses the entry of the main window's menu with that title and text, as the mouse does;
    // false when there is none or no main window.
    bool ChooseMenu(const QString& menuTitle, const QString& entry) const;

    // The plug-in's tear-down and the end of the workspace, as at the host's exit.
    void Shutdown();
    // File > Quit on the main window first, then the tear-down in the program's order (plug-in,
    // window with the workspace, host objects).
    void Quit();

private:
    Options m_options;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_dataDir;
    bool ShowWorkspace();
    bool ShowHostWindow();

    std::unique_ptr<HostSession> m_session;
    std::unique_ptr<HostWindow> m_window;
    QWidget* m_workspace = nullptr;
    QString m_error;
};
