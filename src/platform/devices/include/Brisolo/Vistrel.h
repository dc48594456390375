#pragma once
// The attendance display terminal library: one process-wide instance. It serves the terminals on
// the loopback interface (TCP, frames of TerminalFrame.h), reports their logins, requests and
// disconnections to the registered callbacks and sends them the module's answers.
//
// Threads: the service runs on a thread of its own; callbacks are called on that thread, one at a
// time, with a TerminalEvent valid only during the call. Every other member may be called from any
// thread. A connection counts as logged in from the moment an accepting LoginRes is handed to
// SendLoginRes until it is closed or dropped (TerminalLimits). Before that it gets no answer but
// the one to its login.

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Brisolo/TerminalLimits.h"
#include "Brisolo/TerminalMessages.h"
#include "platform_devices_export.h"

namespace Brisolo {

using CallBackFun = void (*)(CallBackType type, void* data, void* user);

class TerminalService;

class PLATFORM_DEVICES_EXPORT Vistrel {
public:
    static Vistrel* GetInstance();
    // Stops the service (closing every connection) and deletes the instance.
    static void UnInstance();

    void RegisterCallbackFun(CallBackFun callback, void* user);
    // Returns once no call of that callback is running any more.
    void UnregisterCallbackFun(CallBackFun callback, void* user);
    // Delivers one terminal message to every registered callback.
    void Dispatch(CallBackType type, void* data);
    size_t CallbackCount() const;

    // Starts the service once: listens on port (loopback) for at most maxConnections logged-in
    // terminals at a time (a login waiting for its answer holds a place too); connections not
    // logged in are bounded apart (TerminalLimits). false when the port cannot be bound; a later
    // call tries again. The port the service uses can be replaced for tests (SetPortOverride,
    // 0 = any free port).
    bool Init(int port, int maxConnections);
    // Bounds of the service that the next Init starts; TerminalLimits' defaults until set.
    void SetLimits(const TerminalLimits& limits);
    bool IsStarted() const;
    int ListeningPort() const;  // 0 while not started
    static void SetPortOverride(int port);
    static void ClearPortOverride();

    // A connection of that register ID is logged in now.
    bool isDevOnline(const std::string& registerId) const;
    // Another connection of that register ID is logged in already (a login in progress, which is
    // not logged in yet, is not counted).
    bool isDevIDRepeat(const std::string& registerId) const;

    // To the connection (ip, port) whose login of that register ID is waiting for its answer.
    void SendLoginRes(const LoginRes& message);
    // To every logged-in connection of the register ID.
    void SendBondDevicesRes(const BondDeviceRes& message);
    void SendMotifyToClient(const MotifyInfoReq& message);
    void SendAttendanceToClient(const AttendanceInfo& message);
    // Closes every connection of the register ID, or the one connection (ip, port) of it.
    void CloseMonitor(const std::string& registerId);
    void CloseMonitor(const std::string& registerId, const std::string& ip, int port);

private:
    Vistrel();
    ~Vistrel();

    mutable std::recursive_mutex m_mutex;  // callbacks; held while they run
    std::vector<std::pair<CallBackFun, void*>> m_callbacks;
    mutable std::mutex m_serviceMutex;
    TerminalLimits m_limits;
    std::unique_ptr<TerminalService> m_service;
};

}  // namespace Brisolo
