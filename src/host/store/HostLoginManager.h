#pragma once
// The operator of this host: the name written as handler into processing entries.

#include <mutex>

#include "KWPluginAPI/IVaneManager.h"

namespace HoraluxHost {

class HostLoginManager : public ILoginManager {
public:
    // Starts with the name of the account that runs the host.
    HostLoginManager();
    ~HostLoginManager() override;

    std::string GetLoginUserName() override;
    void SetLoginUserName(const std::string& name);

private:
    std::mutex m_mutex;
    std::string m_name;
};

}  // namespace HoraluxHost
