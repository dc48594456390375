#include "Brisolo/Vistrel.h"

#include <algorithm>

namespace Brisolo {

namespace {
std::mutex g_instanceMutex;
Vistrel* g_instance = nullptr;
}  // namespace

Vistrel* Vistrel::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance = new Vistrel();
    return g_instance;
}

void Vistrel::UnInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

void Vistrel::RegisterCallbackFun(CallBackFun callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto entry = std::make_pair(callback, user);
    if (std::find(m_callbacks.begin(), m_callbacks.end(), entry) == m_callbacks.end())
        m_callbacks.push_back(entry);
}

void Vistrel::UnregisterCallbackFun(CallBackFun callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), std::make_pair(callback, user)),
                      m_callbacks.end());
}

void Vistrel::Dispatch(CallBackType type, void* data)
{
    std::vector<std::pair<CallBackFun, void*>> callbacks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        callbacks = m_callbacks;
    }
    for (const auto& [callback, user] : callbacks)
        callback(type, data, user);
}

size_t Vistrel::CallbackCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_callbacks.size();
}

}  // namespace Brisolo
