#pragma once
// How the program's heap hands out large blocks. A calculation holds lists of tens of megabytes
// for a while and then lets them go. By default the C library raises the size from which a block
// comes straight from the system (and goes back to it when freed) to the size of each large block
// freed, up to 32 MiB; the next calculation's lists are then carved from the heap between blocks
// still in use, and each repeat of a calculation left the program larger (by a tenth at 20,000
// persons). A fixed threshold keeps the program's size that of one calculation.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HoraluxHost {

inline void ApplyHeapPolicy()
{
#if defined(__GLIBC__)
    constexpr int kDirectBlockBytes = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kDirectBlockBytes);
#endif
}

}  // namespace HoraluxHost
