/*
 * Brings up the host over one data folder and takes it down again. Start opens the store, makes
 * the folders, moves the working directory to the resources, copies configuration and report
 * files, starts the summary mail and last loads the plug-in, which is handed the store's resource
 * manager. Later steps lean on earlier ones, and a refusal ends the start at once. The
 * configuration root, log file, report folder and mail sender are set for the whole process, so
 * two sessions at a time would overwrite each other's.
 */
#include "HostSession.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include "CorvModel/GetConfigPath.h"
#include "Lumenkit/CommonFun.h"
#include "Toleron/AttSummaryMail.h"
#include "Toleron/ReportFolder.h"
#include "demo/DemoCompany.h"
#include "kwl/DPrintLog.h"
#include "mail/HostMailSender.h"
#include "mail/SummaryScheduler.h"
#include "store/HostServices.h"

namespace {
const char* const kConfigFolder = "config";
const char* const kLogFolder = "logs";
const char* const kLogFile = "horalux.log";
const char* const kReportFolder = "reports";
const char* const kSystemConfigFile = "SystemConfig.ini";
const char* const kOutboxFolder = "mail/outbox";
const char* const kScheduleStateFile = "mail/SummaryState.ini";
const int kLogError = 6;

// Configuration files the host ships as templates; a file the user already has is kept.
void CopyConfigTemplates(const QString& resourceRoot, const QString& configFolder)
{
    const QDir templates(QDir(resourceRoot).filePath(QStringLiteral("config")));
    for (const QString& name : templates.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
        const QString target = QDir(configFolder).filePath(name);
        if (QFile::exists(target)) continue;
        // QFile::copy carries the source's permissions over, and a read-only template would leave
        // the user a file that can't be edited.
        if (QFile::copy(templates.filePath(name), target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

bool MakeOwnerOnlyFolder(const QString& path)
{
    if (!QDir().mkpath(path)) return false;
    // Set even when the folder was there already, so that an existing one with wider rights is
    // narrowed to its owner.
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The shipped report definitions replace those in the writable report folder at every start, so that
// the folder always holds the program's own; the exports beside them stay.
bool CopyReportDefinitions(const QString& resourceRoot, const QString& reportFolder)
{
    const QDir shipped(QDir(resourceRoot).filePath(QString::fromLatin1(kReportFolder)));
    bool ok = true;
    for (const QString& name : shipped.entryList({QStringLiteral("*.ncr")}, QDir::Files)) {
        const QString target = QDir(reportFolder).filePath(name);
        const QString fresh = target + QStringLiteral(".new");
        // A .new file left by an interrupted start would make QFile::copy fail, since it never
        // overwrites.
        QFile::remove(fresh);
        if (!QFile::copy(shipped.filePath(name), fresh) ||
            !QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner)) {
            ok = false;
            continue;
        }
        // QFile::rename doesn't replace an existing file either, so the old definition goes first,
        // and only once the fresh copy is complete. A file that fails doesn't stop the rest; it
        // only turns the result false.
        QFile::remove(target);
        ok = QFile::rename(fresh, target) && ok;
    }
    return ok;
}
}  // namespace

HostSession::HostSession() = default;

// Copes with a start that failed at any step: the stops test what exists, and the QPointer is null
// when a window that owned the workspace has already deleted it.
HostSession::~HostSession()
{
    StopSummaryMail();
    StopPlugin();
    // Pages call the store while they are destroyed: the workspace goes before the host objects.
    delete m_workspace.data();
    m_services.reset();
}

bool HostSession::EnterResourceFolder(QString* error)
{
    const QString root = Lumenkit::CommonFun::FindResourceRoot();
    if (root.isEmpty() || !QDir::setCurrent(root)) {
        if (error)
            *error = QObject::tr(
                "The resources folder (skin and report definitions) was not found beside the "
                "program.");
        return false;
    }
    return true;
}

bool HostSession::Start(const Options& options, QString* error)
{
    // Made absolute before EnterResourceFolder changes the working directory; a relative path
    // would point elsewhere afterwards.
    const QString dataDir = QDir(options.dataDir).absolutePath();
    // Nothing is made in the data folder before its store is accepted: a refused store leaves the
    // folder as it was, and its refusal reaches the user alone (the folder may not be written).
    HoraluxHost::HostServices::Options storeOptions;
    storeOptions.onLongCheck = options.onLongCheck;
    m_services = options.demo ? HoraluxHost::DemoCompany::Open(dataDir, error)
                              : HoraluxHost::HostServices::Open(dataDir, storeOptions, error);
    if (!m_services) return false;
    if (!PrepareDataFolder(dataDir)) {
        if (error) *error = QObject::tr("The data folder %1 cannot be created.").arg(dataDir);
        return false;
    }
    // From here on every refusal of the start is also logged.
    if (!EnterResourceFolder(error)) return LogRefusal(error);
    // Needs both earlier steps: the current folder is the resource root by now, and
    // PrepareDataFolder has set the configuration root.
    CopyConfigTemplates(QDir::currentPath(), CorvModel::GetConfigPath::instance()->Root());
    if (!PrepareReportFolder(dataDir, error)) return LogRefusal(error);
    StartSummaryMail(dataDir);
    if (!m_plugin.Load(options.pluginPath)) {
        if (error) *error = m_plugin.error();
        return LogRefusal(error);
    }
    m_plugin.Start(m_services->ResourceManager());
    return true;
}

bool HostSession::PrepareDataFolder(const QString& dataDir)
{
    if (!MakeOwnerOnlyFolder(dataDir) || !MakeOwnerOnlyFolder(QDir(dataDir).filePath(kConfigFolder)) ||
        !MakeOwnerOnlyFolder(QDir(dataDir).filePath(kLogFolder)))
        return false;
    kwl::DPrintLog::SetLogFile(
        QDir(dataDir).filePath(QStringLiteral("%1/%2").arg(kLogFolder, kLogFile)).toStdString());
    CorvModel::GetConfigPath::instance()->SetRoot(QDir(dataDir).filePath(kConfigFolder));
    return true;
}

bool HostSession::LogRefusal(const QString* error)
{
    kwl::DPrintLog::Log("app/HostSession", __LINE__, __func__, "", kLogError, "the start was refused: %s",
                        error ? qPrintable(*error) : "");
    return false;
}

QWidget* HostSession::Workspace()
{
    // The QPointer clears itself when the widget is destroyed, so a later call asks the plug-in
    // again instead of returning a dangling pointer.
    if (!m_workspace) m_workspace = m_plugin.Workspace();
    return m_workspace;
}

void HostSession::StopPlugin()
{
    m_plugin.Stop();
}

bool HostSession::PrepareReportFolder(const QString& dataDir, QString* error)
{
    const QString folder = QDir(dataDir).filePath(QString::fromLatin1(kReportFolder));
    if (!MakeOwnerOnlyFolder(folder)) {
        if (error) *error = QObject::tr("The report folder %1 cannot be created.").arg(folder);
        return false;
    }
    // A definition that could not be copied is logged but doesn't stop the start; only a folder
    // that can't be made does.
    if (!CopyReportDefinitions(QDir::currentPath(), folder))
        kwl::DPrintLog::Log("app/HostSession", __LINE__, __func__, "", kLogError,
                            "not every report definition could be copied into %s", qPrintable(folder));
    Toleron::QSetReportDirPath(folder);
    return true;
}

void HostSession::StartSummaryMail(const QString& dataDir)
{
    const QString ini =
        CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString::fromLatin1(kSystemConfigFile));
    const QDir data(dataDir);
    m_mailSender =
        std::make_unique<HoraluxHost::HostMailSender>(ini, data.filePath(QString::fromLatin1(kOutboxFolder)));
    // Only a bare pointer is handed over while m_mailSender owns the object, so StopSummaryMail
    // has to withdraw it before the sender is destroyed.
    Toleron::AttSummaryMail::GetInstance()->SetSender(m_mailSender.get());
    m_scheduler = std::make_unique<HoraluxHost::SummaryScheduler>(
        ini, data.filePath(QString::fromLatin1(kScheduleStateFile)));
    m_scheduler->Start();
}

void HostSession::StopSummaryMail()
{
    // The order runs from user to used: scheduler stopped, sender withdrawn, then both destroyed.
    // A second call finds null pointers and does nothing.
    if (m_scheduler) m_scheduler->Stop();
    if (m_mailSender) Toleron::AttSummaryMail::GetInstance()->SetSender(nullptr);
    m_scheduler.reset();
    m_mailSender.reset();  // waits for the mails still being sent
}
