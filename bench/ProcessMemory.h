#pragma once
// The benchmarks' memory figures of this process, in bytes.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

// The process's peak resident size so far.
inline double PeakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0;
}

// The process's resident size now (0 when /proc cannot be read).
inline double ResidentBytes()
{
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) : 0.0;
}
