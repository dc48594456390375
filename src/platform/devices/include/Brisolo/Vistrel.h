#pragma once
// The attendance display terminal library: a process-wide instance to which the module registers a
// callback. Terminals are simulated in this build.

#include <mutex>
#include <utility>
#include <vector>

#include "platform_devices_export.h"

namespace Brisolo {

enum class CallBackType { Login = 0, BondDevices = 1, Motify = 2, Disconnect = 3 };
using CallBackFun = void (*)(CallBackType type, void* data, void* user);

class PLATFORM_DEVICES_EXPORT Vistrel {
public:
    static Vistrel* GetInstance();
    static void UnInstance();

    void RegisterCallbackFun(CallBackFun callback, void* user);
    void UnregisterCallbackFun(CallBackFun callback, void* user);
    // Delivers one terminal message to every registered callback.
    void Dispatch(CallBackType type, void* data);
    size_t CallbackCount() const;

private:
    Vistrel() = default;
    mutable std::mutex m_mutex;
    std::vector<std::pair<CallBackFun, void*>> m_callbacks;
};

}  // namespace Brisolo
