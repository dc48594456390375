#pragma once
// The host's resource registration: files the module is about to write (event pictures) are
// announced first, so that the host can refuse them, for example when its disk is full.

#include <atomic>

#include "platform_services_export.h"

namespace ResourceManager {

class PLATFORM_SERVICES_EXPORT CResourceManager {
public:
    static CResourceManager* Instance();

    // 0 when the file at path (NUL-terminated, UTF-8) may be written; non-zero when refused.
    int InsertResource(const char* path, bool keep, int kind, int alarmType);

    // Test hook: refuse every registration while set.
    void SetRefuseAll(bool refuse) { m_refuseAll = refuse; }

private:
    CResourceManager() = default;
    std::atomic<bool> m_refuseAll{false};
};

}  // namespace ResourceManager
