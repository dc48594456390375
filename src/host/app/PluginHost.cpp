/*
 * Loads the plug-in library, checks that it is the expected one and passes calls on to it. Load
 * comes first, then Start, then Workspace; without a loaded plug-in the later calls do nothing or
 * report failure. Stop may be called repeatedly.
 */
#include "PluginHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "KWPluginAPI/PluginAPI.h"

namespace {
const char* const kPluginName = "Horalux";
const char* const kPluginRight = "907";
}  // namespace

PluginHost::PluginHost() = default;

PluginHost::~PluginHost()
{
    Stop();
}

QString PluginHost::DefaultPluginPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../plugins/libHoralux.so"));
}

bool PluginHost::Load(const QString& path)
{
    m_loader.setFileName(path.isEmpty() ? DefaultPluginPath() : path);
    QObject* instance = m_loader.instance();
    m_plugin = qobject_cast<KWPluginAPI::IClientUIPluginAPI*>(instance);
    if (!m_plugin) {
        // No instance means the library didn't load; an instance that fails the cast is a Qt
        // plug-in of another interface.
        m_error = instance ? QStringLiteral("%1 is not an attendance plug-in").arg(m_loader.fileName())
                           : m_loader.errorString();
        return false;
    }
    if (m_plugin->GetPluginName() != kPluginName || m_plugin->GetRightCode() != kPluginRight) {
        m_error = QStringLiteral("%1 is not the attendance plug-in").arg(m_loader.fileName());
        // Cleared so that Start, Workspace and Stop treat it as not loaded.
        m_plugin = nullptr;
        return false;
    }
    return true;
}

bool PluginHost::Start(KWPluginAPI::IAbstractResourceManager* resources)
{
    if (!m_plugin) return false;
    m_plugin->Init(resources);
    m_plugin->CreateUI();
    // Set even if no UI came of it, since Init has run and Stop owes it an Uninit.
    m_started = true;
    return m_plugin->GetUI() != nullptr;
}

QWidget* PluginHost::Workspace()
{
    if (!m_plugin || !m_plugin->GetUI() || !m_plugin->GetUI()->GetWidget()) return nullptr;
    return m_plugin->GetUI()->GetWidget()->GetWidget();
}

void PluginHost::Stop()
{
    if (m_plugin && m_started) m_plugin->Uninit();
    m_started = false;
}
