#pragma once
// Result page 4: the day results with an exception of a kind chosen in the statistics page's
// exception-type filter (late, early, absent) that no stored correction or leave covers yet. A
// handled row leaves the table until the next query.

#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "Engine/ProcessItem.h"
#include "ExceptionHandlingResult.h"
#include "ResultViewBase.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceExpection;
}

namespace Horalux {

class AttendanceCalculator;
class AttendanceExceptionDeal;
class QDevNameComboBox;
struct ExceptionDateInfo_t;

struct ExceptionRow {
    QString department;
    uint32_t personId = 0;
    QString name;
    QString date;
    int64_t checkIn = 0;  // ms of day; 0 = none
    int64_t checkOut = 0;
    uint32_t lateMinutes = 0;
    uint32_t earlyMinutes = 0;
    double absenceHours = 0.0;
    uint32_t periodId = 0;
    uint32_t slotIndex = 0;
};

class PersonAttendanceExpection : public ResultViewBase {
    Q_OBJECT
public:
    enum ExceptionKind { KindLate = 0, KindEarly = 1, KindAbsent = 2 };

    explicit PersonAttendanceExpection(QWidget* parent = nullptr);
    ~PersonAttendanceExpection() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine);
    void SetData(const std::vector<AttendanceDayResult>& results, QDevNameComboBox* exceptionFilter,
                 const std::vector<ProcessItem>& items);
    // The same with the chosen kinds given directly (ids of the filter's rows).
    void SetData(const std::vector<AttendanceDayResult>& results, const QList<int>& kinds,
                 const std::vector<ProcessItem>& items);

    // Stores the handling of the row at that index of the row list; false (with a message) when
    // it was refused or the engine failed.
    bool StoreHandling(int rowIndex, const ExceptionHandlingResult& result);

    static QString ExceptionTypeText(uint32_t late, uint32_t early);
    // Whether the hour of the second "hh:mm:ss" time exceeds that of the first by more than 4.
    static bool HourGapAboveFour(const QString& first, const QString& second);
    static QString HandlingText(const ExceptionHandlingResult& result);
    const std::vector<ExceptionRow>& Rows() const { return m_rows; }

    // Column 1's item data: the rest of the row, so that a row can be rebuilt from the table.
    enum RowRole {
        RolePersonId = Qt::UserRole,
        RoleAbsenceHours,
        RoleLateMinutes,
        RoleEarlyMinutes,
        RoleCheckIn,
        RoleCheckOut,
        RolePeriodId,
        RoleSlotIndex,
        RoleRowIndex  // the row's place in the row list
    };
    static constexpr int kOperationColumn = 7;

public slots:
    void OnTableItemBtnClicked();
    void OnExceptionDelInfo(Horalux::ExceptionDateInfo_t info);
    void OnExceptionCanle();

signals:
    void SignalSearchFinsh();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    QStringList ExportCells(int index) const override;
    // Every column but "Operation".
    QStringList ExportCaptions() const override { return ResultViewBase::ExportCaptions().mid(0, 7); }
    QString ExportTitle() const override { return tr("Attendance expection report"); }

private:
    bool IsHandled(const ExceptionRow& row) const;
    static bool Matches(const AttendanceDayResult& result, const QList<int>& kinds);
    static bool IsCovered(const AttendanceDayResult& result, const std::vector<ProcessItem>& items);

    ::Ui::PersonAttendanceExpection* m_ui;
    AttendanceExceptionDeal* m_dealDialog = nullptr;  // created on the first click
    int m_clickedRow = -1;                            // in the row list
    std::vector<ExceptionRow> m_rows;
    std::vector<ProcessItem> m_handled;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    AttendanceCalculator* m_engine = nullptr;
};

}  // namespace Horalux
