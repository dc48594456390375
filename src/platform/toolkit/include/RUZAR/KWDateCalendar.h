#pragma once
// A date field (a QLabel showing the date) that opens a KWCalendar pop-up on click.
// Display type 0: date only ("yyyy-MM-dd"), the pop-up closes on a day click; type 1: date and time
// ("yyyy-MM-dd hh:mm:ss"), with the pop-up's time edit. The inner calendar's SgnDateTimeChanged()
// arrives after the field has taken the new value; the field also emits its own SgnDateTimeChanged().

#include <QDateTime>
#include <QLabel>

#include "platform_toolkit_export.h"

namespace RUZAR {

class KWCalendar;

class PLATFORM_TOOLKIT_EXPORT KWDateCalendar : public QLabel {
    Q_OBJECT
public:
    enum DisplayType { DisplayDate = 0, DisplayDateTime = 1 };

    explicit KWDateCalendar(QWidget* parent = nullptr);
    ~KWDateCalendar() override;

    void InitDate(const QDateTime& dateTime);
    void SetDateTime(const QDateTime& dateTime) { InitDate(dateTime); }
    QDateTime GetDateTime() const;
    QDate GetDate() const;
    void ChangeDisplayType(int type);
    int GetDisplayType() const;
    KWCalendar* GetKWCalendar() const;  // the pop-up's calendar (exists from construction)
    void ShowPopup();
    void HidePopup();
    bool IsPopupVisible() const;

signals:
    void SgnDateTimeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnCalendarChanged();
    void OnDayClicked();
    void UpdateText();

    QWidget* m_popup = nullptr;
    KWCalendar* m_calendar = nullptr;
    QDateTime m_dateTime;
    int m_type = DisplayDate;
};

}  // namespace RUZAR
