#include "Brisolo/Vistrel.h"

#include <algorithm>
#include <atomic>

#include "Brisolo/TerminalFrame.h"
#include "TerminalService.h"

namespace Brisolo {

namespace {
std::mutex g_instanceMutex;
Vistrel* g_instance = nullptr;
constexpr int kNoOverride = -1;
std::atomic<int> g_portOverride{kNoOverride};
}  // namespace

Vistrel::Vistrel() = default;

Vistrel::~Vistrel()
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    m_service.reset();
}

Vistrel* Vistrel::GetInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance) g_instance = new Vistrel();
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
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto entry = std::make_pair(callback, user);
    if (std::find(m_callbacks.begin(), m_callbacks.end(), entry) == m_callbacks.end())
        m_callbacks.push_back(entry);
}

void Vistrel::UnregisterCallbackFun(CallBackFun callback, void* user)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), std::make_pair(callback, user)),
                      m_callbacks.end());
}

void Vistrel::Dispatch(CallBackType type, void* data)
{
    // Held during the calls, so that an unregistered callback is never called afterwards.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto callbacks = m_callbacks;
    for (const auto& [callback, user] : callbacks) callback(type, data, user);
}

size_t Vistrel::CallbackCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_callbacks.size();
}

bool Vistrel::Init(int port, int maxConnections)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service) return true;
    const int override = g_portOverride.load();
    auto service = std::make_unique<TerminalService>(
        [this](CallBackType type, TerminalEvent& event) { Dispatch(type, &event); });
    if (!service->Start(override == kNoOverride ? port : override, maxConnections, m_limits)) return false;
    m_service = std::move(service);
    return true;
}

void Vistrel::SetLimits(const TerminalLimits& limits)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    m_limits = limits;
}

bool Vistrel::IsStarted() const
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    return m_service != nullptr;
}

int Vistrel::ListeningPort() const
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    return m_service ? m_service->Port() : 0;
}

void Vistrel::SetPortOverride(int port)
{
    g_portOverride = port;
}

void Vistrel::ClearPortOverride()
{
    g_portOverride = kNoOverride;
}

bool Vistrel::isDevOnline(const std::string& registerId) const
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    return m_service && m_service->IsLoggedIn(registerId);
}

bool Vistrel::isDevIDRepeat(const std::string& registerId) const
{
    return isDevOnline(registerId);
}

void Vistrel::SendLoginRes(const LoginRes& message)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service) m_service->AnswerLogin(message);
}

void Vistrel::SendBondDevicesRes(const BondDeviceRes& message)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service)
        m_service->SendToLoggedIn(message.registerId, FrameKind::BondRes, TerminalFrame::ToJson(message));
}

void Vistrel::SendMotifyToClient(const MotifyInfoReq& message)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service)
        m_service->SendToLoggedIn(message.registerId, FrameKind::Motify, TerminalFrame::ToJson(message));
}

void Vistrel::SendAttendanceToClient(const AttendanceInfo& message)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service)
        m_service->SendToLoggedIn(message.registerId, FrameKind::Attendance, TerminalFrame::ToJson(message));
}

void Vistrel::CloseMonitor(const std::string& registerId)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service) m_service->Close(registerId, std::string(), 0);
}

void Vistrel::CloseMonitor(const std::string& registerId, const std::string& ip, int port)
{
    std::lock_guard<std::mutex> lock(m_serviceMutex);
    if (m_service && !ip.empty()) m_service->Close(registerId, ip, port);
}

}  // namespace Brisolo
