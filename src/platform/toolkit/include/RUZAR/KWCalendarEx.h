#pragma once
// A range calendar: the first click picks the first day, the second the last day (swapped when
// earlier); the range is highlighted. SetRestrcitDateRange(n) limits a range to n days: a second click
// further away moves the last day to the first day + n - 1. SgnDateTimeChanged() follows each change.
// A click on a grey day of the neighbouring month picks that day without turning the page.

#include <QDateTime>
#include <QWidget>

#include "platform_toolkit_export.h"

class QCalendarWidget;

namespace RUZAR {

class KWTimeEdit;

class PLATFORM_TOOLKIT_EXPORT KWCalendarEx : public QWidget {
    Q_OBJECT
public:
    explicit KWCalendarEx(QWidget* parent = nullptr);
    ~KWCalendarEx() override;

    // Dates of begin and end (times kept as given; the end defaults to 23:59:59).
    void SetSelDate(const QDateTime& begin, const QDateTime& end);
    void DateTimeRange(QDateTime& begin, QDateTime& end) const;
    QDate GetBeginDate() const;
    QDate GetEndDate() const;
    void SetRestrcitDateRange(int days);  // 0 = no limit
    int GetRestrictDays() const;
    void SetTimeEditVisible(bool visible);
    QCalendarWidget* GetCalendarWidget() const;

signals:
    void SgnDateTimeChanged();
    void SgnRangeChosen();  // the second click of a range

protected:
    // Notes the page shown when a press on the days begins.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnClicked(const QDate& date);
    void KeepPageOfClick();
    void Highlight();

    QCalendarWidget* m_calendar = nullptr;
    KWTimeEdit* m_beginTime = nullptr;
    KWTimeEdit* m_endTime = nullptr;
    QWidget* m_timeRow = nullptr;
    QDate m_begin;
    QDate m_end;
    QDate m_prevBegin;
    QDate m_prevEnd;
    QDate m_pageAtPress;  // first day of the page shown at the press of the click under way
    bool m_waitingForEnd = false;
    int m_restrictDays = 0;
};

}  // namespace RUZAR
