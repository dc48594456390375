#include "devices/HostAlarmManager.h"

namespace HoraluxHost {

HostAlarmManager::~HostAlarmManager() = default;

void HostAlarmManager::AddObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Add(observer);
}

void HostAlarmManager::RemoveObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Remove(observer);
}

bool HostAlarmManager::HasObserver(CorvLogic::ICorvLogicObserver* observer) const
{
    return m_observers.Contains(observer);
}

void HostAlarmManager::PostEvent(const CorvLogic::LogicMessage& message)
{
    m_observers.NotifyEvent(message);
}

}  // namespace HoraluxHost
