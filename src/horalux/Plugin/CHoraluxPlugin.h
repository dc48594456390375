#pragma once
// The plug-in object the host obtains through Qt's plug-in mechanism. It owns the host registry and
// the UI object and answers the host's plug-in interface.

#include <QObject>

#include "KWPluginAPI/PluginAPI.h"

namespace Horalux {

class CHoralux;
class CResourceRegistry;

class CHoraluxPlugin : public QObject, public KWPluginAPI::IClientUIPluginAPI {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "Horalux.json")
    Q_INTERFACES(KWPluginAPI::IClientUIPluginAPI)
public:
    explicit CHoraluxPlugin(QObject* parent = nullptr);
    ~CHoraluxPlugin() override;

    std::string GetPluginName() override;
    std::string GetRightCode() override;
    bool Init(KWPluginAPI::IAbstractResourceManager* resource) override;
    bool GetFlagA() override;
    bool GetFlagB() override;
    void Notify() override;
    void CreateUI() override;
    void Uninit() override;
    KWPluginAPI::IAbstractUI* GetUI() override;

private:
    CHoralux* m_ui = nullptr;
    CResourceRegistry* m_registry = nullptr;
};

}  // namespace Horalux
