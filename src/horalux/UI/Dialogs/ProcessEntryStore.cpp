#include "ProcessEntryStore.h"

#include <QDateTime>
#include <vector>

#include "CorvLogic/IAccessControl.h"
#include "Engine/AttendanceCalculator.h"
#include "ProcessEntryBuilder.h"

namespace Horalux {

ProcessEntryStore::ProcessEntryStore(CorvLogic::IAccessControl* logic, AttendanceCalculator* engine)
    : m_logic(logic), m_engine(engine)
{
}

bool ProcessEntryStore::StoreEntry(const ProcessItem& item)
{
    if (!m_logic || !m_engine) return false;
    if (!m_engine->AddProcessItem(item) && !m_engine->ModifyProcessItem(item)) return false;
    // The calculation sees a correction or a leave only through its punches: an entry whose
    // punches the host refused counts nothing and is a failure. A punch already stored (the host
    // skips the duplicate) is no refusal.
    std::vector<PunchRecord> punches = ProcessEntryBuilder::PunchesOf(item);
    return punches.empty() || m_logic->AddPunchRecord(punches) >= 0;
}

bool ProcessEntryStore::StoreLeaveEntry(const ProcessItem& item)
{
    DeleteDayRecords(item);
    return StoreEntry(item);
}

void ProcessEntryStore::DeleteDayRecords(const ProcessItem& item)
{
    if (!m_logic) return;
    const QDate day = QDateTime::fromMSecsSinceEpoch(item.BeginTime).date();
    const int64_t from = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
    const int64_t to = QDateTime(day.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    std::vector<ProcessRecord> records;
    m_logic->QueryProcessRecord(records, from, to, {int64_t(item.PersonId)});
    for (const ProcessRecord& record : records) {
        if (record.personId != int64_t(item.PersonId)) continue;
        if (QDateTime::fromMSecsSinceEpoch(record.begin).date() != day) continue;
        if (uint32_t(record.periodId) == item.PeriodId && record.slotIndex != int64_t(item.SlotIndex))
            continue;
        DeleteEntry(record.personId, record.category, record.begin, record.end);
    }
}

void ProcessEntryStore::DeleteEntry(int64_t personId, uint32_t category, int64_t begin, int64_t end)
{
    if (!m_logic) return;
    m_logic->DeleteProcessRecord(personId, begin, category);
    if (category != CategoryChangeCheck) m_logic->DeleteLeaveRecord(personId, begin);
    if (category == CategoryGoOut) return;
    m_logic->DeletePunchRecord(personId, begin);
    if (category != CategoryChangeCheck) m_logic->DeletePunchRecord(personId, end);
}

}  // namespace Horalux
