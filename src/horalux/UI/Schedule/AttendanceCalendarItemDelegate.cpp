/*
 * Paints one cell of a month grid from the item's data roles; the only state kept is the marker
 * picture, loaded once in the constructor. paint lays down the background, then the marker or the
 * in-month frame, then the day number, and for days of the shown month goes on to the period texts
 * and the corner mark. Pen, brush and font carry over from one helper to the next through the
 * painter, so their order matters.
 */
#include "AttendanceCalendarItemDelegate.h"

#include <QPainter>
#include <QPainterPath>

#include "CalendarCellRole.h"
#include "Lumenkit/CommonFun.h"

namespace Horalux {

namespace {
// Relative, so it is looked up from the working directory of the process.
const char kMarkerFile[] = "./Skin/theme1/playback/record.png";
constexpr int kMarkerPiece = 24;
constexpr int kMarkerSelectedX = 120;
constexpr int kPlateRadius = 10;
constexpr int kPlateHeight = 30;
constexpr int kPlateInset = 10;
constexpr int kPlateTextDown = 20;
constexpr int kDayNumberPoints = 12;
constexpr int kPlatePoints = 8;
constexpr int kMarkPoints = 10;

const QColor kBackground(45, 49, 55);
const QColor kInMonth(48, 53, 60);
const QColor kBorder(68, 74, 85);
const QColor kSelectedBorder(19, 106, 237);
const QColor kDayNumber(221, 221, 221);
const QColor kDisabledText(134, 143, 159);
const QColor kRestMark(200, 5, 5);
const QColor kDayOffMark(12, 85, 193);
}  // namespace

// QPixmap needs a running QGuiApplication, so the delegate cannot be built before one exists. A
// file that fails to load leaves a null pixmap, which paint checks for.
AttendanceCalendarItemDelegate::AttendanceCalendarItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_marker(QString::fromLatin1(kMarkerFile))
{
}

void AttendanceCalendarItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool selected = option.state & QStyle::State_Selected;
    const bool inMonth = index.data(CalendarInMonthRole).toBool();
    // The helpers change pen, brush and font; save and restore keep these from leaking into the
    // next cell the view paints.
    painter->save();
    painter->fillRect(r, kBackground);
    // Without a loaded picture a marked cell falls through to the ordinary frame.
    if (index.data(MarkerRole).toBool() && !m_marker.isNull()) {
        const QRect piece(selected ? kMarkerSelectedX : 0, 0, kMarkerPiece, kMarkerPiece);
        painter->drawPixmap(r, m_marker, piece);
    } else if (enabled && inMonth) {
        painter->fillRect(r, kInMonth);
        painter->setPen(selected ? kSelectedBorder : kBorder);
        // A one pixel pen draws the right and bottom edges just outside the given rectangle; one
        // less each way keeps the border inside the cell.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    QFont font = painter->font();
    font.setPointSize(kDayNumberPoints);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(enabled ? kDayNumber : kDisabledText);
    // The point is the left end of the text's baseline, so the digits stand above y 25.
    painter->drawText(QPoint(r.left() + 15, r.top() + 25), index.data(Qt::DisplayRole).toString());
    if (inMonth) {
        DrawPeriodTexts(painter, r, index);
        const QVariant kind = index.data(DayKindRole);
        // An invalid variant converts to 0, which is RestDay; without this check days that carry
        // no kind would get the rest mark.
        if (kind.isValid()) DrawCornerMark(painter, r, kind.toInt());
    }
    painter->restore();
}

void AttendanceCalendarItemDelegate::DrawPeriodTexts(QPainter* painter, const QRect& r,
                                                     const QModelIndex& index) const
{
    // Empty texts are dropped first, so a day with only the second text gets the single middle
    // plate.
    QStringList texts;
    for (int role : {PeriodText1Role, PeriodText2Role}) {
        const QString text = index.data(role).toString();
        if (!text.isEmpty()) texts << text;
    }
    if (texts.isEmpty() && index.data(DayKindRole).toInt() == WorkingDayOff &&
        index.data(DayKindRole).isValid())
        texts << tr("Take Working Days Off");
    QFont font = painter->font();
    font.setPointSize(kPlatePoints);
    font.setBold(false);
    painter->setFont(font);
    if (texts.size() == 1) DrawPlate(painter, r, r.height() / 2, texts[0]);
    // In a cell 90 high, two plates start at 30 and 60, a single one at 45.
    if (texts.size() == 2) {
        DrawPlate(painter, r, r.height() / 3, texts[0]);
        DrawPlate(painter, r, 2 * r.height() / 3, texts[1]);
    }
}

// A period text, shortened to a quarter of the cell width counted in UTF-8 bytes, on a rounded plate.
void AttendanceCalendarItemDelegate::DrawPlate(QPainter* painter, const QRect& r, int y,
                                               const QString& text) const
{
    // A cell 140 wide allows 35 bytes, that is 35 ASCII letters but only 11 characters of three
    // bytes.
    const QString shown = Lumenkit::CommonFun::GetUtf8ValidByteLenString(text, r.width() / 4);
    const QRect plate(QPoint(r.left() + kPlateInset, r.top() + y),
                      QPoint(r.left() + r.width() - kPlateInset, r.top() + y + kPlateHeight));
    painter->setPen(kInMonth);
    painter->setBrush(kInMonth);
    painter->drawRoundedRect(plate, kPlateRadius, kPlateRadius);
    painter->setPen(Qt::white);
    painter->drawText(QPoint(r.left() + kPlateInset, r.top() + y + kPlateTextDown), shown);
}

void AttendanceCalendarItemDelegate::DrawCornerMark(QPainter* painter, const QRect& r, int kind) const
{
    QString letter;
    if (kind == RestDay)
        letter = tr("R");
    else if (kind == HolidayDay)
        letter = tr("Holiday").left(1);
    else if (kind == WorkingDayOff)
        letter = tr("T");
    else
        return;
    // In a 120 x 90 cell at the origin the corners are (80,90), (120,60) and (120,90); the
    // letter's box below is 20 x 15 at (100,75).
    QPainterPath triangle;
    triangle.moveTo(r.left() + 2 * r.width() / 3, r.top() + r.height());
    triangle.lineTo(r.left() + r.width(), r.top() + 2 * r.height() / 3);
    triangle.lineTo(r.left() + r.width(), r.top() + r.height());
    triangle.closeSubpath();
    painter->fillPath(triangle, kind == WorkingDayOff ? kDayOffMark : kRestMark);
    // Takes over the font DrawPeriodTexts left, which is no longer bold even when no text was
    // drawn.
    QFont font = painter->font();
    font.setPointSize(kMarkPoints);
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QRect corner(r.left() + 5 * r.width() / 6, r.top() + 5 * r.height() / 6, r.width() / 6,
                       r.height() / 6);
    painter->drawText(corner, Qt::AlignCenter, letter);
}

}  // namespace Horalux
