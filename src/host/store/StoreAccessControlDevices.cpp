// StoreAccessControl: the requests relayed to the devices and their answers.
#include "devices/DrawCardSource.h"
#include "devices/SimulatedFingerCollector.h"
#include "store/StoreAccessControl.h"

namespace HoraluxHost {

namespace {

constexpr uint32_t kNoDeviceConnected = 1;  // the answer to a request no device can take

}  // namespace

// ---- record extraction (the simulated devices') ----

int StoreAccessControl::StartExtractRecord(int64_t deviceId, int64_t begin, int64_t end)
{
    return m_extractor ? m_extractor->StartExtractRecord(deviceId, begin, end, m_observers) : kRefused;
}

int StoreAccessControl::StopExtractRecord(int64_t deviceId)
{
    return m_extractor ? m_extractor->StopExtractRecord(deviceId) : kRefused;
}

// --- Observers and fingerprint collection -------------------------------------------------

void StoreAccessControl::AddObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Add(observer);
}

void StoreAccessControl::RemoveObserver(CorvLogic::ICorvLogicObserver* observer)
{
    m_observers.Remove(observer);
}

int StoreAccessControl::StartDrawCardInfo(int64_t deviceId)
{
    return m_cardSource ? m_cardSource->StartDrawCard(deviceId, m_observers) : -1;
}

int StoreAccessControl::StopDrawCardInfo(int64_t deviceId)
{
    return m_cardSource ? m_cardSource->StopDrawCard(deviceId, m_observers) : -1;
}

void StoreAccessControl::PostResponse(const CorvLogic::LogicMessage& message)
{
    m_observers.Post(HostObserverList::Response, message.type, message.result, message.deviceId);
}

int StoreAccessControl::StartCollectFinger(int64_t deviceId, int32_t doorNumber, const char* readerNumber)
{
    if (m_fingerCollector)
        return m_fingerCollector->StartCollectFinger(deviceId, doorNumber, readerNumber ? readerNumber : "");
    CorvLogic::LogicMessage refusal;
    refusal.type = CorvLogic::MsgFingerCollected;
    refusal.result = kNoDeviceConnected;
    refusal.deviceId = deviceId;
    PostResponse(refusal);
    return 0;
}

}  // namespace HoraluxHost
