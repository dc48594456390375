/*
 * Answers the host with fixed names and empty icons, and builds the workspace on the first
 * GetWidget call, returning the same one afterwards. The workspace gets no parent here and the
 * destructor does not delete it. If it is deleted elsewhere, the QPointer turns null: GetWidget
 * then builds a new one and ReleaseCtrl does nothing.
 */
#include "CAttendanceWidget.h"

#include "CAttendanceCtrl.h"

namespace Horalux {

CAttendanceWidget::CAttendanceWidget(CResourceRegistry* registry, QObject* parent)
    : QObject(parent), m_registry(registry)
{
}

CAttendanceWidget::~CAttendanceWidget() = default;

std::string CAttendanceWidget::GetName()
{
    return "Horalux";
}

QWidget* CAttendanceWidget::GetWidget()
{
    if (m_ctrl) return m_ctrl;
    m_ctrl = new CAttendanceCtrl(m_registry, nullptr);
    m_ctrl->SetResourceRegistry(m_registry);
    return m_ctrl;
}

QString CAttendanceWidget::GetTitle()
{
    return QObject::tr("Attendance-Moudle");
}

QIcon CAttendanceWidget::GetIcon()
{
    return QIcon();
}

QString CAttendanceWidget::GetDescription()
{
    return tr("attendance details");
}

QString CAttendanceWidget::GetIconPath()
{
    return QStringLiteral("./Skin/ReduvUrid/Horalux/Attendance/Attendance.png");
}

QString CAttendanceWidget::GetIconPath2()
{
    return GetIconPath();
}

QString CAttendanceWidget::GetTabName()
{
    return QStringLiteral("AttendanceTabName");
}

QIcon CAttendanceWidget::GetTabIcon()
{
    return QIcon();
}

QString CAttendanceWidget::GetMenuName()
{
    return QStringLiteral("AttendanceMenuName");
}

QIcon CAttendanceWidget::GetMenuIcon()
{
    return QIcon();
}

QVariant CAttendanceWidget::GetExtraData()
{
    return QVariant();
}

bool CAttendanceWidget::GetFlag()
{
    return false;
}

void CAttendanceWidget::ReleaseCtrl()
{
    // Only the registry is taken away; the workspace stays alive and m_ctrl still points to it.
    if (m_ctrl) m_ctrl->ClearResourceRegistry();
}

}  // namespace Horalux
