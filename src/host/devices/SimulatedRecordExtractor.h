#pragma once
// The records that the simulated devices keep, and their extraction as the host logic offers it:
// a started extraction delivers the device's records of the range to every observer in pages
// (message 1176) from the event loop, ended by an empty page; a device set to fail answers with
// message 1169 and a non-zero result instead. A first-chip device delivers its records newest
// first, from the end of the range on without a lower bound, until it is stopped; the stop then
// ends its delivery with the empty page. Face devices are searched through the platform
// SDK as well: the search's messages 518 and 519 go to the attendance module's callbacks. Lives
// on the GUI thread.

#include <QObject>
#include <map>
#include <set>
#include <vector>

#include "CorvLogic/IDeviceManager.h"
#include "KWPluginAPI/IVaneManager.h"
#include "devices/HostObserverList.h"
#include "devices/RecordExtraction.h"

namespace HoraluxHost {

class SimulatedSdkModule;

class SimulatedRecordExtractor : public QObject, public RecordExtraction, public TklSdk::ITKLSDKIntelligent {
public:
    static constexpr int kPageSize = 10;
    static constexpr uint32_t kFailed = 1;

    explicit SimulatedRecordExtractor(CorvLogic::IDeviceManager* devices, QObject* parent = nullptr);
    ~SimulatedRecordExtractor() override;

    // A few records of the demo persons on each device of the demo, over the last three days.
    void AddDemoRecords();
    void SetRecords(int64_t deviceId, std::vector<CorvLogic::DeviceRecord> records);
    void SetFailing(int64_t deviceId, bool failing);

    // 0 when started: the device exists and is online. Times in ms since the epoch.
    int StartExtractRecord(int64_t deviceId, int64_t begin, int64_t end,
                           HostObserverList& observers) override;
    int StopExtractRecord(int64_t deviceId) override;

    // Face searches answer through this module's callbacks.
    void SetSdkModule(SimulatedSdkModule* module) { m_sdk = module; }
    int StartFindFaceFile(int64_t deviceId, const TklSdk::FaceFileSearchCondition& condition) override;
    int DoFindFaceFile(int64_t deviceId, int channel, int64_t handle, int reserved, int count) override;

private:
    std::vector<CorvLogic::DeviceRecord> RecordsIn(int64_t deviceId, int64_t begin, int64_t end) const;
    std::vector<CorvLogic::DeviceRecord> NewestFirstUpTo(int64_t deviceId, int64_t end) const;
    int64_t LocalMs(int64_t deviceId, const CorvLogic::DeviceRecord& record) const;
    void DeliverPage(int64_t deviceId, int generation, size_t from, HostObserverList* observers);
    void DeliverFailure(int64_t deviceId, int generation, HostObserverList* observers);
    bool IsCurrent(int64_t deviceId, int generation) const;

    CorvLogic::IDeviceManager* m_devices;
    SimulatedSdkModule* m_sdk = nullptr;
    // Face searches by handle: the device and its records.
    std::map<int64_t, std::pair<int64_t, std::vector<CorvLogic::DeviceRecord>>> m_searches;
    std::map<int64_t, size_t> m_searchNext;
    int64_t m_lastHandle = 0;
    std::map<int64_t, std::vector<CorvLogic::DeviceRecord>> m_records;
    std::set<int64_t> m_failing;
    // Per device: the running extraction's number (a stop or a new start drops older pages) and
    // the records it delivers.
    std::map<int64_t, int> m_generation;
    std::map<int64_t, std::vector<CorvLogic::DeviceRecord>> m_running;
    std::map<int64_t, HostObserverList*> m_observersOf;
};

}  // namespace HoraluxHost
