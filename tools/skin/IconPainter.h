#pragma once
// Draws the skin's line icons with QPainter on a 24 x 24 design grid, scaled to the requested size.

#include <QColor>
#include <QImage>
#include <QString>

class IconPainter {
public:
    enum Glyph {
        Clock,
        Layers,
        CalendarPerson,
        CalendarEdit,
        Chart,
        Report,
        CalendarStar,
        Gear,
        Pencil,
        Minus,
        Trash,
        Plus,
        Check,
        Help,
        ArrowLeft,
        ArrowRight,
        ArrowDown,
        ArrowUp,
        Lock,
        Person,
        PersonAdd,
        Download,
        Picture,
        Record,
        Card,
        CardAdd,
        Import,
        Export,
        CardType,
        Hex,
        Finger,
        Device,
        Grid
    };

    // A transparent square image with the glyph in colour.
    static QImage Paint(Glyph glyph, int size, const QColor& color);
    // The glyph in colour inside a rounded tile of background (report tiles, workspace icon).
    static QImage PaintTile(Glyph glyph, int size, const QColor& color, const QColor& background);
    // Four states side by side (normal, hover, pressed, disabled), each size x size.
    static QImage PaintStrip(Glyph glyph, int size);
    // A pixmap strip of one image repeated for the three enabled states (lock switch).
    static QImage PaintSwitch(int width, int height, bool on);

    static QColor StateColor(int state);  // 0 normal, 1 hover, 2 pressed, 3 disabled

private:
    static void Draw(QPainter& p, Glyph glyph, const QColor& color);
};
