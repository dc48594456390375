/*
 * Renders icons from vector shapes into transparent images. Draw holds the shapes in 24-unit
 * coordinates and knows nothing of pixels; Paint creates the image, scales the painter and calls
 * Draw. PaintTile and PaintStrip build on Paint and place its finished images on a larger canvas,
 * working in pixels themselves. PaintSwitch stands apart and draws its track and knob directly in
 * pixels.
 */
#include "IconPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace {

// Glyph coordinates and pen widths are in these grid units, so strokes scale with the icon: at 48
// pixels the factor is 2 and a 1.8 stroke is 3.6 pixels wide.
constexpr qreal kGrid = 24.0;
constexpr qreal kStroke = 1.8;

// Round caps and joins let separate lines that share an end point look like one continuous stroke.
QPen LinePen(const QColor& color, qreal width = kStroke)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Shared base of the three calendar glyphs. It leaves the line pen and an empty brush set, and the
// space below the rule at y = 9.5 is free for the caller's own mark.
void CalendarFrame(QPainter& p, const QColor& c)
{
    p.setPen(LinePen(c));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
    p.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
    p.drawLine(QPointF(8, 3), QPointF(8, 6.5));
    p.drawLine(QPointF(16, 3), QPointF(16, 6.5));
}

// Draws an open chevron from a through the tip to b. The brush is left alone and must be empty,
// since Qt would fill the open path as a triangle. The 2.2 pen stays set, so a caller that draws
// more lines has to put its own pen back.
void Arrow(QPainter& p, const QColor& c, QPointF a, QPointF b, QPointF tip)
{
    p.setPen(LinePen(c, 2.2));
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(tip);
    path.lineTo(b);
    p.drawPath(path);
}

}  // namespace

QColor IconPainter::StateColor(int state)
{
    switch (state) {
        case 1:
            return QColor(0x2f, 0x7d, 0xe1);
        case 2:
            return QColor(0x1f, 0x66, 0xc2);
        case 3:
            return QColor(0xc3, 0xc9, 0xd2);
        // State 0 lands here, and so does any number outside 1 to 3.
        default:
            return QColor(0x5f, 0x6b, 0x7a);
    }
}

