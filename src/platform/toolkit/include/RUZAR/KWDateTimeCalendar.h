#pragma once
// A date-range field: shows "begin - end" and opens a KWCalendarEx pop-up on click. The range's begin
// is 00:00:00 of its first day and the end 23:59:59 of its last day unless set otherwise.

#include <QDateTime>
#include <QWidget>

#include "platform_toolkit_export.h"

class QLabel;
class QPushButton;

namespace RUZAR {

class KWCalendarEx;

class PLATFORM_TOOLKIT_EXPORT KWDateTimeCalendar : public QWidget {
    Q_OBJECT
public:
    explicit KWDateTimeCalendar(QWidget* parent = nullptr);
    ~KWDateTimeCalendar() override;

    void SetSelDate(const QDateTime& begin, const QDateTime& end);
    void DateTimeRange(QDateTime& begin, QDateTime& end) const;
    bool GetDateTimeRange(QDateTime& begin, QDateTime& end) const;
    void SetRestrcitDateRange(int days);
    void SetButtonText(const QString& text);  // text of the pop-up button (empty = icon only)
    KWCalendarEx* GetCalendar() const;
    void ShowPopup();
    void HidePopup();
    QSize sizeHint() const override;

signals:
    void SgnDateTimeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnRangeChosen();
    void UpdateText();

    QLabel* m_text = nullptr;
    QPushButton* m_button = nullptr;
    QWidget* m_popup = nullptr;
    KWCalendarEx* m_calendar = nullptr;
    QDateTime m_begin;
    QDateTime m_end;
};

}  // namespace RUZAR
