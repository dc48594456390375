#pragma once
// The month view of the schedule page: one person's effective days as a 6 x 7 grid, Sunday
// first, from the host's merged month; holidays, leave and temporary schedules marked. Right
// click and double click edit the day's temporary schedule.

#include <QDateTime>
#include <QModelIndex>
#include <QWidget>
#include <vector>

#include "AttendanceRecords.h"
#include "CalendarDisplayPeriod.h"
#include "SchedulePayloads.h"

class CalendarTable;
namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class AttendanceCalendar;
}

namespace Horalux {

class AttendanceWeekLabel;
class CCalendarDelegate;
class CTemporaryShiftConfigWidget;
struct CalendarPeriodRoles;

class AttendanceCalendar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 7;

    explicit AttendanceCalendar(QWidget* parent = nullptr);
    ~AttendanceCalendar() override;

    void SetManagers(CorvLogic::IAccessControl* access, CorvModel::ACSUserDataManager* users);
    void SetPersonId(uint32_t personId);
    uint32_t GetPersonId() const { return static_cast<uint32_t>(m_personId); }
    void PreviousMonth();
    void NextMonth();
    int Year() const { return m_year; }
    int Month() const { return m_month; }
    CalendarTable* Table() const { return m_table; }

    void SetPersonIds(const std::vector<uint32_t>& personIds) { m_personIds = personIds; }
    // The cell clicked or double-clicked last (after a refresh: the selected day's, unless that is
    // the 1st): the local start of its day, and whether any person of SetPersonIds has a
    // temporary schedule that day (asked person after person, up to the first who has one).
    QDateTime LastCellDayStart() const;
    bool LastCellHasTemporarySchedule() const;
    // The same queries, for their effect on the store's caches only.
    void QueryLastCellTemporarySchedules() const { LastCellHasTemporarySchedule(); }
    void OpenTemporaryPanel();
    CTemporaryShiftConfigWidget* DayPanelIfAny() const { return m_dayPanel; }
    CTemporaryShiftConfigWidget* ButtonPanelIfAny() const { return m_buttonPanel; }

    // Cell writers.
    static void ToDisplayPeriod(CalendarDisplayPeriod& out, const PeriodInfo& period);
    void SetPeriodCell(const QModelIndex& index, const CalendarDisplayPeriod& period);
    void SetTemporaryPeriodCells(const QModelIndex& index, const std::vector<CalendarDisplayPeriod>& periods);
    void SetLeaveCell(const QModelIndex& index, const QString& dateText);
    void MarkHoliday(const QDate& begin, const QDate& end, const QString& name);

public slots:
    void OnRefreshSchedule();
    void OnPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t& param);
    void OnMessageNotifyText(QString strNotify);

signals:
    void signalPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t& param);
    void signalMessageNotifyText(QString strNotify);
    void signalEnableControl(bool bEnable);
    void SignalWaitRateValue(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void OnSelectionChanged();
    void OnClicked(QModelIndex iIndex, int iMouseButton);
    void OnMouseMove(QModelIndex iIndex, QPoint iPos);
    void OnDoubleClicked(QModelIndex iIndex);

private:
    struct Day {
        uint32_t type = 0;
        std::vector<PeriodInfo> periods;
    };
    void BuildGrid();
    void TakeShownMonth();
    void LoadMonth();
    std::vector<Day> BuildDays() const;
    bool IsHolidayInstant(int64_t instant) const;
    std::vector<std::pair<QDate, QDate>> HolidayPlacements(const HolidayInfo& holiday,
                                                           const QDate& near) const;
    void FillWithSchedule(const std::vector<Day>& days);
    void FillDatesOnly();
    QModelIndex PutCell(int row, int column, const QDate& date, bool inMonth);
    void WriteDay(const QModelIndex& index, const QDate& date, const Day& day);
    void WritePeriodRoles(const QModelIndex& index, const CalendarDisplayPeriod& period,
                          const CalendarPeriodRoles& roles);
    void ApplyEnabledFlags();
    int64_t DayBegin(int day) const;
    int64_t DayEnd(int day) const;  // one second before the next day
    CTemporaryShiftConfigWidget* DayPanel();
    CTemporaryShiftConfigWidget* ButtonPanel();
    QWidget* PanelParent();
    void ShowDayMenu(int day);
    void OpenDayPanel(int day);
    void ApplyTemporarySchedule(AccessControlLogical::TempScheduleParam_t param);

    Ui::AttendanceCalendar* m_ui = nullptr;
    AttendanceWeekLabel* m_weekLabel = nullptr;
    CalendarTable* m_table = nullptr;
    CCalendarDelegate* m_delegate = nullptr;
    QDateTime m_shown;
    int m_year = 0;
    int m_month = 0;
    int m_selectDay = 1;
    QDate m_lastCellDate;  // the date of the remembered cell; null none
    uint64_t m_personId = 0;
    std::vector<CalendarDayRecord> m_dayRecords;
    std::vector<HolidayInfo> m_holidays;
    std::vector<LeaveFormRecord> m_leaves;
    CorvLogic::IAccessControl* m_access = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    std::vector<uint32_t> m_personIds;
    CTemporaryShiftConfigWidget* m_dayPanel = nullptr;
    CTemporaryShiftConfigWidget* m_buttonPanel = nullptr;
};

}  // namespace Horalux
