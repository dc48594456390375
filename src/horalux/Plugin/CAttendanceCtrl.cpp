#include "CAttendanceCtrl.h"

namespace Horalux {

CAttendanceCtrl::CAttendanceCtrl(CResourceRegistry* registry, QWidget* parent)
    : QWidget(parent), m_registry(registry)
{
    setObjectName(QStringLiteral("CAttendanceCtrl"));
}

CAttendanceCtrl::~CAttendanceCtrl() = default;

void CAttendanceCtrl::SetResourceRegistry(CResourceRegistry* registry)
{
    if (registry)
        m_registry = registry;
}

void CAttendanceCtrl::ClearResourceRegistry() { m_registry = nullptr; }

}  // namespace Horalux
