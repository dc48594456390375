#pragma once
// The monthly cycle table: 1 to 3 months of 31 days, one month shown at a time with a pager. The
// days of every month are kept in month pages; collecting reads the pages, not the view.

#include <QItemSelection>
#include <QVector>
#include <QWidget>

#include "ClassDetailInfo.h"
#include "PeriodCell.h"

namespace Ui {
class CMonthTableWidget;
}
namespace RUZAR {
class KWStandardItemModel;
}

namespace Horalux {

class CDayColumnDelegate;
class CHeadColumnDelegate;

class CMonthTableWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxMonths = 3;
    static constexpr int kDaysPerMonth = 31;

    explicit CMonthTableWidget(QWidget* parent = nullptr);
    ~CMonthTableWidget() override;

    // Stores the count; the shown month is not moved and no cell changes.
    void SetMonthCount(int n);
    int MonthCount() const { return m_count; }
    int CurrentPage() const { return m_page; }
    void Clear();
    void ShowPeriods(const std::vector<ClassDayPeriod>& days);
    void ApplyPeriod(const PeriodCell& cell);
    bool GetClassInfo(ClassDetailInfo& out);
    // Disables the view; the pager stays usable.
    void SetReadOnly(bool readOnly);

private slots:
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnBtnPreClicked();
    void OnBtnNextClicked();

private:
    void InitTable();
    void UpdatePager();
    void ShowCurrentMonth();
    QModelIndex DayIndex(int day) const;

    Ui::CMonthTableWidget* ui;
    CHeadColumnDelegate* m_headDelegate;
    CDayColumnDelegate* m_dayDelegate;
    RUZAR::KWStandardItemModel* m_model = nullptr;
    int m_count = 1;
    int m_page = 0;
    QVector<QVector<PeriodCell>> m_pages;
    bool m_restConfirmed = false;
};

}  // namespace Horalux
