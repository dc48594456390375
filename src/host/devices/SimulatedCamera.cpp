/*
 * Draws camera pictures in memory while the camera is open. Open succeeds if the camera is
 * connected at that moment, and Frame then paints a portrait on a background whose hue moves on
 * with the frame counter, with the clock's time on top.
 */
#include "devices/SimulatedCamera.h"

#include <QDateTime>
#include <QPainter>

#include "kwl/Clock.h"

namespace HoraluxHost {

namespace {
constexpr int kBandSteps = 120;
constexpr int kHueRange = 360;
}  // namespace

bool SimulatedCamera::Open()
{
    m_open = m_connected;
    return m_open;
}

void SimulatedCamera::Close()
{
    m_open = false;
}

QImage SimulatedCamera::DrawPortrait(const QSize& size, const QColor& background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5A, 0x6B, 0x7D));
    const int w = size.width();
    const int h = size.height();
    painter.drawEllipse(QRectF(w * 0.34, h * 0.16, w * 0.32, h * 0.36));
    // The shoulders end at 0.56 + 0.5 = 1.06 of the height, so the picture's lower edge cuts them
    // off.
    painter.drawRoundedRect(QRectF(w * 0.18, h * 0.56, w * 0.64, h * 0.5), w * 0.2, w * 0.2);
    return image;
}

QImage SimulatedCamera::Frame()
{
    // A closed camera gives a null image and does not advance the colour.
    if (!m_open) return QImage();
    ++m_frames;
    // A step is 360 / 120 = 3 degrees: frame 1 has hue 3, frame 119 hue 357, and frame 120 starts
    // again at 0.
    const QColor band = QColor::fromHsv((m_frames % kBandSteps) * kHueRange / kBandSteps, 60, 235);
    QImage frame = DrawPortrait(QSize(kWidth, kHeight), band);
    QPainter painter(&frame);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 10, kWidth - 20, 24), Qt::AlignLeft,
                     kwl::Clock::Now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return frame;
}

}  // namespace HoraluxHost
