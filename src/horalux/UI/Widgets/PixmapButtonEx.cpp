/*
 * Draws a push button from a pixmap chosen by the current mouse state. The mouse handlers record
 * the state through SetState, which asks for a repaint; paintEvent then takes the matching image
 * from CurrentImage and puts the text on top. resizeEvent replaces the stored images with versions
 * fitted to the new size. Each overridden handler also calls its QPushButton counterpart, so
 * clicks and the other standard signals keep working.
 */
#include "PixmapButtonEx.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace Horalux {

namespace {
const QColor kDisabledTextColor(0xB1, 0xB1, 0xB1);

QPixmap Canvas(const QSize& size)
{
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    return canvas;
}
}  // namespace

PixmapButtonEx::PixmapButtonEx(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

PixmapButtonEx::~PixmapButtonEx() = default;

void PixmapButtonEx::SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                const QPixmap& disabled)
{
    m_disabled = disabled;
    SetPixmaps(normal, hover, pressed);
}

void PixmapButtonEx::SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed)
{
    m_normal = normal;
    m_hover = hover;
    m_pressed = pressed;
    update();
}

void PixmapButtonEx::SetState(int state)
{
    // Skips the repaint when nothing changes.
    if (m_state == state) return;
    m_state = state;
    update();
}

void PixmapButtonEx::enterEvent(QEvent* event)
{
    SetState(StateHover);
    emit sgnEnter();
    QPushButton::enterEvent(event);
}

void PixmapButtonEx::leaveEvent(QEvent* event)
{
    SetState(StateNormal);
    emit sgnLeave();
    QPushButton::leaveEvent(event);
}

// The sgn signals go out before the base class handles the press, so directly connected slots run
// ahead of those on pressed(). The event pointer is valid only during this call, so a queued slot
// must not use it.
void PixmapButtonEx::mousePressEvent(QMouseEvent* event)
{
    SetState(StatePressed);
    if (event->button() == Qt::RightButton)
        emit sgnRightClicked(event);
    else
        emit sgnLeftClicked(event);
    QPushButton::mousePressEvent(event);
}

void PixmapButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(StateHover);
    emit sgnReleased();
    QPushButton::mouseReleaseEvent(event);
}

void PixmapButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    // Move events carry no single button, so the held ones are read from buttons().
    if (event->buttons() & Qt::LeftButton) emit sgnMove(event);
    QPushButton::mouseMoveEvent(event);
}

const QPixmap& PixmapButtonEx::CurrentImage() const
{
    // Being disabled outranks the mouse state and is read at paint time, so it needs no State
    // value of its own.
    if (!isEnabled()) return m_disabled;
    if (m_state == StateHover) return m_hover;
    if (m_state == StatePressed) return m_pressed;
    return m_normal;
}

void PixmapButtonEx::paintEvent(QPaintEvent* event)
{
    const QPixmap& image = CurrentImage();
    // With no image for the current state the button falls back to the ordinary style drawing,
    // text included.
    if (image.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), image);
    if (text().isEmpty()) return;
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(text()) + 1;
    const int height = metrics.height() + 1;
    // Centres the text box by hand: text 39 pixels wide gives a box of 40, which starts at x = 20
    // in a button 100 - 20 = 80 pixels wide.
    const QRect box((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    painter.setPen(isEnabled() ? m_textColor : kDisabledTextColor);
    painter.drawText(box, text());
}

// Needs a size at least as large as the image in both directions. The four quarters go unscaled
// into the corners, and the gaps between them are filled by repeating the pixels next to the
// middle. A 20x20 image taken to 30x30 has hw = 10 and x0 = 20, so columns 10 to 19 are copies of
// image column 9.
QPixmap PixmapButtonEx::StretchKeepingCorners(const QPixmap& image, const QSize& size)
{
    const int W = size.width(), H = size.height();
    const int w = image.width(), h = image.height();
    // The right and bottom parts take the odd pixel: a width of 21 splits into 10 and 11.
    const int hw = w / 2, hh = h / 2, rw = w - hw, bh = h - hh;
    const int x0 = W - rw, y0 = H - bh;
    QPixmap canvas = Canvas(size);
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, image, 0, 0, hw, hh);
    painter.drawPixmap(x0, 0, image, hw, 0, rw, hh);
    painter.drawPixmap(0, y0, image, 0, hh, hw, bh);
    painter.drawPixmap(x0, y0, image, hw, hh, rw, bh);
    for (int x = hw; x < x0; ++x) {
        painter.drawPixmap(x, 0, image, hw - 1, 0, 1, hh);
        painter.drawPixmap(x, y0, image, hw - 1, hh, 1, bh);
    }
    for (int y = hh; y < y0; ++y) {
        painter.drawPixmap(0, y, image, 0, hh - 1, hw, 1);
        painter.drawPixmap(x0, y, image, hw, hh - 1, rw, 1);
    }
    // The centre exists only if both directions have a gap; it gets one flat colour, the pixel at
    // the inner corner of the top left quarter.
    if (x0 > hw && y0 > hh)
        painter.fillRect(QRect(hw, hh, x0 - hw, y0 - hh), image.toImage().pixelColor(hw - 1, hh - 1));
    return canvas;
}

// Drops the middle of the image and joins what is left of the corners, without scaling. From 20 to
// 10 pixels wide, HW is 5, so image columns 0 to 4 and 15 to 19 remain.
QPixmap PixmapButtonEx::ShrinkKeepingCorners(const QPixmap& image, const QSize& size)
{
    const int W = size.width(), H = size.height();
    const int w = image.width(), h = image.height();
    const int HW = W / 2, HH = H / 2;
    QPixmap canvas = Canvas(size);
    QPainter painter(&canvas);
    painter.drawPixmap(0, 0, image, 0, 0, HW, HH);
    painter.drawPixmap(HW, 0, image, w - (W - HW), 0, W - HW, HH);
    painter.drawPixmap(0, HH, image, 0, h - (H - HH), HW, H - HH);
    painter.drawPixmap(HW, HH, image, w - (W - HW), h - (H - HH), W - HW, H - HH);
    return canvas;
}

void PixmapButtonEx::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    const QSize size = event->size();
    // The hover image's size stands for the whole set when choosing between stretching and
    // shrinking.
    const QSize imageSize = m_hover.size();
    if (size == imageSize) return;
    const bool grows = size.width() >= imageSize.width() && size.height() >= imageSize.height();
    const bool shrinks = size.width() <= imageSize.width() && size.height() <= imageSize.height();
    // One side larger and the other smaller fits neither method, so the images stay as they are
    // and paintEvent scales them to the button.
    if (!grows && !shrinks) return;
    for (QPixmap* image : {&m_normal, &m_hover, &m_pressed, &m_disabled}) {
        if (!image->isNull())
            *image = grows ? StretchKeepingCorners(*image, size) : ShrinkKeepingCorners(*image, size);
    }
}

}  // namespace Horalux