// Sets pen and brush at the start, so whatever an earlier glyph left on the painter does no harm.
// The painter is not restored at the end. A value with no case draws nothing.
void IconPainter::Draw(QPainter& p, Glyph glyph, const QColor& c)
{
    p.setPen(LinePen(c));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
        case Clock:
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
            p.drawLine(QPointF(12, 12), QPointF(12, 7));
            p.drawLine(QPointF(12, 12), QPointF(15.5, 14));
            break;
        case Layers: {
            // Only the top sheet is a closed shape. The two below are open V lines, the front
            // edges that would show from under it.
            QPolygonF top({QPointF(12, 3.5), QPointF(21, 8), QPointF(12, 12.5), QPointF(3, 8)});
            p.drawPolygon(top);
            QPainterPath mid;
            mid.moveTo(3, 12);
            mid.lineTo(12, 16.5);
            mid.lineTo(21, 12);
            p.drawPath(mid);
            QPainterPath low;
            low.moveTo(3, 16);
            low.lineTo(12, 20.5);
            low.lineTo(21, 16);
            p.drawPath(low);
            break;
        }
        case CalendarPerson:
            CalendarFrame(p, c);
            p.drawEllipse(QPointF(12, 13.2), 1.9, 1.9);
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. This arc runs from 20 to 160 degrees and forms the shoulders.
            p.drawArc(QRectF(8.5, 16, 7, 5.5), 20 * 16, 140 * 16);
            break;
        case CalendarEdit:
            CalendarFrame(p, c);
            // The lower text line stops at x = 11 to leave room for the slanted stroke that starts
            // at x = 13.
            p.drawLine(QPointF(8, 17), QPointF(11, 17));
            p.drawLine(QPointF(8, 13.5), QPointF(16, 13.5));
            p.drawLine(QPointF(13, 18.5), QPointF(17.5, 14));
            break;
        case Chart:
            p.drawLine(QPointF(4, 20), QPointF(20, 20));
            // The baseline needs the pen, the bars only a fill, so the switch comes between them.
            // The bars all end at y = 18.5, clear of the baseline at 20.
            p.setBrush(c);
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(5.5, 12, 3, 6.5), 0.8, 0.8);
            p.drawRoundedRect(QRectF(10.5, 7, 3, 11.5), 0.8, 0.8);
            p.drawRoundedRect(QRectF(15.5, 10, 3, 8.5), 0.8, 0.8);
            break;
        case Report: {
            // The outline cuts the top right corner from (14.5, 3.5) to (19, 8); the two short
            // lines after it add the folded flap.
            QPainterPath page;
            page.moveTo(6, 3.5);
            page.lineTo(14.5, 3.5);
            page.lineTo(19, 8);
            page.lineTo(19, 20.5);
            page.lineTo(6, 20.5);
            page.closeSubpath();
            p.drawPath(page);
            p.drawLine(QPointF(14.5, 3.5), QPointF(14.5, 8));
            p.drawLine(QPointF(14.5, 8), QPointF(19, 8));
            p.drawLine(QPointF(9, 12), QPointF(16, 12));
            p.drawLine(QPointF(9, 15), QPointF(16, 15));
            p.drawLine(QPointF(9, 18), QPointF(13, 18));
            break;
        }
        case CalendarStar: {
            CalendarFrame(p, c);
            QPolygonF star;
            // Ten points 36 degrees apart alternate between radius 4.2 and 1.8, which gives five
            // tips. The start at -90 degrees points up because y grows downwards: the first point
            // is (12, 10.8).
            for (int i = 0; i < 10; ++i) {
                const qreal r = (i % 2) ? 1.8 : 4.2;
                const qreal a = (-90 + i * 36) * M_PI / 180.0;
                star << QPointF(12 + r * std::cos(a), 15 + r * std::sin(a));
            }
            p.setBrush(c);
            // A thin outline keeps the star's small notches open; the normal 1.8 stroke is as wide
            // as the inner radius.
            p.setPen(LinePen(c, 0.8));
            p.drawPolygon(star);
            break;
        }
        case Gear: {
            QPainterPath gear;
            // Each of the eight teeth takes 45 degrees: a flat tip from -12 to +12 degrees at
            // radius 9, then a valley at 22.5 degrees at radius 6.6. For i = 0 the tip runs from
            // about (20.8, 10.1) to (20.8, 13.9). Closing the path joins the last valley to the
            // first tip.
            for (int i = 0; i < 8; ++i) {
                const qreal a0 = (i * 45 - 12) * M_PI / 180.0;
                const qreal a1 = (i * 45 + 12) * M_PI / 180.0;
                const qreal a2 = (i * 45 + 22.5) * M_PI / 180.0;
                const QPointF p0(12 + 9 * std::cos(a0), 12 + 9 * std::sin(a0));
                const QPointF p1(12 + 9 * std::cos(a1), 12 + 9 * std::sin(a1));
                const QPointF p2(12 + 6.6 * std::cos(a2), 12 + 6.6 * std::sin(a2));
                if (i == 0)
                    gear.moveTo(p0);
                else
                    gear.lineTo(p0);
                gear.lineTo(p1);
                gear.lineTo(p2);
            }
            gear.closeSubpath();
            p.drawPath(gear);
            p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
            break;
        }
        case Pencil: {
            QPainterPath pen;
            pen.moveTo(5, 19);
            pen.lineTo(6, 15);
            pen.lineTo(15.5, 5.5);
            pen.lineTo(18.5, 8.5);
            pen.lineTo(9, 18);
            pen.closeSubpath();
            p.drawPath(pen);
            // Runs parallel to the blunt end of the pencil, moved 2 units down the shaft, to mark
            // off the cap.
            p.drawLine(QPointF(13.5, 7.5), QPointF(16.5, 10.5));
            break;
        }
        case Minus:
            p.drawEllipse(QPointF(12, 12), 8, 8);
            p.drawLine(QPointF(8, 12), QPointF(16, 12));
            break;
        case Trash:
            p.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
            p.drawLine(QPointF(9.5, 6.5), QPointF(10, 4));
            p.drawLine(QPointF(10, 4), QPointF(14, 4));
            p.drawLine(QPointF(14, 4), QPointF(14.5, 6.5));
            p.drawRoundedRect(QRectF(6.5, 6.5, 11, 13.5), 1.5, 1.5);
            p.drawLine(QPointF(10, 10), QPointF(10, 16.5));
            p.drawLine(QPointF(14, 10), QPointF(14, 16.5));
            break;
        case Plus:
            p.drawLine(QPointF(12, 5), QPointF(12, 19));
            p.drawLine(QPointF(5, 12), QPointF(19, 12));
            break;
        case Check: {
            QPainterPath tick;
            tick.moveTo(5, 12.5);
            tick.lineTo(10, 17.5);
            tick.lineTo(19, 7);
            // The tick is a single path, so it gets a heavier pen to look as strong as the fuller
            // glyphs.
            p.setPen(LinePen(c, 2.6));
            p.drawPath(tick);
            break;
        }
        case Help: {
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
            QPainterPath q;
            q.moveTo(9.3, 9.6);
            // Two curves meeting at (14.9, 9.6) make the hook and its tail. The dot is filled
            // without a pen, so its radius is exactly 1.2.
            q.cubicTo(9.3, 6.3, 14.9, 6.3, 14.9, 9.6);
            q.cubicTo(14.9, 11.6, 12.1, 11.7, 12.1, 14);
            p.drawPath(q);
            p.setBrush(c);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(12.1, 17), 1.2, 1.2);
            break;
        }
        case ArrowLeft:
            // The first two points are the open ends and the last is the tip, so the tip's side
            // gives the direction: here x = 8 against 15, pointing left.
            Arrow(p, c, QPointF(15, 5), QPointF(15, 19), QPointF(8, 12));
            break;
        case ArrowRight:
            Arrow(p, c, QPointF(9, 5), QPointF(9, 19), QPointF(16, 12));
            break;
        case ArrowDown:
            Arrow(p, c, QPointF(5, 9), QPointF(19, 9), QPointF(12, 16));
            break;
        case ArrowUp:
            Arrow(p, c, QPointF(5, 15), QPointF(19, 15), QPointF(12, 8));
            break;
        case Lock:
            p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
            // The upper half of an ellipse centred at y = 10 ends there on both sides; the two
            // short lines carry the shackle down to the body at 10.5.
            p.drawArc(QRectF(8, 4, 8, 12), 0, 180 * 16);
            p.drawLine(QPointF(8, 10), QPointF(8, 10.5));
            p.drawLine(QPointF(16, 10), QPointF(16, 10.5));
            break;
        case Person:
            p.drawEllipse(QPointF(12, 8.5), 4, 4);
            // The arc's box reaches y = 27, below the grid, but only its upper half is drawn, and
            // that ends at y = 20.5.
            p.drawArc(QRectF(4.5, 14, 15, 13), 0, 180 * 16);
            break;
        case PersonAdd:
            p.drawEllipse(QPointF(10, 8.5), 3.6, 3.6);
            p.drawArc(QRectF(3.5, 14, 13, 12), 0, 180 * 16);
            p.drawLine(QPointF(19, 6), QPointF(19, 12));
            p.drawLine(QPointF(16, 9), QPointF(22, 9));
            break;
        case Download:
            p.drawLine(QPointF(12, 4), QPointF(12, 15));
            Arrow(p, c, QPointF(7.5, 11), QPointF(16.5, 11), QPointF(12, 15.5));
            // Arrow has left its 2.2 pen on the painter, so the normal width is set again for the
            // tray line. Import and Export do the same.
            p.setPen(LinePen(c));
            p.drawLine(QPointF(5, 19.5), QPointF(19, 19.5));
            break;
        case Picture: {
            p.drawRoundedRect(QRectF(3.5, 5, 17, 14), 2, 2);
            QPainterPath hill;
            hill.moveTo(4, 17.5);
            hill.lineTo(9.5, 11.5);
            hill.lineTo(13.5, 15.5);
            hill.lineTo(16, 13);
            hill.lineTo(20, 17);
            p.drawPath(hill);
            p.drawEllipse(QPointF(15.5, 9), 1.5, 1.5);
            break;
        }
        case Record:
            p.drawEllipse(QPointF(12, 12), 8, 8);
            p.setBrush(c);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(12, 12), 4, 4);
            break;
        case Card:
            p.drawRoundedRect(QRectF(3, 6, 18, 12.5), 2, 2);
            p.drawLine(QPointF(3, 10), QPointF(21, 10));
            p.drawLine(QPointF(6, 15), QPointF(11, 15));
            break;
        case CardAdd:
            p.drawRoundedRect(QRectF(2.5, 6, 15, 11), 2, 2);
            p.drawLine(QPointF(2.5, 9.5), QPointF(17.5, 9.5));
            p.drawLine(QPointF(19.5, 13), QPointF(19.5, 21));
            p.drawLine(QPointF(15.5, 17), QPointF(23.5, 17));
            break;
        case Import:
            p.drawLine(QPointF(12, 3.5), QPointF(12, 13.5));
            Arrow(p, c, QPointF(8, 10), QPointF(16, 10), QPointF(12, 14));
            p.setPen(LinePen(c));
            p.drawPolyline(QPolygonF({QPointF(4, 14), QPointF(4, 20), QPointF(20, 20), QPointF(20, 14)}));
            break;
        case Export:
            p.drawLine(QPointF(12, 4.5), QPointF(12, 14.5));
            // The tip shares the shaft's upper end at y = 4.5, so the arrow points out of the
            // tray; in Import the tip is at the bottom.
            Arrow(p, c, QPointF(8, 8.5), QPointF(16, 8.5), QPointF(12, 4.5));
            p.setPen(LinePen(c));
            p.drawPolyline(QPolygonF({QPointF(4, 14), QPointF(4, 20), QPointF(20, 20), QPointF(20, 14)}));
            break;
        case CardType:
            // Neither card is filled, so the edges of both stay visible where they overlap.
            p.drawRoundedRect(QRectF(3, 5, 14, 10), 2, 2);
            p.drawRoundedRect(QRectF(7, 9, 14, 10), 2, 2);
            break;
        case Hex: {
            QFont f;
            // The font size is in grid units too, as the painter is scaled: 9 becomes 18 pixels in
            // a 48-pixel icon. Drawing text needs a running QGuiApplication.
            f.setPixelSize(9);
            f.setBold(true);
            p.setFont(f);
            p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 2, 2);
            p.drawText(QRectF(2.5, 5, 19, 14), Qt::AlignCenter, QStringLiteral("0x"));
            break;
        }
        case Finger:
            for (int i = 0; i < 4; ++i) {
                // Radii 2.5, 4.7, 6.9 and 9.1 give nested ridges. The boxes are 15 percent taller
                // than wide, and each arc runs from 20 to 240 degrees, leaving the lower right
                // open.
                const qreal r = 2.5 + i * 2.2;
                p.drawArc(QRectF(12 - r, 12 - r, 2 * r, 2 * r * 1.15), 20 * 16, 220 * 16);
            }
            p.drawLine(QPointF(12, 12.5), QPointF(12, 16));
            break;
        case Device:
            p.drawRoundedRect(QRectF(6, 3, 12, 18), 2, 2);
            p.drawRoundedRect(QRectF(8.5, 5.5, 7, 6), 1, 1);
            p.drawEllipse(QPointF(12, 16.5), 1.6, 1.6);
            break;
        case Grid:
            p.drawRect(QRectF(4, 4, 6.5, 6.5));
            p.drawRect(QRectF(13.5, 4, 6.5, 6.5));
            p.drawRect(QRectF(4, 13.5, 6.5, 6.5));
            p.drawRect(QRectF(13.5, 13.5, 6.5, 6.5));
            break;
    }
}

