#pragma once
// The platform SDK of this host: module kind 7 takes callback registrations and hands messages
// to the registered callbacks; no other kind exists. Face-device searches are the host's (SetIntelligent).

#include <mutex>
#include <utility>
#include <vector>

#include "KWPluginAPI/IVaneManager.h"

namespace HoraluxHost {

class SimulatedSdkModule : public TklSdk::ITKLSDKFuncBase {
public:
    ~SimulatedSdkModule() override;
    // 0; registering the same callback and user twice keeps one registration.
    int RegisterCallback(TklSdk::TKLSDKCallback callback, void* user) override;
    // 0 when it was registered, -1 otherwise.
    int UnregisterCallback(TklSdk::TKLSDKCallback callback, void* user) override;
    // Calls every registered callback with the message; the number called.
    int Dispatch(const TklSdk::TKLSDKCBMessage& message);

private:
    std::mutex m_mutex;
    std::vector<std::pair<TklSdk::TKLSDKCallback, void*>> m_callbacks;
};

class SimulatedSdkManager : public ITKLSDKManager {
public:
    static constexpr int kAttendanceModule = 7;

    ~SimulatedSdkManager() override;
    TklSdk::ITKLSDKFuncBase* GetFuncBase(int kind) override;
    SimulatedSdkModule& AttendanceModule() { return m_attendance; }
    // The face-device searches; none until the host sets them.
    TklSdk::ITKLSDKIntelligent* GetIntelligent() override { return m_intelligent; }
    void SetIntelligent(TklSdk::ITKLSDKIntelligent* intelligent) { m_intelligent = intelligent; }

private:
    SimulatedSdkModule m_attendance;
    TklSdk::ITKLSDKIntelligent* m_intelligent = nullptr;
};

}  // namespace HoraluxHost
