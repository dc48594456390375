/*
 * Turns the roles of a calendar cell into layers of paint and into tooltips. paint() lays down
 * background, day number, strips, selection frame, period bars and, for days outside the month, a
 * veil, in that order, so later layers cover earlier ones. helpEvent() tests the mouse position
 * against rectangles worked out afresh from the same roles, since nothing is kept between painting
 * and a tooltip. Both sides take strips from Strip(), but the bar arithmetic is written out in
 * each, so a change to bar geometry has to be made in both.
 */
#include "CCalendarDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolTip>

#include "CalendarCellRole.h"
#include "RUZAR/KWSkin.h"
#include "UI/Common/AttendanceItemRole.h"

namespace Horalux {

namespace {
const QColor kSelectionFrame(64, 196, 255);
const QColor kStripText(50, 4, 5);
const QColor kHolidayStripEnd(210, 55, 55);
const QColor kLeaveStripEnd(255, 87, 10);
const QColor kTemporaryStripEnd(182, 135, 60);
constexpr int kDayNumberWeight = 18;
// Compared with >, so a period of three segments shows its name while one of two still shows its
// times.
constexpr int kMoreThanTwoSegments = 2;
constexpr qreal kVeilAlpha = 0.4;

QString Text(const QModelIndex& index, int role)
{
    return index.data(role).toString();
}

}  // namespace

CCalendarDelegate::CCalendarDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

bool CCalendarDelegate::IsLightSkin()
{
    // Matches the word anywhere in the skin name and in any letter case.
    return RUZAR::GetSkinVersion().contains(QLatin1String("White"), Qt::CaseInsensitive);
}

// inMonth changes the background alone; the text colours and barAlpha are the same for both
// values, which is why the bar code can ask for PaletteFor(true) whatever the day.
CCalendarDelegate::Palette CCalendarDelegate::PaletteFor(bool inMonth)
{
    if (IsLightSkin())
        return {inMonth ? QColor(248, 248, 248) : QColor(221, 221, 221), QColor(74, 74, 74),
                QColor(23, 26, 29), 0.3};
    return {inMonth ? QColor(37, 40, 44) : QColor(30, 33, 35), QColor(221, 221, 221), QColor(222, 229, 239),
            0.1};
}

// number counts from 1. In a cell at (0, 0) that is 121 wide, strip 1 starts at x 30, y 0 and is
// 90 wide, and strip 2 starts at y 18. The 31 is the indent plus one pixel left free at the right
// edge.
QRect CCalendarDelegate::Strip(const QRect& cell, int number)
{
    return QRect(cell.left() + kStripIndent, cell.top() + (number - 1) * kStripHeight, cell.width() - 31,
                 kStripHeight);
}

void CCalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.isValid()) return;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QRect r = opt.rect;
    const bool inMonth = index.data(CalendarInMonthRole).toBool();
    const Palette palette = PaletteFor(inMonth);
    painter->save();
    // This opaque fill hides what the base class painted inside the cell, so whatever is to be
    // seen has to be drawn after it.
    painter->fillRect(r, palette.background);

    QFont font = painter->font();
    // The weight stays set until restore(), so the strips and bars are measured and drawn with it
    // too.
    font.setWeight(kDayNumberWeight);
    painter->setFont(font);
    painter->setPen(palette.dayNumber);
    painter->drawText(QPoint(r.left() + 15, r.top() + 25), index.data(CalendarDayRole).toString());

    const QString holiday = Text(index, CalendarHolidayRole);
    const QString leave = Text(index, CalendarLeaveTextRole);
    const bool temporary = index.data(CalendarTemporaryRole).toBool();
    if (!holiday.isEmpty()) DrawStrip(painter, Strip(r, 1), palette.background, kHolidayStripEnd, holiday);
    // With both texts present the leave is painted over the holiday in the same strip, in step
    // with StripTextsOf(), which withholds the holiday from the tooltip.
    if (!leave.isEmpty()) DrawStrip(painter, Strip(r, 1), palette.background, kLeaveStripEnd, leave);
    if (temporary) {
        // The temporary strip takes the first free row: strip 1 on a plain day, strip 2 when a
        // holiday or leave holds strip 1. TemporaryCellTip() relies on the same choice.
        const int number = (holiday.isEmpty() && leave.isEmpty()) ? 1 : 2;
        DrawStrip(painter, Strip(r, number), palette.background, kTemporaryStripEnd, tr("Temporary"));
    }
    if (opt.state & QStyle::State_Selected) {
        painter->setPen(kSelectionFrame);
        painter->setBrush(Qt::NoBrush);
        // drawRect() with a one-pixel pen reaches one pixel past the given width and height, hence
        // the subtractions that keep the frame inside the cell. In column 0 the left edge moves in
        // by one pixel while the right edge stays where it is in the other columns.
        if (index.column() == 0)
            painter->drawRect(r.left() + 1, r.top(), r.width() - 2, r.height() - 1);
        else
            painter->drawRect(r.left(), r.top(), r.width() - 1, r.height() - 1);
    }
    if (temporary)
        DrawTemporaryPeriods(painter, r, index);
    else
        DrawDayPeriod(painter, r, index);
    // Comes last so that it dims the strips, bars and selection frame along with the rest. The
    // veil is the cell's own background at 40 percent, so the content fades towards that colour.
    if (!inMonth) {
        QColor veil = palette.background;
        veil.setAlphaF(kVeilAlpha);
        painter->setPen(veil);
        painter->setBrush(veil);
        painter->drawRect(r);
    }
    painter->restore();
}

