/*
 * Holds the operator's name, first taken from the USER variable or a fallback, behind a mutex so
 * that threads can read and change it.
 */
#include "store/HostLoginManager.h"

#include <QString>
#include <QtGlobal>

namespace HoraluxHost {

namespace {
const char kFallbackName[] = "Operator";
}

HostLoginManager::HostLoginManager()
{
    const QString account = qEnvironmentVariable("USER");
    m_name = account.isEmpty() ? std::string(kFallbackName) : account.toStdString();
}

HostLoginManager::~HostLoginManager() = default;

std::string HostLoginManager::GetLoginUserName()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy made under the lock, so later changes cannot touch it.
    return m_name;
}

void HostLoginManager::SetLoginUserName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_name = name;
}

}  // namespace HoraluxHost
