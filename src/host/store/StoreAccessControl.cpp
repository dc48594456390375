#include "store/StoreAccessControl.h"

#include "store/HostStore.h"
#include "store/SqlStatement.h"

namespace HoraluxHost {

StoreAccessControl::StoreAccessControl(HostStore& store) : m_store(store) {}

StoreAccessControl::~StoreAccessControl() = default;

// Runs one statement with bound owner and commits; 0 or -1.
int32_t StoreAccessControl::RunSingle(const char* sql, int64_t value)
{
    HostStore::Writer writer(m_store);
    SqlStatement s(writer.Statements(), sql);
    s.Bind(1, value);
    return (s.Run() && writer.Commit()) ? kOk : kRefused;
}

}  // namespace HoraluxHost
