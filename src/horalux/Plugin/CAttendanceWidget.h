#pragma once
// The widget face the host puts into its main window; builds the attendance main window on demand.

#include <QObject>
#include <QPointer>

#include "KWPluginAPI/PluginAPI.h"

namespace Horalux {

class CAttendanceCtrl;
class CResourceRegistry;

class CAttendanceWidget : public QObject, public KWPluginAPI::IAbstractWidget {
    Q_OBJECT
public:
    CAttendanceWidget(CResourceRegistry* registry, QObject* parent);
    ~CAttendanceWidget() override;

    std::string GetName() override;
    QWidget* GetWidget() override;
    QString GetTitle() override;
    QIcon GetIcon() override;
    QString GetDescription() override;
    QString GetIconPath() override;
    QString GetIconPath2() override;
    QString GetTabName() override;
    QIcon GetTabIcon() override;
    QString GetMenuName() override;
    QIcon GetMenuIcon() override;
    QVariant GetExtraData() override;
    bool GetFlag() override;

    // Stops the main window using the registry before the registry is destroyed.
    void ReleaseCtrl();

private:
    CResourceRegistry* m_registry;
    QPointer<CAttendanceCtrl> m_ctrl;
};

}  // namespace Horalux
