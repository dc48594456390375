#pragma once
// Boots the real plug-in through QPluginLoader on a temporary store, as the host does, and lets a
// test script the message boxes and read the notifications.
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

class PluginHarness {
public:
    struct Options {
        bool demo = false;       // simulated devices and the sample company
        QString dataDir;         // empty: a fresh temporary folder
        QSize size{1280, 800};
    };

    PluginHarness();
    explicit PluginHarness(const Options& options);
    ~PluginHarness();

    // Opens the store, loads the plug-in, builds and shows the workspace.
    bool Boot();
    QString Error() const { return m_error; }
    QString DataDir() const { return m_dataDir; }

    QWidget* Workspace() const { return m_workspace; }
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

    // The plug-in's tear-down and the end of the workspace, as at the host's exit.
    void Shutdown();

private:
    Options m_options;
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_dataDir;
    std::unique_ptr<HostSession> m_session;
    QWidget* m_workspace = nullptr;
    QString m_error;
};
