#pragma once
// Result page 3: the day results that carry overtime, one row each, with the overtime in hours.

#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "ResultViewBase.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceOverWork;
}

namespace Horalux {

struct OverWorkRow {
    QString department;
    uint32_t personId = 0;
    QString name;
    uint32_t overtimeMinutes = 0;
    QString date;
};

class PersonAttendanceOverWork : public ResultViewBase {
    Q_OBJECT
public:
    explicit PersonAttendanceOverWork(QWidget* parent = nullptr);
    ~PersonAttendanceOverWork() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users);
    void SetData(const std::vector<AttendanceDayResult>& results);
    // 0 as a blank, up to 60 as minutes, above as hours and minutes (90 gives 1H30M).
    static QString DurationText(uint32_t minutes);
    const std::vector<OverWorkRow>& Rows() const { return m_rows; }

signals:
    void SignalSearchFinsh();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    QStringList ExportCells(int index) const override;
    QString ExportTitle() const override { return tr("Attendance over work report"); }

private:
    ::Ui::PersonAttendanceOverWork* m_ui;
    std::vector<OverWorkRow> m_rows;
    CorvModel::ACSUserDataManager* m_users = nullptr;
};

}  // namespace Horalux
