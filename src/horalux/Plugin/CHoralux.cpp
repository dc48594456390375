/*
 * Creates the widget face on the first GetWidget call and reuses it; FindWidget only searches, so
 * it returns null before that.
 */
#include "CHoralux.h"

#include "CAttendanceWidget.h"

namespace Horalux {

CHoralux::CHoralux(CResourceRegistry* registry) : m_registry(registry) {}

CHoralux::~CHoralux() = default;

KWPluginAPI::IAbstractWidget* CHoralux::GetWidget()
{
    if (m_widgets.isEmpty()) m_widgets.append(new CAttendanceWidget(m_registry, nullptr));
    return m_widgets.first();
}

KWPluginAPI::IAbstractWidget* CHoralux::FindWidget(const std::string& name)
{
    for (CAttendanceWidget* widget : qAsConst(m_widgets)) {
        if (widget && widget->GetName() == name) return widget;
    }
    return nullptr;
}

void CHoralux::DeleteWidgets()
{
    for (CAttendanceWidget* widget : qAsConst(m_widgets)) {
        if (!widget) continue;
        // Has to precede the delete, since the face holds the pointer through which its workspace
        // is reached.
        widget->ReleaseCtrl();
        delete widget;
    }
    m_widgets.clear();
}

}  // namespace Horalux