QImage IconPainter::Paint(Glyph glyph, int size, const QColor& color)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before blending onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // kGrid is a real number, so the division keeps its fraction: 16 pixels give a factor of about
    // 0.667, not 0.
    p.scale(size / kGrid, size / kGrid);
    Draw(p, glyph, color);
    return image;
}

QImage IconPainter::PaintTile(Glyph glyph, int size, const QColor& color, const QColor& background)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size * 0.22, size * 0.22);
    // The icon takes 62 percent of the tile. For size 48 that is 29.76, rounded to 30, placed 9
    // pixels in. An odd remainder is cut by the integer division: for size 40 the icon is 25 and
    // the offset 7.
    const int inner = qRound(size * 0.62);
    const QImage icon = Paint(glyph, inner, color);
    p.drawImage(QPoint((size - inner) / 2, (size - inner) / 2), icon);
    return image;
}

QImage IconPainter::PaintStrip(Glyph glyph, int size)
{
    QImage strip(size * 4, size, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int state = 0; state < 4; ++state)
        p.drawImage(QPoint(state * size, 0), Paint(glyph, size, StateColor(state)));
    return strip;
}

QImage IconPainter::PaintSwitch(int width, int height, bool on)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor(0x2f, 0x7d, 0xe1) : QColor(0xc9, 0xcf, 0xd8));
    // The track is twice as wide as the height and centred, so width should be at least 2 * height
    // or its ends are cut off. For 60 x 20 it covers x 10 to 50 and is 19 high.
    const QRectF track(width / 2.0 - height, 0.5, height * 2.0, height - 1.0);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    p.setBrush(Qt::white);
    const qreal d = track.height() - 4;
    // The knob keeps 2 pixels from the track's edge. In the 60 x 20 case its diameter is 15, with
    // its left edge at 33 when on and at 12 when off. Heights of 5 or less leave no room for it.
    p.drawEllipse(QRectF(on ? track.right() - 2 - d : track.left() + 2, track.top() + 2, d, d));
    return image;
}
