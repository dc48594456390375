#pragma once
// Result page 1: one row per person, day and period slot, chosen by the status boxes of the
// statistics page; the shown page sorts by person number, and a click on "Num" turns the order.

#include <map>
#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "ResultFilter.h"
#include "ResultJobViewBase.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceDetails;
}

namespace Horalux {

class AttendanceCalculator;

class PersonAttendanceDetails : public ResultJobViewBase {
    Q_OBJECT
public:
    explicit PersonAttendanceDetails(QWidget* parent = nullptr);
    ~PersonAttendanceDetails() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine,
                   CorvLogic::IAccessControl* logic);
    void SetFilter(const ResultFilter& filter);
    void SetData(const std::vector<AttendanceDayResult>& results);
    // The same, taking the chosen rows over instead of copying them.
    void SetData(std::vector<AttendanceDayResult>&& results);
    void ClearRows() override;

    // Whether the filter lists a day result (go-out rows never).
    static bool Chooses(const ResultFilter& filter, const AttendanceDayResult& row);
    static QString BreakText(const AttendanceDayResult& row);
    const std::vector<AttendanceDayResult>& ChosenRows() const { return m_rows; }

    // Shows the current page again, ordered by the stored sort column and order.
    void ResortPage();
    // Seconds as whole minutes plus one and tr("Mins"); 0 gives "0" and tr("Mins").
    static QString MinutesText(int64_t seconds);
    // The cached period's slot times joined by "|", or a free period's working hours; empty for a
    // period that is not cached.
    QString PeriodText(uint32_t periodId) const;

public slots:
    void OnTableViewHeaderClicked(int section);

signals:
    void SignalSearchFinsh();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    void AddPage(int first, int end) override;
    QStringList ExportCells(int index) const override;
    QStringList PdfCells(int index) const override;
    QStringList PdfCaptions() const override;
    QString ExportTitle() const override { return tr("Attendance details report"); }

private:
    void ShowSortedPage(int first, int end, Qt::SortOrder order);
    void AddResult(const AttendanceDayResult& row);
    QStringList TableCells(const AttendanceDayResult& row) const;
    QString TimePeriodText(const AttendanceDayResult& row) const;
    QString PeriodSlotText(const AttendanceDayResult& row) const;
    QString HandlingText(const AttendanceDayResult& row) const;
    void LoadLeaveTypes();

    ::Ui::PersonAttendanceDetails* m_ui;
    void ShowChosenRows();

    std::vector<AttendanceDayResult> m_rows;
    std::vector<AttendanceDayResult> m_pageRows;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    AttendanceCalculator* m_engine = nullptr;
    CorvLogic::IAccessControl* m_logic = nullptr;
    ResultFilter m_filter;
    int m_sortColumn = 1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::map<int, std::map<int, QString>> m_leaveTypes;  // category -> sub-type -> name, per query
};

}  // namespace Horalux
