/*
 * Draws one report tile and tracks whether the mouse is over it. The enter and leave events set
 * m_hover, ask for a repaint and announce the new state. Painting then derives background, icon,
 * border and colours from that flag and from the skin name, which is read again at each paint.
 */
#include "ReportPageWidget.h"

#include <QPainter>
#include <QPixmap>

#include "RUZAR/KWSkin.h"

namespace Horalux {

namespace {

const QRect kIconTarget(20, 4, 70, 70);
const QRect kNameRect(0, 61, 120, 60);
const int kNamePixels = 12;
const int kRoundness = 5;

bool WhiteSkin()
{
    return RUZAR::GetSkinVersion().contains(QStringLiteral("White"), Qt::CaseInsensitive);
}

}  // namespace

ReportPageWidget::ReportPageWidget(const ReportTile& tile, QWidget* parent) : QWidget(parent), m_tile(tile)
{
    setMouseTracking(true);
}

void ReportPageWidget::enterEvent(QEvent* event)
{
    m_hover = 1;
    update();
    emit SignalHoverStateChanged(true);
    QWidget::enterEvent(event);
}

void ReportPageWidget::leaveEvent(QEvent* event)
{
    m_hover = 0;
    update();
    emit SignalHoverStateChanged(false);
    QWidget::leaveEvent(event);
}

void ReportPageWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const bool white = WhiteSkin();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill must come first, as the icon, border and name are painted over it.
    if (m_hover == 1) painter.fillRect(rect(), white ? QColor(223, 223, 223) : QColor(57, 68, 82));
    const QString& file = m_hover == 1 ? m_tile.hoverIconFile : m_tile.iconFile;
    const QRect& source = m_hover == 1 ? m_tile.hoverIconRect : m_tile.iconRect;
    const QPixmap icon(file);
    // An icon file that cannot be loaded gives a null pixmap, and the tile then shows its name
    // without an icon.
    if (!icon.isNull()) painter.drawPixmap(kIconTarget, icon, source);
    if (m_hover == 1) {
        painter.setPen(QPen(white ? QColor(204, 204, 204) : QColor(71, 83, 98), 1));
        // A tile 120 wide gets its right line at x = 119; at x = 120 it would fall outside the
        // widget.
        painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), kRoundness, kRoundness);
    }
    QFont font = this->font();
    font.setPixelSize(kNamePixels);
    painter.setFont(font);
    painter.setPen(white ? QColor(35, 38, 41) : QColor(221, 221, 221));
    // Long names wrap at words inside the tile rather than run past its edges.
    painter.drawText(kNameRect, int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap), m_tile.name);
}

}  // namespace Horalux
