#pragma once
// Where the devices' records come from: the host's devices, simulated here. The access-control
// logic starts and stops an extraction; the pages of records and a failure go to the observers.

#include <cstdint>

namespace HoraluxHost {

class HostObserverList;

class RecordExtraction {
public:
    virtual ~RecordExtraction() = default;
    // 0 when started; pages and failures go to observers.
    virtual int StartExtractRecord(int64_t deviceId, int64_t begin, int64_t end,
                                   HostObserverList& observers) = 0;
    virtual int StopExtractRecord(int64_t deviceId) = 0;
};

}  // namespace HoraluxHost
