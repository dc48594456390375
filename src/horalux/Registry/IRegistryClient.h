#pragma once
// A page that keeps the host registry (or an object the registry owns). At tear-down the main
// window tells every such page to drop those pointers before the registry is destroyed.

namespace Horalux {

class IRegistryClient {
public:
    virtual ~IRegistryClient() = default;
    virtual void ClearResourceRegistry() = 0;
};

}  // namespace Horalux
