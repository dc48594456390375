#pragma once
// The platform SDK of this host: module kind 7 (attendance) and kind 6 (intelligent) take callback
// registrations and hand messages to the registered callbacks; no other kind exists. The kind-6
// module is also the face-device search interface: it passes searches on to the host's searcher
// (SetIntelligent), whose answers (messages 518 and 519) go to the kind-6 callbacks.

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

// Kind 6: callbacks as any module, face searches handed to the host's searcher; -1 without one.
class SimulatedIntelligentModule : public SimulatedSdkModule, public TklSdk::ITKLSDKIntelligent {
public:
    void SetSearcher(TklSdk::ITKLSDKIntelligent* searcher) { m_searcher = searcher; }
    int StartFindFaceFile(int64_t deviceId, const TklSdk::FaceFileSearchCondition& condition) override;
    int DoFindFaceFile(int64_t deviceId, int channel, int64_t handle, int reserved, int count) override;

private:
    TklSdk::ITKLSDKIntelligent* m_searcher = nullptr;
};

class SimulatedSdkManager : public ITKLSDKManager {
public:
    static constexpr int kAttendanceModule = 7;
    static constexpr int kIntelligentModule = 6;

    ~SimulatedSdkManager() override;
    TklSdk::ITKLSDKFuncBase* GetFuncBase(int kind) override;
    SimulatedSdkModule& AttendanceModule() { return m_attendance; }
    SimulatedIntelligentModule& IntelligentModule() { return m_intelligentModule; }
    // The face-device searches behind the kind-6 module; none until the host sets them.
    void SetIntelligent(TklSdk::ITKLSDKIntelligent* intelligent)
    {
        m_intelligentModule.SetSearcher(intelligent);
    }

private:
    SimulatedSdkModule m_attendance;
    SimulatedIntelligentModule m_intelligentModule;
};

}  // namespace HoraluxHost
