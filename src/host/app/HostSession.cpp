#include "HostSession.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include "CorvModel/GetConfigPath.h"
#include "Lumenkit/CommonFun.h"
#include "kwl/DPrintLog.h"
#include "demo/DemoCompany.h"
#include "store/HostServices.h"

namespace {
const char* const kConfigFolder = "config";
const char* const kLogFolder = "logs";
const char* const kLogFile = "horalux.log";

// Configuration files the host ships as templates; a file the user already has is kept.
void CopyConfigTemplates(const QString& resourceRoot, const QString& configFolder)
{
    const QDir templates(QDir(resourceRoot).filePath(QStringLiteral("config")));
    for (const QString& name : templates.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
        const QString target = QDir(configFolder).filePath(name);
        if (QFile::exists(target))
            continue;
        if (QFile::copy(templates.filePath(name), target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

bool MakeOwnerOnlyFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
}  // namespace

HostSession::HostSession() = default;

HostSession::~HostSession()
{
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
            *error = QObject::tr("The resources folder (skin and report definitions) was not found beside the "
                                 "program.");
        return false;
    }
    return true;
}

bool HostSession::Start(const Options& options, QString* error)
{
    const QString dataDir = QDir(options.dataDir).absolutePath();
    if (!MakeOwnerOnlyFolder(dataDir) || !MakeOwnerOnlyFolder(QDir(dataDir).filePath(kConfigFolder)) ||
        !MakeOwnerOnlyFolder(QDir(dataDir).filePath(kLogFolder))) {
        if (error)
            *error = QObject::tr("The data folder %1 cannot be created.").arg(dataDir);
        return false;
    }
    kwl::DPrintLog::SetLogFile(QDir(dataDir).filePath(QStringLiteral("%1/%2").arg(kLogFolder, kLogFile)).toStdString());
    CorvModel::GetConfigPath::instance()->SetRoot(QDir(dataDir).filePath(kConfigFolder));

    m_services = options.demo ? HoraluxHost::DemoCompany::Open(dataDir, error)
                              : HoraluxHost::HostServices::Open(dataDir, error);
    if (!m_services)
        return false;
    if (!EnterResourceFolder(error))
        return false;
    CopyConfigTemplates(QDir::currentPath(), CorvModel::GetConfigPath::instance()->Root());
    if (!m_plugin.Load(options.pluginPath)) {
        if (error)
            *error = m_plugin.error();
        return false;
    }
    m_plugin.Start(m_services->ResourceManager());
    return true;
}

QWidget* HostSession::Workspace()
{
    if (!m_workspace)
        m_workspace = m_plugin.Workspace();
    return m_workspace;
}

void HostSession::StopPlugin() { m_plugin.Stop(); }
