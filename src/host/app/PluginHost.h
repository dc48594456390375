#pragma once
// Loads the attendance plug-in with QPluginLoader and drives it through the host's plug-in
// interface, in the host's order: name and permission code, resources, UI, widget, tear-down.

#include <QPluginLoader>
#include <QString>

namespace KWPluginAPI {
class IAbstractResourceManager;
class IClientUIPluginAPI;
}  // namespace KWPluginAPI
class QWidget;

class PluginHost {
public:
    PluginHost();
    ~PluginHost();

    // The plug-in beside the executable (plugins/libHoralux.so); false with error() on failure.
    bool Load(const QString& path = QString());
    bool Start(KWPluginAPI::IAbstractResourceManager* resources);
    // The attendance workspace; the caller's widget tree takes it over.
    QWidget* Workspace();
    // Tear-down: the workspace stays alive, the plug-in's own objects go.
    void Stop();

    QString error() const { return m_error; }
    KWPluginAPI::IClientUIPluginAPI* Plugin() const { return m_plugin; }
    static QString DefaultPluginPath();

private:
    QPluginLoader m_loader;
    KWPluginAPI::IClientUIPluginAPI* m_plugin = nullptr;
    bool m_started = false;
    QString m_error;
};
