#pragma once
// One running host: the store and host objects over a data folder, the configuration folder, the
// resources as working directory, and the attendance plug-in on top. Used by the program and by
// the tests' harness alike. Tear-down order: plug-in, workspace, host objects.

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "PluginHost.h"

class QWidget;
namespace HoraluxHost {
class HostMailSender;
class HostServices;
class SummaryScheduler;
}  // namespace HoraluxHost

class HostSession {
public:
    struct Options {
        QString dataDir;     // absolute; created owner-only when missing
        bool demo = false;   // simulated devices, and the sample company on a new store
        QString pluginPath;  // empty: the plug-in beside the executable
        // Told before the store's check takes long (a large store after an unclean stop).
        std::function<void(const QString&)> onLongCheck;
    };

    HostSession();
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // False with a text for the user when the store is refused or the plug-in cannot be loaded.
    // A refused store leaves the data folder as it was; a refusal after the store was accepted
    // goes to the log too.
    bool Start(const Options& options, QString* error);
    // The attendance workspace (built on first call).
    QWidget* Workspace();
    // The plug-in's tear-down; the workspace stays alive until the session ends.
    void StopPlugin();

    HoraluxHost::HostServices* Services() const { return m_services.get(); }
    HoraluxHost::HostMailSender* MailSender() const { return m_mailSender.get(); }
    HoraluxHost::SummaryScheduler* Scheduler() const { return m_scheduler.get(); }
    PluginHost& Plugin() { return m_plugin; }

    // Points the working directory at the resources folder (skin paths are relative to it).
    static bool EnterResourceFolder(QString* error);

private:
    // The configuration and log folders (owner-only), with the log and the configuration folder
    // pointed into them.
    static bool PrepareDataFolder(const QString& dataDir);
    // Logs the refusal of the start; false.
    static bool LogRefusal(const QString* error);
    bool PrepareReportFolder(const QString& dataDir, QString* error);
    void StartSummaryMail(const QString& dataDir);
    void StopSummaryMail();

    std::unique_ptr<HoraluxHost::HostServices> m_services;
    std::unique_ptr<HoraluxHost::HostMailSender> m_mailSender;
    std::unique_ptr<HoraluxHost::SummaryScheduler> m_scheduler;
    PluginHost m_plugin;
    QPointer<QWidget> m_workspace;
};
