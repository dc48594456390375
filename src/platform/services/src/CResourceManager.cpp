/*
 * Answers registrations from the path and the refuse switch alone, and keeps no record of them.
 */
#include "ResourceManager/CResourceManager.h"

namespace ResourceManager {

namespace {
constexpr int kRegistered = 0;
constexpr int kRefused = -1;
}  // namespace

CResourceManager* CResourceManager::Instance()
{
    static CResourceManager instance;
    return &instance;
}

int CResourceManager::InsertResource(const char* path, bool, int, int)
{
    // A null or empty path is refused even while the switch is off.
    if (!path || !*path || m_refuseAll) return kRefused;
    return kRegistered;
}

}  // namespace ResourceManager
