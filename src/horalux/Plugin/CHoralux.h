#pragma once
// The module's UI object: keeps its one widget face.

#include <QList>

#include "KWPluginAPI/PluginAPI.h"

namespace Horalux {

class CAttendanceWidget;
class CResourceRegistry;

class CHoralux : public KWPluginAPI::IAbstractUI {
public:
    explicit CHoralux(CResourceRegistry* registry);
    ~CHoralux() override;

    KWPluginAPI::IAbstractWidget* GetWidget() override;
    KWPluginAPI::IAbstractWidget* FindWidget(const std::string& name) override;
    // Each face first clears its main window's registry, then is deleted.
    void DeleteWidgets();

private:
    QList<CAttendanceWidget*> m_widgets;
    CResourceRegistry* m_registry;
};

}  // namespace Horalux
