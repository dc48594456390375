#pragma once
// The observers of one host manager and the thread that tells them: messages are delivered in the
// order they were posted, on a thread of their own (never the caller's), as a real host does.
// Removing an observer waits for a delivery to it that is under way, so that no message reaches an
// observer after RemoveObserver has returned.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "CorvLogic/IDeviceManager.h"

namespace HoraluxHost {

class HostObserverList {
public:
    enum Kind { Event, Response };

    HostObserverList();
    ~HostObserverList();
    HostObserverList(const HostObserverList&) = delete;
    HostObserverList& operator=(const HostObserverList&) = delete;

    void Add(CorvLogic::ICorvLogicObserver* observer);
    void Remove(CorvLogic::ICorvLogicObserver* observer);
    int Count() const;

    // body is kept alive until every observer has seen the message.
    void Post(Kind kind, uint32_t type, uint32_t result, int64_t deviceId,
              std::shared_ptr<const void> body = nullptr);
    // Returns once everything posted before has been delivered.
    void Flush();

private:
    struct Item {
        Kind kind;
        CorvLogic::LogicMessage message;
        std::shared_ptr<const void> body;
    };
    void Run();
    void Deliver(const Item& item);

    mutable std::recursive_mutex m_observerMutex;  // held while a message is delivered
    std::vector<CorvLogic::ICorvLogicObserver*> m_observers;
    std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Item> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

}  // namespace HoraluxHost
