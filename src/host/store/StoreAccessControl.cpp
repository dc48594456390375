/*
 * Holds the store reference for the access-control operations and passes on the store's last read
 * failure.
 */
#include "store/StoreAccessControl.h"

#include "store/HostStore.h"

namespace HoraluxHost {

StoreAccessControl::StoreAccessControl(HostStore& store) : m_store(store) {}

StoreAccessControl::~StoreAccessControl() = default;

std::string StoreAccessControl::LastReadFailure()
{
    return HostStore::LastReadFailure();
}

}  // namespace HoraluxHost
