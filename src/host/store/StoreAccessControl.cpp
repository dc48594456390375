#include "store/StoreAccessControl.h"

namespace HoraluxHost {

StoreAccessControl::StoreAccessControl(HostStore& store) : m_store(store) {}

StoreAccessControl::~StoreAccessControl() = default;

}  // namespace HoraluxHost
