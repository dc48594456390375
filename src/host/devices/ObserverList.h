#pragma once
// The observers of one host manager. Adding a registered observer keeps one registration;
// removing waits until no call to that observer runs on another thread, so the observer may be
// destroyed right after. Notifications may come from any thread.

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "CorvLogic/IDeviceManager.h"

namespace HoraluxHost {

class ObserverList {
public:
    void Add(CorvLogic::ICorvLogicObserver* observer);
    void Remove(CorvLogic::ICorvLogicObserver* observer);
    bool Contains(CorvLogic::ICorvLogicObserver* observer) const;

    void NotifyEvent(const CorvLogic::LogicMessage& message);
    void NotifyResponse(const CorvLogic::LogicMessage& message);

private:
    struct Call {
        CorvLogic::ICorvLogicObserver* observer;
        std::thread::id thread;
    };
    template <typename Deliver>
    void NotifyAll(Deliver deliver);
    bool BusyElsewhere(CorvLogic::ICorvLogicObserver* observer) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::vector<CorvLogic::ICorvLogicObserver*> m_observers;
    std::vector<Call> m_calls;  // calls in flight
};

}  // namespace HoraluxHost
