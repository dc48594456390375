/*
 * The page number is read once, in the constructor, and kept; a later change to the ini file shows
 * only in a newly built object.
 */
#include "CAttendSystemManager.h"

#include "CorvModel/GetConfigPath.h"
#include "Lumenkit/CIniFile.h"

namespace Horalux {

CAttendSystemManager::CAttendSystemManager(QObject* parent)
    : QObject(parent),
      m_ini(std::make_unique<Lumenkit::CIniFile>(
          CorvModel::GetConfigPath::instance()->GetAbsolutePath(QStringLiteral("SystemConfig.ini"))))
{
    m_initialPage = m_ini->ReadInt(QStringLiteral("NormalConfig"), QStringLiteral("InitialPage"), 0);
}

CAttendSystemManager::~CAttendSystemManager() = default;

}  // namespace Horalux
