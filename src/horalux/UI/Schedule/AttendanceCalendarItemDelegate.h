#pragma once
// The earlier, dark month-calendar cell: day number, up to two period texts on rounded plates,
// a corner triangle marking rest days, holidays and working days off, and an optional marker
// picture in place of the background. The month calendar paints with CCalendarDelegate; this
// delegate remains for views that show the older cell roles.

#include <QPixmap>
#include <QStyledItemDelegate>

namespace Horalux {

class AttendanceCalendarItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Roles of the older cell, beside the display text (the day number).
    enum Role {
        PeriodText1Role = 33,
        PeriodText2Role = 34,
        DayKindRole = 35,          // 0 rest day, 1 holiday, 2 working day off
        MarkerRole = Qt::UserRole  // bool: draw the marker picture
    };
    enum DayKind { RestDay = 0, HolidayDay = 1, WorkingDayOff = 2 };

    explicit AttendanceCalendarItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void DrawPeriodTexts(QPainter* painter, const QRect& cell, const QModelIndex& index) const;
    void DrawPlate(QPainter* painter, const QRect& cell, int y, const QString& text) const;
    void DrawCornerMark(QPainter* painter, const QRect& cell, int kind) const;

    QPixmap m_marker;  // two 24 x 24 pieces: x 0 normal, x 120 selected
};

}  // namespace Horalux
