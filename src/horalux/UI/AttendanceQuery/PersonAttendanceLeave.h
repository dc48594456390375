#pragma once
// Result page 5: the day results with a go-out or come-back time, with the range, the hours away
// and the remark of a stored go-out correction. Rows are keyed by their position among all day
// results; a handled row is updated in place, and handling it again modifies the stored entry.

#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "Engine/ProcessItem.h"
#include "ExceptionHandlingResult.h"
#include "ResultViewBase.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceLeave;
}

namespace Horalux {

class AttendanceCalculator;
class AttendanceLeaveExceptionDeal;
struct ExceptionDateInfo_t;

struct LeaveRow {
    int64_t key = 0;
    QString department;
    uint32_t personId = 0;
    QString name;
    QString date;
    uint32_t subType = 0;
    int64_t goOut = 0;  // ms since the epoch; 0 = none
    int64_t comeBack = 0;
    uint32_t periodId = 0;
    uint32_t slotIndex = 0;
    QString remark;
    bool handled = false;
};

class PersonAttendanceLeave : public ResultViewBase {
    Q_OBJECT
public:
    explicit PersonAttendanceLeave(QWidget* parent = nullptr);
    ~PersonAttendanceLeave() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine);
    void SetData(const std::vector<AttendanceDayResult>& results, const std::vector<ProcessItem>& items);
    // Stores a go-out correction for the row with that key; false on a failure or another category.
    bool StoreHandling(int64_t key, const ExceptionHandlingResult& result);

    static QString RangeText(int64_t goOut, int64_t comeBack);
    static QString HoursText(int64_t goOut, int64_t comeBack);
    const std::vector<LeaveRow>& Rows() const { return m_rows; }

    static constexpr int kOperationColumn = 7;

public slots:
    void OnTableItemBtnClicked();
    void OnExceptionDelInfo(Horalux::ExceptionDateInfo_t stuInfo);
    void OnExceptionCanle();

signals:
    void SignalSearchFinsh();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    QStringList ExportCells(int index) const override;
    // Every column but "Operation".
    QStringList ExportCaptions() const override { return ResultViewBase::ExportCaptions().mid(0, 7); }
    QString ExportTitle() const override { return tr("Attendance leave report"); }

private:
    ::Ui::PersonAttendanceLeave* m_ui;
    AttendanceLeaveExceptionDeal* m_dealDialog = nullptr;  // created on the first click
    int64_t m_clickedKey = -1;
    std::vector<LeaveRow> m_rows;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    AttendanceCalculator* m_engine = nullptr;
};

}  // namespace Horalux
