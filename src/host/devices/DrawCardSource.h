#pragma once
// Where the access-control logic gets the cards and users stored on a device: the source answers
// through the observers it is given (response 1165, pages 1178, response 1166).

#include <cstdint>

namespace HoraluxHost {

class HostObserverList;

class DrawCardSource {
public:
    virtual ~DrawCardSource() = default;
    // 0 when the device takes the request.
    virtual int StartDrawCard(int64_t deviceId, HostObserverList& observers) = 0;
    virtual int StopDrawCard(int64_t deviceId, HostObserverList& observers) = 0;
};

}  // namespace HoraluxHost