// Puts the brush back but leaves the pen at kStripText, so code that draws after a strip has to
// set its own pen.
void CCalendarDelegate::DrawStrip(QPainter* painter, const QRect& strip, const QColor& background,
                                  const QColor& end, const QString& text) const
{
    const QBrush oldBrush = painter->brush();
    // The gradient runs horizontally from the cell's background to the end colour, so the strip
    // seems to grow out of the cell at its left.
    QLinearGradient gradient(strip.topLeft(), QPoint(strip.right(), strip.top()));
    gradient.setColorAt(0, background);
    gradient.setColorAt(1, end);
    painter->setBrush(gradient);
    painter->setPen(background);
    painter->drawRect(strip);
    // Every strip's text is in the cell's one font; a text wider than its room is elided and the
    // cell's tooltip gives it whole.
    const int width = (2 * strip.width()) / 3 - 5;
    // The text keeps to the right two thirds, where the gradient is stronger. A strip of 90 pixels
    // gives 2 * 90 / 3 - 5 = 55 for the text, starting 30 from the left and ending 5 short of the
    // right edge.
    const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, width,
                                                            Qt::TextSingleLine | Qt::TextShowMnemonic);
    painter->setPen(kStripText);
    painter->drawText(QRect(strip.left() + strip.width() / 3, strip.top(), width, kStripHeight),
                      Qt::AlignCenter | Qt::TextWordWrap, shown);
    painter->setBrush(oldBrush);
}

// Draws a solid edge at the left and a translucent body in the same colour, then the text centred
// on one line height. Pen and brush are left changed; paint() undoes that with its restore().
void CCalendarDelegate::DrawBar(QPainter* painter, const QRect& bar, const QColor& color,
                                const QString& text) const
{
    painter->setPen(color);
    painter->setBrush(color);
    painter->drawRect(QRect(bar.left(), bar.top(), 2, bar.height()));
    QColor fill = color;
    // The alpha comes from the skin, 0.3 on the light one and 0.1 otherwise, so the cell's
    // background shows through the body.
    fill.setAlphaF(PaletteFor(true).barAlpha);
    painter->setPen(fill);
    painter->setBrush(fill);
    painter->drawRect(QRect(bar.left() + 2, bar.top(), bar.width() - 2, bar.height()));
    painter->setPen(PaletteFor(true).barText);
    const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, bar.width() - 5);
    painter->drawText(
        QRect(bar.left() + 3, bar.top() + (bar.height() - kBarHeight) / 2, bar.width() - 5, kBarHeight),
        Qt::AlignCenter | Qt::TextWordWrap, shown);
}

