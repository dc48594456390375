/*
 * Keeps a list of callback and user pairs for each SDK module and passes messages to them on the
 * thread that calls Dispatch. The manager owns both modules and returns pointers to its own
 * members, so these are valid only as long as the manager lives. Face searches go through the
 * intelligent module to the searcher, which must be set first.
 */
#include "devices/SimulatedSdkManager.h"

#include <algorithm>

namespace HoraluxHost {

SimulatedSdkModule::~SimulatedSdkModule() = default;

int SimulatedSdkModule::RegisterCallback(TklSdk::TKLSDKCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto entry = std::make_pair(callback, user);
    if (callback && std::find(m_callbacks.begin(), m_callbacks.end(), entry) == m_callbacks.end())
        m_callbacks.push_back(entry);
    return 0;
}

int SimulatedSdkModule::UnregisterCallback(TklSdk::TKLSDKCallback callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find(m_callbacks.begin(), m_callbacks.end(), std::make_pair(callback, user));
    // Both callback and user must match the registration.
    if (it == m_callbacks.end()) return -1;
    m_callbacks.erase(it);
    return 0;
}

int SimulatedSdkModule::Dispatch(const TklSdk::TKLSDKCBMessage& message)
{
    std::vector<std::pair<TklSdk::TKLSDKCallback, void*>> callbacks;
    {
        // The list is copied under the lock and called without it, so a callback may register or
        // unregister without deadlocking on the mutex. One removed meanwhile may still get this
        // message.
        std::lock_guard<std::mutex> lock(m_mutex);
        callbacks = m_callbacks;
    }
    for (const auto& entry : callbacks) entry.first(this, &message, entry.second);
    return static_cast<int>(callbacks.size());
}

SimulatedSdkManager::~SimulatedSdkManager() = default;

int SimulatedIntelligentModule::StartFindFaceFile(int64_t deviceId,
                                                  const TklSdk::FaceFileSearchCondition& condition)
{
    return m_searcher ? m_searcher->StartFindFaceFile(deviceId, condition) : -1;
}

int SimulatedIntelligentModule::DoFindFaceFile(int64_t deviceId, int channel, int64_t handle, int reserved,
                                               int count)
{
    return m_searcher ? m_searcher->DoFindFaceFile(deviceId, channel, handle, reserved, count) : -1;
}

TklSdk::ITKLSDKFuncBase* SimulatedSdkManager::GetFuncBase(int kind)
{
    // The caller must check for null, the answer to any other kind.
    if (kind == kAttendanceModule) return &m_attendance;
    if (kind == kIntelligentModule) return &m_intelligentModule;
    return nullptr;
}

}  // namespace HoraluxHost
