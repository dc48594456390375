/*
 * Keeps records per device in memory and hands them out in two ways, with the records arriving
 * from zero-delay timers on the event loop. An extraction copies the matching records into
 * m_running, and DeliverPage posts them page by page; each timer carries the generation number of
 * its start, so a stop or restart, which raises the number, makes older timers do nothing. A face
 * search copies its records under a new handle, and DoFindFaceFile then moves a cursor through
 * them. Searches are refused until SetSdkModule has been called, and the observer list given to a
 * start must outlive its delivery and stop.
 */
#include "SimulatedRecordExtractor.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>

#include "devices/SimulatedSdkManager.h"
#include "kwl/Clock.h"

namespace HoraluxHost {

namespace {
constexpr int64_t kMsPerSecond = 1000;
constexpr int kDemoDays = 3;
constexpr int kDemoPersons = 5;
constexpr int kFirstDemoNumber = 1001;
constexpr int32_t kAccessController = 12;

// An access controller's clock: local wall time counted as if it were UTC.
int64_t DeviceSeconds(const QDateTime& local, int32_t deviceType)
{
    // For an access controller the local UTC offset is subtracted: at UTC+8 the stored value is
    // 28800 seconds below the epoch time. LocalMs adds the same offset back, so the two must
    // change together.
    const int64_t seconds = local.toSecsSinceEpoch();
    return deviceType == kAccessController ? seconds - local.offsetFromUtc() : seconds;
}

// The fields are year, month, day, hour, minute and second. An impossible date such as month 13
// gives an invalid QDateTime, which StartFindFaceFile refuses; an impossible time on a valid date
// becomes midnight.
QDateTime LocalTime(const int32_t (&fields)[6])
{
    return QDateTime(QDate(fields[0], fields[1], fields[2]), QTime(fields[3], fields[4], fields[5]));
}
}  // namespace

SimulatedRecordExtractor::SimulatedRecordExtractor(CorvLogic::IDeviceManager* devices, QObject* parent)
    : QObject(parent), m_devices(devices)
{
}

SimulatedRecordExtractor::~SimulatedRecordExtractor() = default;

// Gives each device 3 days x 5 persons x 2 times = 30 records, replacing those it had. Person 1001
// comes at 08:20 and leaves at 17:35, person 1005 at 08:28 and 17:39.
void SimulatedRecordExtractor::AddDemoRecords()
{
    std::vector<int64_t> ids;
    m_devices->QueryDeviceID(ids);
    const QDate today = kwl::Clock::Today();
    for (int64_t id : ids) {
        const int32_t type = m_devices->GetDeviceType(id);
        std::vector<CorvLogic::DeviceRecord> records;
        // Counts down so that the oldest day is stored first; today gets no records.
        for (int day = kDemoDays; day >= 1; --day) {
            for (int person = 0; person < kDemoPersons; ++person) {
                for (const QTime& time : {QTime(8, 20 + person * 2), QTime(17, 35 + person)}) {
                    CorvLogic::DeviceRecord record;
                    record.deviceId = id;
                    record.channel = 1;
                    record.userId = std::to_string(kFirstDemoNumber + person);
                    record.timeSeconds = DeviceSeconds(QDateTime(today.addDays(-day), time), type);
                    records.push_back(record);
                }
            }
        }
        SetRecords(id, std::move(records));
    }
}

void SimulatedRecordExtractor::SetRecords(int64_t deviceId, std::vector<CorvLogic::DeviceRecord> records)
{
    // A running extraction or search works on its own copy, so new records show up only in the
    // next one.
    m_records[deviceId] = std::move(records);
}

void SimulatedRecordExtractor::SetFailing(int64_t deviceId, bool failing)
{
    // The set is looked up when an extraction starts; changing it later does not alter one already
    // under way.
    if (failing)
        m_failing.insert(deviceId);
    else
        m_failing.erase(deviceId);
}

int SimulatedRecordExtractor::StartExtractRecord(int64_t deviceId, int64_t begin, int64_t end,
                                                 HostObserverList& observers)
{
    HostObserverList* list = &observers;
    // A refused start returns before the generation is raised, so an extraction already running on
    // the device goes on.
    if (!m_devices || m_devices->GetDeviceType(deviceId) < 0 || !m_devices->IsDeviceOnline(deviceId))
        return -1;
    // Raising the number first makes the timers of an earlier extraction stale, so its pages
    // cannot mix with the new ones.
    const int generation = ++m_generation[deviceId];
    // The begin of the range is ignored for a first-chip device, whose caller has to stop the
    // extraction once the records get too old.
    m_running[deviceId] = m_devices->IsFirstChipDevice(deviceId) ? NewestFirstUpTo(deviceId, end)
                                                                 : RecordsIn(deviceId, begin, end);
    // Kept because StopExtractRecord gets no list of its own but may have to post the closing
    // page.
    m_observersOf[deviceId] = list;
    if (m_failing.count(deviceId))
        QTimer::singleShot(
            0, this, [this, deviceId, generation, list] { DeliverFailure(deviceId, generation, list); });
    else
        QTimer::singleShot(
            0, this, [this, deviceId, generation, list] { DeliverPage(deviceId, generation, 0, list); });
    return 0;
}

int SimulatedRecordExtractor::StopExtractRecord(int64_t deviceId)
{
    // Both values are taken before m_running is erased below. Only a first-chip device with an
    // extraction still running gets a closing page; any other stop is silent, and so is a second
    // stop.
    const bool closes = m_running.count(deviceId) && m_devices->IsFirstChipDevice(deviceId);
    const int32_t total = closes ? static_cast<int32_t>(m_running[deviceId].size()) : 0;
    ++m_generation[deviceId];
    m_running.erase(deviceId);
    if (closes) {
        auto page = std::make_shared<CorvLogic::ExtractRecordPage>();
        // The total counts the whole extraction, not the pages sent: a stop after the first 10 of
        // 30 records still reports 30.
        page->total = total;
        m_observersOf[deviceId]->Post(HostObserverList::Event, CorvLogic::MsgExtractRecordPage, 0, deviceId,
                                      page);
    }
    return 0;
}

// Undoes DeviceSeconds and turns the result into milliseconds, so that records of every device
// type can be compared with a range in epoch milliseconds.
int64_t SimulatedRecordExtractor::LocalMs(int64_t deviceId, const CorvLogic::DeviceRecord& record) const
{
    int64_t ms = record.timeSeconds * kMsPerSecond;
    if (m_devices->GetDeviceType(deviceId) == kAccessController)
        ms += int64_t(QDateTime::fromSecsSinceEpoch(record.timeSeconds).offsetFromUtc()) * kMsPerSecond;
    return ms;
}

std::vector<CorvLogic::DeviceRecord> SimulatedRecordExtractor::NewestFirstUpTo(int64_t deviceId,
                                                                               int64_t end) const
{
    std::vector<CorvLogic::DeviceRecord> out;
    const auto found = m_records.find(deviceId);
    if (found == m_records.end()) return out;
    for (const CorvLogic::DeviceRecord& record : found->second)
        if (LocalMs(deviceId, record) <= end) out.push_back(record);
    // The stored order need not be by time, so it is sorted here; records of the same second keep
    // their stored order.
    std::stable_sort(out.begin(), out.end(),
                     [](const CorvLogic::DeviceRecord& a, const CorvLogic::DeviceRecord& b) {
                         return a.timeSeconds > b.timeSeconds;
                     });
    return out;
}

std::vector<CorvLogic::DeviceRecord> SimulatedRecordExtractor::RecordsIn(int64_t deviceId, int64_t begin,
                                                                         int64_t end) const
{
    std::vector<CorvLogic::DeviceRecord> out;
    const auto found = m_records.find(deviceId);
    if (found == m_records.end()) return out;
    for (const CorvLogic::DeviceRecord& record : found->second) {
        const int64_t ms = LocalMs(deviceId, record);
        // Both ends of the range are included.
        if (ms >= begin && ms <= end) out.push_back(record);
    }
    return out;
}

bool SimulatedRecordExtractor::IsCurrent(int64_t deviceId, int generation) const
{
    // The generation rejects timers from before a stop or restart, and the m_running check rejects
    // an extraction that has already ended. The lookup uses find because this method is const and
    // must not add an entry.
    const auto found = m_generation.find(deviceId);
    return found != m_generation.end() && found->second == generation && m_running.count(deviceId);
}

// One page a turn of the event loop, so that a stop in between ends the delivery.
void SimulatedRecordExtractor::DeliverPage(int64_t deviceId, int generation, size_t from,
                                           HostObserverList* observers)
{
    if (!IsCurrent(deviceId, generation)) return;
    // This reference points into m_running, which a stop erases. Everything needed from it is
    // therefore read before Post and Flush, and only copies are used afterwards.
    const std::vector<CorvLogic::DeviceRecord>& all = m_running[deviceId];
    auto page = std::make_shared<CorvLogic::ExtractRecordPage>();
    page->total = static_cast<int32_t>(all.size());
    // With 25 records the pages cover 0-10, 10-20, 20-25 and 25-25; the last is empty and ends the
    // delivery. A device without records gets just the empty page.
    const size_t to = std::min(all.size(), from + kPageSize);
    page->records.assign(all.begin() + from, all.begin() + to);
    const bool last = page->records.empty();
    observers->Post(HostObserverList::Event, CorvLogic::MsgExtractRecordPage, 0, deviceId, page);
    if (last) {
        // Once erased, a later stop finds nothing running and does not post a second empty page.
        m_running.erase(deviceId);
        return;
    }
    // A first-chip device sends its next page only once the observers have taken this one, so
    // that a stop they send in answer arrives before it.
    if (m_devices->IsFirstChipDevice(deviceId)) observers->Flush();
    // If a stop came in during the flush, this timer still fires, but IsCurrent then drops it.
    QTimer::singleShot(0, this, [this, deviceId, generation, to, observers] {
        DeliverPage(deviceId, generation, to, observers);
    });
}

void SimulatedRecordExtractor::DeliverFailure(int64_t deviceId, int generation, HostObserverList* observers)
{
    if (!IsCurrent(deviceId, generation)) return;
    // Ends the extraction, so a stop after the failure posts no closing page.
    m_running.erase(deviceId);
    observers->Post(HostObserverList::Response, CorvLogic::MsgExtractResponse, kFailed, deviceId);
}

int SimulatedRecordExtractor::StartFindFaceFile(int64_t deviceId,
                                                const TklSdk::FaceFileSearchCondition& condition)
{
    // The size field must match this build's structure, otherwise the fields behind it could not
    // be read reliably.
    if (!m_sdk || condition.size != sizeof(TklSdk::FaceFileSearchCondition) ||
        !m_devices->IsDeviceOnline(deviceId))
        return -1;
    const QDateTime begin = LocalTime(condition.begin);
    const QDateTime end = LocalTime(condition.end);
    if (!begin.isValid() || !end.isValid()) return -1;
    const int64_t handle = ++m_lastHandle;
    // The matching records are copied now, so the total announced below stays true for the whole
    // search.
    m_searches[handle] = {deviceId, RecordsIn(deviceId, begin.toMSecsSinceEpoch(), end.toMSecsSinceEpoch())};
    m_searchNext[handle] = 0;
    // Deferred so that the caller has its return value before the callback brings the handle.
    QTimer::singleShot(0, this, [this, deviceId, handle] {
        TklSdk::StartFindFaceFileMsg message;
        message.type = TklSdk::StartFindFaceFileMsg::kType;
        message.deviceId = deviceId;
        message.handle = handle;
        message.total = static_cast<int32_t>(m_searches[handle].second.size());
        m_sdk->Dispatch(message);
    });
    return 0;
}

int SimulatedRecordExtractor::DoFindFaceFile(int64_t deviceId, int channel, int64_t handle, int reserved,
                                             int count)
{
    const auto found = m_searches.find(handle);
    // A handle is only good for the device it was opened on.
    if (!m_sdk || found == m_searches.end() || found->second.first != deviceId || count <= 0) return -1;
    QTimer::singleShot(0, this, [this, deviceId, handle, count] {
        const auto search = m_searches.find(handle);
        if (search == m_searches.end()) return;
        const std::vector<CorvLogic::DeviceRecord>& all = search->second.second;
        // The cursor is read when the timer runs, not when the request is made, so two requests
        // queued together get consecutive portions. With 30 records and a count of 20 the answers
        // hold 20, 10 and then 0 entries.
        const size_t from = m_searchNext[handle];
        const size_t to = std::min(all.size(), from + size_t(count));
        m_searchNext[handle] = to;
        std::vector<TklSdk::FaceRecognitionEntry> entries(to - from);
        for (size_t k = from; k < to; ++k) {
            TklSdk::FaceRecognitionEntry& entry = entries[k - from];
            const QDateTime time = QDateTime::fromSecsSinceEpoch(all[k].timeSeconds);
            entry.valid = 1;
            entry.channel = all[k].channel;
            // Same field order as LocalTime reads; entry.time must have room for all six values,
            // 24 bytes.
            const int32_t fields[6] = {time.date().year(), time.date().month(),  time.date().day(),
                                       time.time().hour(), time.time().minute(), time.time().second()};
            std::memcpy(entry.time, fields, sizeof(fields));
            // Copies at most one byte less than the field holds, so a longer id is cut and the
            // last byte stays as the entry was created.
            std::strncpy(entry.personId, all[k].userId.c_str(), sizeof(entry.personId) - 1);
        }
        TklSdk::DoFindFaceFileMsg message;
        message.type = TklSdk::DoFindFaceFileMsg::kType;
        message.deviceId = deviceId;
        message.count = static_cast<int32_t>(entries.size());
        // The pointer is valid only during Dispatch, since the vector ends with this lambda; a
        // callback that needs the entries later must copy them.
        message.entries = entries.data();
        m_sdk->Dispatch(message);
    });
    return 0;
}

}  // namespace HoraluxHost