void CCalendarDelegate::DrawTimeLines(QPainter* painter, const QRect& r, const QModelIndex& index,
                                      int lines) const
{
    // Any other count draws nothing.
    if (lines < 1 || lines > 2) return;
    constexpr qreal kLineAlpha = 0.2;
    constexpr int kSideBar = 2;
    const QColor base = index.data(Qt::BackgroundRole).value<QColor>();
    QColor fill = base;
    fill.setAlphaF(kLineAlpha);
    // Centres the block of lines. In a cell 100 high two lines give y0 = (100 - 52) / 2 = 24, so
    // the first starts at 24 and the second at 24 + 27 = 51, with one pixel between them.
    const int y0 = (r.height() - lines * kBarHeight) / 2;
    painter->save();
    for (int i = 0; i < lines; ++i) {
        const QRect line(r.left() + 1, r.top() + y0 + i * (kBarHeight + 1), r.width() - 2, kBarHeight);
        painter->fillRect(QRect(line.left(), line.top(), kSideBar, line.height()), base);
        painter->fillRect(line.adjusted(kSideBar, 0, 0, 0), fill);
    }
    painter->restore();
}

void CCalendarDelegate::DrawPeriodText(QPainter* painter, const QRect& r, const QModelIndex& index) const
{
    QString text;
    // The rest period wins over the other texts. After it, a period with more than two segments
    // gives its name, and the remaining ones give their first time with the second on a line
    // below.
    if (Text(index, PeriodIdRole) == QLatin1String("0")) {
        text = tr("Reset Period");
    } else if (Text(index, CalendarPeriodCountRole).toInt() > kMoreThanTwoSegments) {
        text = Text(index, CalendarPeriodNameRole);
    } else {
        text = Text(index, CalendarPeriodTimeRole);
        const QString second = Text(index, CalendarPeriodTime2Role);
        if (!second.isEmpty()) text += QLatin1Char('\n') + second;
    }
    if (text.isEmpty()) return;
    painter->save();
    painter->setPen(PaletteFor(true).barText);
    painter->drawText(r.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
    painter->restore();
}

// Prefers the hours text; without it the time is used, or the name when there are more than two
// segments. The id test stands last because "0" has to override whatever was found, and it yields
// a text even when the other roles are empty.
QString CCalendarDelegate::DayPeriodText(const QModelIndex& index) const
{
    QString text = Text(index, CalendarPeriodHoursRole);
    if (text.isEmpty()) {
        text = Text(index, CalendarPeriodTimeRole);
        if (Text(index, CalendarPeriodCountRole).toInt() > kMoreThanTwoSegments)
            text = Text(index, CalendarPeriodNameRole);
    }
    if (Text(index, CalendarPeriodIdRole) == QLatin1String("0")) text = tr("Reset Period");
    return text;
}

void CCalendarDelegate::DrawDayPeriod(QPainter* painter, const QRect& r, const QModelIndex& index) const
{
    const QString text = DayPeriodText(index);
    const QString second = Text(index, CalendarPeriodTime2Role);
    // Without a main text the second time is not drawn either.
    if (text.isEmpty()) return;
    const QColor color = index.data(CalendarPeriodColorRole).value<QColor>();
    // The cell is centred on one or two bar heights. At a height of 100, a single bar starts at
    // 37; two bars start at 24 and 51.
    const int h = second.isEmpty() ? kBarHeight : 2 * kBarHeight;
    const int y0 = (r.height() - h) / 2;
    DrawBar(painter, QRect(r.left() + 1, r.top() + y0, r.width() - 2, kBarHeight), color, text);
    if (!second.isEmpty())
        DrawBar(painter, QRect(r.left() + 1, r.top() + y0 + kBarHeight + 1, r.width() - 2, kBarHeight), color,
                second);
}

// Bar text of a temporary period whose id role is `first` (791 or 798).
QString CCalendarDelegate::TemporaryText(const QModelIndex& index, int first) const
{
    // Any value other than the first period's id role selects the second period's roles.
    const CalendarPeriodRoles& roles =
        first == CalendarTempPeriod1IdRole ? kTempPeriod1Roles : kTempPeriod2Roles;
    QString text = Text(index, roles.hours);
    if (text.isEmpty()) text = Text(index, roles.time);
    if (Text(index, roles.id) == QLatin1String("0")) text = tr("Reset Period");
    return text;
}

void CCalendarDelegate::DrawTemporaryPeriods(QPainter* painter, const QRect& r,
                                             const QModelIndex& index) const
{
    // The first period's id decides whether there is anything to draw; a second period alone is
    // not shown.
    if (Text(index, CalendarTempPeriod1IdRole).isEmpty()) return;
    const bool two = !Text(index, CalendarTempPeriod2IdRole).isEmpty();
    // Two periods halve the width inside the one-pixel margins: a cell 102 wide gives 50 each.
    // With an odd width the spare pixel stays free at the right.
    const int w = two ? (r.width() - 2) / 2 : r.width() - 2;
    int y0 = 0;
    const CalendarPeriodRoles* periods[] = {&kTempPeriod1Roles, &kTempPeriod2Roles};
    for (int i = 0; i < (two ? 2 : 1); ++i) {
        const CalendarPeriodRoles& roles = *periods[i];
        QString text = TemporaryText(index, roles.id);
        if (text.isEmpty()) continue;
        // Only the bar swaps the times for the name; TemporaryText() leaves this out, so the
        // tooltip still tells the times. The rest period keeps its own caption.
        if (Text(index, roles.count).toInt() > kMoreThanTwoSegments &&
            Text(index, roles.id) != QLatin1String("0"))
            text = Text(index, roles.name);
        const QString second = Text(index, roles.time2);
        // The first period's line count sets the top edge and the second period reuses it, so bars
        // drawn side by side start level even when one has two lines and the other one.
        if (i == 0) y0 = (r.height() - (second.isEmpty() ? kBarHeight : 2 * kBarHeight)) / 2;
        const QColor color = index.data(roles.color).value<QColor>();
        const int left = r.left() + 1 + i * w;
        DrawBar(painter, QRect(left, r.top() + y0, w, kBarHeight), color, text);
        if (!second.isEmpty())
            DrawBar(painter, QRect(left, r.top() + y0 + kBarHeight + 1, w, kBarHeight), color, second);
    }
}

// The tooltip of a point in a temporary-schedule cell: the strips first, then the bar of either period.
CCalendarDelegate::CellTip CCalendarDelegate::TemporaryCellTip(const QRect& r, const QPoint& p,
                                                               const QModelIndex& index) const
{
    const StripTexts strips = StripTextsOf(index);
    const QRect strip1 = Strip(r, 1);
    const QRect strip2 = Strip(r, 2);
    // Strips are tested before bars, in line with what each strip shows: the holiday, or the
    // leave's span, or the temporary caption when neither takes strip 1.
    if (strip1.contains(p))
        return {strips.offerHoliday ? strips.holiday : (strips.leave ? strips.leaveSpan : tr("Temporary")),
                strip1};
    // When strip 1 carries the temporary caption, strip 2 is not painted; a point there gets an
    // empty text, which ends the search before the bars and hides the tooltip.
    if (strip2.contains(p))
        return {!strips.holiday.isEmpty() || strips.leave ? tr("Temporary") : QString(), strip2};
    QString t1 = TemporaryText(index, CalendarTempPeriod1IdRole);
    QString t2 = TemporaryText(index, CalendarTempPeriod2IdRole);
    const QString l1 = Text(index, CalendarTempPeriod1Time2Role);
    const QString l2 = Text(index, CalendarTempPeriod2Time2Role);
    if (!l1.isEmpty()) t1 += QLatin1Char('\n') + l1;
    if (!l2.isEmpty()) t2 += QLatin1Char('\n') + l2;
    const bool two = !Text(index, CalendarTempPeriod2IdRole).isEmpty();
    const int h1 = l1.isEmpty() ? kBarHeight : 2 * kBarHeight;
    const int y0 = (r.height() - h1) / 2;
    const int w = two ? (r.width() - 2) / 2 : r.width() - 2;
    // One rectangle covers both lines of a period, so either line brings up the full text. Each
    // has its own height but both share y0, as in DrawTemporaryPeriods().
    const QRect bar1(r.left() + 1, r.top() + y0, w, h1);
    const QRect bar2(r.left() + 1 + w, r.top() + y0, w, l2.isEmpty() ? kBarHeight : 2 * kBarHeight);
    if (bar1.contains(p)) return {t1, bar1};
    if (two && bar2.contains(p)) return {t2, bar2};
    return {};
}

// The tooltip of a point in any other cell: the holiday or leave strip, then the period's bar, which
// tells the time text even where the bar shows the period's name.
CCalendarDelegate::CellTip CCalendarDelegate::DayCellTip(const QRect& r, const QPoint& p,
                                                         const QModelIndex& index) const
{
    const StripTexts strips = StripTextsOf(index);
    const QRect strip1 = Strip(r, 1);
    // On a day with neither holiday nor leave, a point in the strip's area falls through to the
    // bar test, since no strip is painted there.
    if (strip1.contains(p) && strips.offerHoliday) return {strips.holiday, strip1};
    if (strip1.contains(p) && strips.leave) return {strips.leaveSpan, strip1};
    QString text = Text(index, CalendarPeriodHoursRole);
    if (text.isEmpty()) text = Text(index, CalendarPeriodTimeRole);
    if (Text(index, CalendarPeriodIdRole) == QLatin1String("0")) text = tr("Reset Period");
    const QString second = Text(index, CalendarPeriodTime2Role);
    if (!second.isEmpty()) text += QLatin1Char('\n') + second;
    const int h = second.isEmpty() ? kBarHeight : 2 * kBarHeight;
    const QRect bar(r.left() + 1, r.top() + (r.height() - h) / 2, r.width() - 2, h);
    if (bar.contains(p)) return {text, bar};
    return {};
}

// A leave hides the holiday's name: strip 1 then tells the leave's times.
CCalendarDelegate::StripTexts CCalendarDelegate::StripTextsOf(const QModelIndex& index)
{
    StripTexts texts;
    texts.holiday = Text(index, CalendarHolidayRole);
    texts.leave = !Text(index, CalendarLeaveTextRole).isEmpty();
    texts.leaveSpan = Text(index, CalendarLeaveSpanRole);
    texts.offerHoliday = !texts.leave && !texts.holiday.isEmpty();
    return texts;
}

// The event position and the cell rectangle are compared directly, so they have to be in the same
// coordinates.
bool CCalendarDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                  const QStyleOptionViewItem& optionItem, const QModelIndex& miItem)
{
    if (!pEvent || !pView || !miItem.isValid()) return false;
    if (pEvent->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(pEvent, pView, optionItem, miItem);
    const CellTip tip = miItem.data(CalendarTemporaryRole).toBool()
                            ? TemporaryCellTip(optionItem.rect, pEvent->pos(), miItem)
                            : DayCellTip(optionItem.rect, pEvent->pos(), miItem);
    // An empty text takes down a tooltip still open from another bar or strip. The event counts as
    // handled either way, so the base class does not add a tooltip of its own.
    if (tip.text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(pEvent->globalPos(), tip.text, pView, tip.area);
    return true;
}

}  // namespace Horalux
