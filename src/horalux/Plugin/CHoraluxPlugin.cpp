#include "CHoraluxPlugin.h"

#include "CHoralux.h"
#include "Registry/CResourceRegistry.h"

namespace Horalux {

CHoraluxPlugin::CHoraluxPlugin(QObject* parent) : QObject(parent), m_registry(new CResourceRegistry) {}

// Tear-down belongs to Uninit; the destructor only ends the QObject part.
CHoraluxPlugin::~CHoraluxPlugin() = default;

std::string CHoraluxPlugin::GetPluginName()
{
    return "Horalux";
}

std::string CHoraluxPlugin::GetRightCode()
{
    return "907";
}

bool CHoraluxPlugin::Init(KWPluginAPI::IAbstractResourceManager* resource)
{
    // The library stays loaded after Uninit: a host that starts the module again gets a new registry.
    if (!m_registry) m_registry = new CResourceRegistry;
    m_registry->AddResource(resource);
    return true;
}

bool CHoraluxPlugin::GetFlagA()
{
    return false;
}

bool CHoraluxPlugin::GetFlagB()
{
    return true;
}

void CHoraluxPlugin::Notify() {}

void CHoraluxPlugin::CreateUI()
{
    m_ui = new CHoralux(m_registry);
}

void CHoraluxPlugin::Uninit()
{
    // The main window lives on in the host's widget tree: it must lose the registry first.
    if (m_ui) {
        m_ui->DeleteWidgets();
        delete m_ui;
        m_ui = nullptr;
    }
    if (m_registry) {
        delete m_registry;
        m_registry = nullptr;
    }
}

KWPluginAPI::IAbstractUI* CHoraluxPlugin::GetUI()
{
    return m_ui;
}

}  // namespace Horalux
