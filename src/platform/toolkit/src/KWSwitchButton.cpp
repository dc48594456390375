/*
 * An on/off switch built on a checkable button: the checked state is the switch state, so clicks
 * and SetSwitchOn() both end in toggled(), which is forwarded as SignalSwitchChanged. Setting the
 * state it already has emits nothing.
 */
#include "RUZAR/KWSwitchButton.h"

#include <QPainter>

namespace RUZAR {

KWSwitchButton::KWSwitchButton(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::toggled, this, &KWSwitchButton::SignalSwitchChanged);
}

KWSwitchButton::~KWSwitchButton() = default;

void KWSwitchButton::SetSwitchOn(bool on)
{
    setChecked(on);
}

bool KWSwitchButton::IsSwitchOn() const
{
    return isChecked();
}

QSize KWSwitchButton::sizeHint() const
{
    return QSize(38, 20);
}

void KWSwitchButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps the track about twice as wide as high. At 38 x 20, h = min(20, max(16, 19)) = 19 and w
    // = 38; the knob is 14 wide and sits at x = 2.5 when off, 21.5 when on.
    const int h = qMin(height(), qMax(16, width() / 2));
    const int w = qMin(width(), h * 2);
    const QRectF track(0.5, (height() - h) / 2.0 + 0.5, w - 1.0, h - 1.0);
    const bool on = isChecked();
    QColor trackColor = on ? QColor(0x2f, 0x7d, 0xe1) : QColor(0xc9, 0xcf, 0xd8);
    if (!isEnabled()) trackColor = trackColor.lighter(130);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal d = track.height() - 4;
    const qreal x = on ? track.right() - 2 - d : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, d, d));
}

}  // namespace RUZAR
