/*
 * Passes messages from the posting threads to the observers through a queue and one worker thread.
 * Post appends an item and wakes Run, which takes items off the front and gives them to Deliver
 * one by one. One mutex guards the queue and its flags, the other the observer list. Run lets go
 * of the queue lock before it delivers, so an observer may post again from its callback.
 */
#include "devices/HostObserverList.h"

#include <algorithm>

namespace HoraluxHost {

// The thread is the last member declared, so the mutexes, queue and flags exist before Run uses
// them.
HostObserverList::HostObserverList() : m_thread(&HostObserverList::Run, this) {}

HostObserverList::~HostObserverList()
{
    {
        // Set under the lock, or the worker could test its condition, miss the flag and sleep
        // through the wake-up. Items still queued are delivered before the join returns.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void HostObserverList::Add(CorvLogic::ICorvLogicObserver* observer)
{
    if (!observer) return;
    std::lock_guard<std::recursive_mutex> lock(m_observerMutex);
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void HostObserverList::Remove(CorvLogic::ICorvLogicObserver* observer)
{
    std::lock_guard<std::recursive_mutex> lock(m_observerMutex);
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

int HostObserverList::Count() const
{
    std::lock_guard<std::recursive_mutex> lock(m_observerMutex);
    return int(m_observers.size());
}

void HostObserverList::Post(Kind kind, uint32_t type, uint32_t result, int64_t deviceId,
                            std::shared_ptr<const void> body)
{
    Item item{kind, {}, std::move(body)};
    item.message.type = type;
    item.message.result = result;
    item.message.deviceId = deviceId;
    // The raw pointer stays valid when the item moves: the shared_ptr moves along and the object
    // stays where it is.
    item.message.body = item.body.get();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(std::move(item));
    }
    m_wake.notify_one();
}

void HostObserverList::Flush()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // An empty queue is not enough, since Run pops an item before delivering it. A callback must
    // not call this: its own delivery keeps m_busy set.
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void HostObserverList::Run()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_queue.empty()) return;  // stopping with nothing left
        Item item = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        lock.unlock();
        Deliver(item);
        lock.lock();
        m_busy = false;
        if (m_queue.empty()) m_idle.notify_all();
    }
}

void HostObserverList::Deliver(const Item& item)
{
    std::lock_guard<std::recursive_mutex> lock(m_observerMutex);
    // A callback may add or remove observers, as the mutex is recursive. The copy keeps this loop
    // valid, and the search below skips one removed by an earlier callback.
    const std::vector<CorvLogic::ICorvLogicObserver*> observers = m_observers;
    for (CorvLogic::ICorvLogicObserver* observer : observers) {
        if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) continue;
        if (item.kind == Event)
            observer->NotifyEvent(&item.message);
        else
            observer->NotifyResponse(&item.message);
    }
}

}  // namespace HoraluxHost
