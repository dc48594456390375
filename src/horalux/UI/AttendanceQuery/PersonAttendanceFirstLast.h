#pragma once
// Result page 7: one row per person and day with the first and last punch, every in/out pair,
// the hours from first to last punch and the hours of the complete pairs.

#include <vector>

#include "Engine/FirstLastResult.h"
#include "ResultViewBase.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceFirstLast;
}

namespace Horalux {

class AttendanceCalculator;

struct FirstLastRow {
    QString date;
    uint32_t personId = 0;
    QString name;
    QString department;
    QString firstIn;
    QString lastOut;
    QString inOut;
    QString totalHours;  // one decimal
    QString realHours;
};

class PersonAttendanceFirstLast : public ResultViewBase {
    Q_OBJECT
public:
    explicit PersonAttendanceFirstLast(QWidget* parent = nullptr);
    ~PersonAttendanceFirstLast() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine);
    void SetData(const std::vector<FirstLastResult>& results);
    const std::vector<FirstLastRow>& Rows() const { return m_rows; }

signals:
    void SignalSearchFinsh();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    QStringList ExportCells(int index) const override;
    QString ExportTitle() const override { return tr("Attendance FirstInLastOut report"); }

private:
    ::Ui::PersonAttendanceFirstLast* m_ui;
    std::vector<FirstLastRow> m_rows;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    AttendanceCalculator* m_engine = nullptr;
};

}  // namespace Horalux
