/*
 * Calls the observers on the notifying thread itself, with the lock free during the callback.
 * NotifyAll walks a copy of the list and notes the running call in m_calls; Remove takes the
 * observer off the list, then waits on m_idle until m_calls holds no call to it from another
 * thread. The list and the call notes share one mutex, which is what lets the two methods agree on
 * whether a call may still begin.
 */
#include "devices/ObserverList.h"

#include <algorithm>

namespace HoraluxHost {

void ObserverList::Add(CorvLogic::ICorvLogicObserver* observer)
{
    if (!observer) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

// Reads m_calls without locking, so the caller must hold m_mutex; the wait in Remove tests it with
// the lock held.
bool ObserverList::BusyElsewhere(CorvLogic::ICorvLogicObserver* observer) const
{
    const std::thread::id self = std::this_thread::get_id();
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& call) { return call.observer == observer && call.thread != self; });
}

void ObserverList::Remove(CorvLogic::ICorvLogicObserver* observer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Erased before the wait, so that no new call to the observer can begin while this one waits
    // for the running ones.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
    // A call on this very thread (the observer removing itself from its callback) is not waited for.
    m_idle.wait(lock, [&] { return !BusyElsewhere(observer); });
}

bool ObserverList::Contains(CorvLogic::ICorvLogicObserver* observer) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

template <typename Deliver>
void ObserverList::NotifyAll(Deliver deliver)
{
    std::vector<CorvLogic::ICorvLogicObserver*> snapshot;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        snapshot = m_observers;
    }
    const std::thread::id self = std::this_thread::get_id();
    for (CorvLogic::ICorvLogicObserver* observer : snapshot) {
        {
            // Skip an observer removed since the snapshot; mark the call before leaving the lock.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) continue;
            // Noted under the same lock as the search above. With a gap between them, Remove could
            // find no call, return, and the observer would still be called.
            m_calls.push_back({observer, self});
        }
        deliver(observer);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = std::find_if(m_calls.begin(), m_calls.end(), [&](const Call& call) {
                return call.observer == observer && call.thread == self;
            });
            // Takes out one entry, not all that match: a callback that notifies again on this
            // thread adds an equal entry for the inner call, and the outer call must stay noted.
            if (it != m_calls.end()) m_calls.erase(it);
        }
        // Wakes all waiters, since several Remove calls may be waiting for different observers.
        m_idle.notify_all();
    }
}

void ObserverList::NotifyEvent(const CorvLogic::LogicMessage& message)
{
    NotifyAll([&](CorvLogic::ICorvLogicObserver* observer) { observer->NotifyEvent(&message); });
}

void ObserverList::NotifyResponse(const CorvLogic::LogicMessage& message)
{
    NotifyAll([&](CorvLogic::ICorvLogicObserver* observer) { observer->NotifyResponse(&message); });
}

}  // namespace HoraluxHost
