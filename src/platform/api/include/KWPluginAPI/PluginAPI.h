#pragma once
// The host's plug-in interface. The host loads a plug-in with QPluginLoader, casts its instance to
// IClientUIPluginAPI and drives it through these operations.

#include <QIcon>
#include <QString>
#include <QVariant>
#include <QtPlugin>
#include <string>

#include "platform_api_export.h"

class QWidget;

namespace KWPluginAPI {

class PLATFORM_API_EXPORT IAbstractResourceManager {
public:
    virtual ~IAbstractResourceManager();
    virtual std::string GetName() = 0;
};

class PLATFORM_API_EXPORT IAbstractWidget {
public:
    virtual ~IAbstractWidget();
    virtual std::string GetName() = 0;
    virtual QWidget* GetWidget() = 0;
    virtual QString GetTitle() = 0;
    virtual QIcon GetIcon() = 0;
    virtual QString GetDescription() = 0;
    virtual QString GetIconPath() = 0;
    virtual QString GetIconPath2() = 0;
    virtual QString GetTabName() = 0;
    virtual QIcon GetTabIcon() = 0;
    virtual QString GetMenuName() = 0;
    virtual QIcon GetMenuIcon() = 0;
    virtual QVariant GetExtraData() = 0;
    virtual bool GetFlag() = 0;
};

class PLATFORM_API_EXPORT IAbstractUI {
public:
    virtual ~IAbstractUI();
    virtual IAbstractWidget* GetWidget() = 0;
    virtual IAbstractWidget* FindWidget(const std::string& name) = 0;
};

class PLATFORM_API_EXPORT IPluginAPI {
public:
    virtual ~IPluginAPI();
    virtual std::string GetPluginName() = 0;
};

class PLATFORM_API_EXPORT IClientUIPluginAPI : public IPluginAPI {
public:
    ~IClientUIPluginAPI() override;
    virtual std::string GetRightCode();  // "Default Right" unless overridden
    virtual bool Init(IAbstractResourceManager* resource) = 0;
    virtual bool GetFlagA() = 0;
    virtual bool GetFlagB() = 0;
    virtual void Notify() = 0;
    virtual void CreateUI() = 0;
    virtual void Uninit() = 0;
    virtual IAbstractUI* GetUI() = 0;
};

}  // namespace KWPluginAPI

#define KWPluginAPI_IClientUIPluginAPI_iid "com.KWPluginAPI.IClientUIPluginAPI(1.0)"
Q_DECLARE_INTERFACE(KWPluginAPI::IClientUIPluginAPI, KWPluginAPI_IClientUIPluginAPI_iid)
