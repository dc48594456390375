#pragma once
// The daily cycle table: 1 to 31 days in rows of seven, a header row above each day row.

#include <QItemSelection>
#include <QWidget>

#include "ClassDetailInfo.h"
#include "PeriodCell.h"

namespace Ui {
class CClassTableWidget;
}
namespace RUZAR {
class KWStandardItemModel;
}

namespace Horalux {

class CDayColumnDelegate;
class CHeadColumnDelegate;

class CClassTableWidget : public QWidget {
    Q_OBJECT
public:
    explicit CClassTableWidget(QWidget* parent = nullptr);
    ~CClassTableWidget() override;

    // Rebuilds the table with n days: every laid period is discarded.
    void SetDayCount(int n);
    int DayCount() const { return m_count; }
    void Clear();
    void ShowPeriods(const std::vector<ClassDayPeriod>& days);
    void ApplyPeriod(const PeriodCell& cell);
    // Appends one id per day; asks once whether empty days are rest days.
    bool GetClassInfo(ClassDetailInfo& out);

private slots:
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    void InitTable();
    QModelIndex DayIndex(int day) const;

    Ui::CClassTableWidget* ui;
    CHeadColumnDelegate* m_headDelegate;
    CDayColumnDelegate* m_dayDelegate;
    RUZAR::KWStandardItemModel* m_model;
    int m_count = 31;
    int m_weekRows = 0;
    int m_lastWeekDays = 0;
    bool m_restConfirmed = false;
};

}  // namespace Horalux
