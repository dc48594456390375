#pragma once
// A month calendar with a time edit below it. SgnDateTimeChanged() follows every change of the date
// (a click) or of the time. With the time edit hidden the time part stays as set (00:00:00 usually).

#include <QDateTime>
#include <QWidget>

#include "platform_toolkit_export.h"

class QCalendarWidget;

namespace RUZAR {

class KWTimeEdit;

class PLATFORM_TOOLKIT_EXPORT KWCalendar : public QWidget {
    Q_OBJECT
public:
    explicit KWCalendar(QWidget* parent = nullptr);
    ~KWCalendar() override;

    void SetDateTime(const QDateTime& dateTime);
    QDateTime GetDateTime() const;
    QDate GetDate() const;
    void SetTimeEditVisible(bool visible);
    void SetDateRange(const QDate& minimum, const QDate& maximum);
    QCalendarWidget* GetCalendarWidget() const;
    KWTimeEdit* GetTimeEdit() const;

signals:
    void SgnDateTimeChanged();
    void SgnDateClicked(const QDate& date);  // a day was clicked (after SgnDateTimeChanged)

private:
    void OnClicked(const QDate& date);
    void OnTimeChanged();

    QCalendarWidget* m_calendar = nullptr;
    KWTimeEdit* m_time = nullptr;
    bool m_updating = false;
};

}  // namespace RUZAR
