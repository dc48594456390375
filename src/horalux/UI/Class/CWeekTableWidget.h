#pragma once
// The weekly cycle table: 1 to 4 weeks, one small table per week, Sunday first.

#include <QItemSelection>
#include <QVector>
#include <QWidget>

#include "ClassDetailInfo.h"
#include "PeriodCell.h"

class QTableView;

namespace Ui {
class CWeekTableWidget;
}
namespace RUZAR {
class KWStandardItemModel;
}

namespace Horalux {

class CDayColumnDelegate;
class CHeadColumnDelegate;

class CWeekTableWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWeeks = 4;

    explicit CWeekTableWidget(QWidget* parent = nullptr);
    ~CWeekTableWidget() override;

    // Shows weeks 1 to n (1 to 4); cells of hidden weeks keep their periods.
    void SetWeekCount(int n);
    int WeekCount() const { return m_count; }
    void Clear();
    void ShowPeriods(const std::vector<ClassDayPeriod>& days);
    void ApplyPeriod(const PeriodCell& cell);
    bool GetClassInfo(ClassDetailInfo& out);

private slots:
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    void InitTable();
    QVector<QWidget*> WeekRows() const;

    Ui::CWeekTableWidget* ui;
    CHeadColumnDelegate* m_headDelegate;
    CDayColumnDelegate* m_dayDelegate;
    QVector<RUZAR::KWStandardItemModel*> m_models;
    QVector<QTableView*> m_views;
    int m_count = kMaxWeeks;
    bool m_restConfirmed = false;
};

}  // namespace Horalux
