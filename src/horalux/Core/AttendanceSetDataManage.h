#pragma once
// The module-wide cache of periods, shifts and holidays over the host's access-control logic.
// Shared by reference counting (GetInstance / Release). Every change writes the host first and
// touches the cache only when the host reports success. Without a logic pointer, getters load
// nothing, adds/modifies/deletes return -1 and the in-use tests return false.
// Not locked: it is changed on the GUI thread only, and jobs read it behind the modal wait dialog.

#include <QList>
#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "AttendanceRecords.h"

namespace CorvLogic {
class IAccessControl;
}

namespace Horalux {

class AttendanceSetDataManage : public QObject {
    Q_OBJECT
public:
    static AttendanceSetDataManage* GetInstance(const void* user);
    static void Release(const void* user);

    // A different host logic than before drops what was cached from the previous one.
    void SetLogic(CorvLogic::IAccessControl* logic);
    CorvLogic::IAccessControl* Logic() const { return m_logic; }

    // Periods; the built-in rest period (id 0) comes first once loaded.
    void GetAllPeriods(std::vector<PeriodInfo>& out);
    // True when the last attempt to read the host's periods failed: the list then holds only those
    // known before, and the next read asks the host again.
    bool PeriodsReadFailed() const { return m_periodsReadFailed; }
    bool GetPeriod(int64_t id, PeriodInfo& out) const;
    void TranslateDefaultTime(std::vector<PeriodInfo>& periods) const;
    PeriodInfo* NewPeriodCopy(int64_t id) const;
    QString GetPeriodName(int64_t id) const;
    size_t PeriodCount() const { return m_periods.size(); }
    int64_t SecondPeriodId();
    bool PeriodNameExists(std::string name, int64_t id) const;
    bool IsPeriodInUse(int64_t id);
    int64_t AddPeriod(PeriodInfo& record);
    int32_t ModifyPeriod(PeriodInfo& record);
    int32_t DeletePeriod(int64_t id);

    // Shifts.
    void GetAllClasses(std::vector<ClassInfo>& out);
    void GetClass(int64_t id, ClassInfo& out) const;
    ClassInfo* NewClassCopy(int64_t id) const;
    size_t ClassCount() const { return m_classes.size(); }
    int64_t FirstClassId() const;
    bool ClassNameExists(std::string name, int64_t id) const;
    bool IsClassInUse(int64_t id);
    int64_t AddClass(ClassInfo& record);
    int32_t ModifyClass(ClassInfo& record);
    int32_t DeleteClass(int64_t id);

    // Holidays; GetAllHolidays gives the latest start first.
    void GetAllHolidays(std::vector<HolidayInfo>& out);
    HolidayInfo* NewHolidayCopy(int64_t id) const;
    bool HolidayNameExists(std::string name, int64_t id) const;
    bool IsHolidayDateRepeat(HolidayInfo& candidate) const;
    int64_t AddHoliday(HolidayInfo& record);
    int32_t ModifyHoliday(HolidayInfo& record);
    int32_t DeleteHoliday(int64_t id);

    // The built-in rest period as the cache puts it in front of the host's periods.
    static PeriodInfo RestPeriod();

signals:
    void SignalAttendancePeriodChange();

private:
    AttendanceSetDataManage();
    ~AttendanceSetDataManage() override;

    // A list is loaded from the host only while it is empty. The adds load it first, so that a record
    // added before the first read is not listed a second time by the host's answer.
    void EnsurePeriodsLoaded();
    void EnsureRestPeriod();
    void EnsureClassesLoaded();
    void EnsureHolidaysLoaded();
    bool ReplacePeriodInClasses(int64_t id, int64_t replacement);

    CorvLogic::IAccessControl* m_logic = nullptr;
    std::vector<PeriodInfo> m_periods;
    std::vector<HolidayInfo> m_holidays;
    std::vector<ClassInfo> m_classes;
    bool m_hostPeriodsLoaded = false;  // the host's periods are read once per cache lifetime
    bool m_periodsReadFailed = false;

    static AttendanceSetDataManage* s_instance;
    static QList<const void*>* s_users;
};

}  // namespace Horalux
