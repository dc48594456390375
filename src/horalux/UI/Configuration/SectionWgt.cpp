/*
 * Shows a 24-hour bar with up to three coloured sections and lets the user drag the four handles
 * that bound them. The sections share handles: level k runs from handle k to k + 1, except that
 * level 0 runs to handle 2 while level 1 is off. Handle positions are kept as pixels in m_pos and
 * converted to minutes on the way in and out. Painting recomputes the bar and the handle
 * rectangles, which the mouse code then tests against. Only dragging emits sgnExchangeData; the
 * setters just repaint.
 */
#include "SectionWgt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWSkin.h"

namespace {
constexpr int kFixedWidth = 592;
constexpr int kBothHeight = 40;
constexpr int kSectionsHeight = 24;
constexpr int kScaleHeight = 16;
constexpr int kUnits = 48;  // 30-minute units over 24 hours
constexpr int kMinutesPerUnit = 30;
constexpr int kUnitsPerLevel = 4;  // two hours: a level's default length
constexpr int kTicksPerLabel = 4;
// The bar and fill shares are fractions of the section band; kBandShare and kScaleShare divide the
// widget's height. At 40 pixels that gives 16 for the scale and 24 for the band.
constexpr float kBarTopShare = 0.05f;
constexpr float kBarHeightShare = 0.9f;
constexpr float kBandShare = 0.6f;
constexpr float kScaleShare = 0.4f;
constexpr float kFillTopShare = 0.25f;
constexpr float kFillHeightShare = 0.5f;
const QColor kOutlineColor(0x5d, 0x64, 0x6d);
const QColor kGridColor(0xdd, 0xdd, 0xdd);
const QColor kLevelColors[SectionWgt::kLevelCount] = {QColor(0xff, 0xcb, 0x75), QColor(0x71, 0xcf, 0x73),
                                                      QColor(0x57, 0x95, 0xf0)};
}  // namespace

SectionWgt::SectionWgt(QWidget* parent) : QWidget(parent)
{
    const QString folder = QStringLiteral("Horalux/Attendance");
    m_normalPixmap.load(Lumenkit::CommonFun::GetSkinPath(folder, QStringLiteral("SectionSlider-n.png")));
    m_highlightPixmap.load(Lumenkit::CommonFun::GetSkinPath(folder, QStringLiteral("SectionSlider-h.png")));
    // The size has to be fixed before m_bar is computed from it, and m_bar before the handles,
    // whose positions come from BarLeft and Unit.
    setFixedWidth(kFixedWidth);
    setFixedHeight(kBothHeight);
    m_bar = QRect(int(m_margin), int(height() * kBarTopShare), width() - 2 * int(m_margin),
                  int(height() * kBarHeightShare));
    // The handles start 4 units apart, at 0h, 2h, 4h and 6h.
    for (int i = 0; i < kHandleCount; ++i) m_pos[i] = BarLeft() + i * kUnitsPerLevel * Unit();
    const int half = m_normalPixmap.width() / 2 - 1;
    for (int i = 0; i < kHandleCount; ++i)
        m_handleRects[i] = QRect(int(m_pos[i]) - half, 0, int(m_margin), height());
    setFixedHeight(kSectionsHeight);
    // Without tracking, move events would come only while a button is held, and there would be no
    // hover highlight or tooltip.
    setMouseTracking(true);
}

SectionWgt::~SectionWgt() = default;

// Pixels per half hour, kept as a float because the bar's width need not divide evenly by 48.
float SectionWgt::Unit() const
{
    return float(m_bar.width()) / kUnits;
}

float SectionWgt::BarLeft() const
{
    return float(m_bar.x());
}

// One past the last pixel, unlike QRect::right(), so that it marks 24h exactly.
float SectionWgt::BarRight() const
{
    return float(m_bar.x() + m_bar.width());
}

// Drops the fraction. With a unit of 12 pixels, a handle 36 pixels past the margin is at 36 / 12 *
// 30 = 90 minutes.
int SectionWgt::Minute(float position) const
{
    return int((position - m_margin) / Unit() * kMinutesPerUnit);
}

float SectionWgt::Position(int minute) const
{
    return float(minute) / kMinutesPerUnit * Unit() + m_margin;
}

// With both flags off the height stays as it was.
void SectionWgt::SetDisplayMode(bool showSections, bool showScale)
{
    m_showSections = showSections;
    m_showScale = showScale;
    if (showSections && showScale)
        setFixedHeight(kBothHeight);
    else if (showSections)
        setFixedHeight(kSectionsHeight);
    else if (showScale)
        setFixedHeight(kScaleHeight);
    update();
}

bool SectionWgt::IsLevelEnabled(int level) const
{
    return level >= 0 && level < kLevelCount && m_levelEnabled[level];
}

// Moves the handles so that a level being switched on gets room and one being switched off folds
// away. Handles closer than one unit count as folded.
void SectionWgt::SetLevelEnabled(int level, bool enabled)
{
    if (level < 0 || level >= kLevelCount) return;
    m_levelEnabled[level] = enabled;
    const float u = Unit();
    const float twoHours = std::floor(kUnitsPerLevel * u);
    const float right = BarRight();
    // The latest start that still leaves two hours before the end of the bar, about 22h.
    const float lastStart = right - twoHours;
    float* p = m_pos;
    // Gives level 2 two hours if the step before squeezed it. With handle 2 at 24h, handles 1, 2
    // and 3 end at 20h, 22h and 24h.
    auto openLevel2 = [&]() {
        if (m_levelEnabled[2] && p[3] - p[2] < u) {
            if (p[2] > lastStart) {
                p[2] = lastStart;
                p[1] = lastStart - twoHours;
            }
            p[3] = p[2] + twoHours;
        }
    };
    if (level == 0) {
        p[0] = BarLeft();
        if (enabled) {
            if (p[1] - p[0] < u) p[1] = p[0] + twoHours;
            if (p[2] - p[1] < u) p[2] = p[1] + twoHours;
            // Done last, as handle 2 was just placed relative to handle 1. With all three handles
            // at 0h, handle 1 goes to 2h, handle 2 to 4h, then handle 1 back to 0h, so level 0
            // spans 0h to 4h.
            if (!m_levelEnabled[1]) p[1] = p[0];
            openLevel2();
        }
    } else if (level == 1) {
        if (!enabled) {
            // Sections 0h-2h and 2h-4h become handle 2 at 2h and handle 1 at 0h: level 0 still
            // ends at 2h, now by handle 2.
            p[2] = p[1];  // level 0 keeps its end
            p[1] = BarLeft();
        } else {
            // Level 1 starts where level 0 ended, at handle 2, and pushes that handle two hours
            // on: 2h becomes the section 2h-4h.
            p[2] = std::min(p[2], lastStart);
            p[1] = p[2];
            p[2] = p[1] + twoHours;
            openLevel2();
        }
    } else {
        if (!enabled) {
            // Handle 3 goes to the end of the bar so that it does not limit handle 2.
            p[3] = right;
        } else {
            p[2] = std::min(p[2], lastStart);
            if (p[1] >= lastStart) p[1] = p[2] - twoHours;
            p[3] = p[2] + twoHours;
        }
    }
    update();
}

// Switch the levels on or off first, since level 0 depends on level 1. While level 1 is off, level
// 0 ends at handle 2, which this call leaves alone, and endMinute is not used. Neighbours share a
// handle, so the later call wins: level 0 set to 0-120 and then level 1 to 180-240 leaves level 0
// ending at 180. Minutes are neither ordered nor limited here.
void SectionWgt::SetSection(int level, int beginMinute, int endMinute)
{
    if (level == 0) {
        m_pos[0] = Position(beginMinute);
        m_pos[1] = m_levelEnabled[1] ? Position(endMinute) : m_pos[0];
    } else if (level == 1) {
        m_pos[1] = Position(beginMinute);
        m_pos[2] = Position(endMinute);
    } else if (level == 2) {
        m_pos[2] = Position(beginMinute);
        m_pos[3] = Position(endMinute);
    }
    update();
}

// Both pointers must be valid for levels 0 to 2; for any other level they are not touched.
void SectionWgt::GetSection(int level, int* beginMinute, int* endMinute)
{
    if (level == 0) {
        *beginMinute = Minute(m_pos[0]);
        *endMinute = Minute(m_levelEnabled[1] ? m_pos[1] : m_pos[2]);
    } else if (level == 1) {
        *beginMinute = Minute(m_pos[1]);
        *endMinute = Minute(m_pos[2]);
    } else if (level == 2) {
        *beginMinute = Minute(m_pos[2]);
        *endMinute = Minute(m_pos[3]);
    }
    update();
}

// Handle k (0..3) may be taken unless the level it opens is disabled; handle 2 always can be.
void SectionWgt::mousePressEvent(QMouseEvent* event)
{
    m_pressed = true;
    const bool allowed[kHandleCount] = {m_levelEnabled[0], m_levelEnabled[1], true, m_levelEnabled[2]};
    for (int i = 0; i < kHandleCount; ++i)
        m_grabbed[i] = allowed[i] && m_handleRects[i].contains(event->pos());
    // Where handles meet, the upper one wins, so that a folded section can be opened again.
    if (m_grabbed[3] && m_grabbed[2]) {
        m_grabbed[2] = m_grabbed[1] = m_grabbed[0] = false;
    } else if (m_grabbed[2] && m_grabbed[1]) {
        m_grabbed[1] = m_grabbed[0] = false;
    }
    if (m_grabbed[1] && m_grabbed[0]) m_grabbed[0] = false;
    QWidget::mousePressEvent(event);
}

void SectionWgt::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // Runs before the drag, so the tooltip tells the position from before this step.
    UpdateHover(event->pos(), event->globalPos());
    if (m_pressed) DragGrabbed(event->pos().x());
}

void SectionWgt::UpdateHover(const QPoint& point, const QPoint& globalPoint)
{
    int spoken = -1;
    for (int i = 0; i < kHandleCount; ++i) {
        m_hovered[i] = m_handleRects[i].contains(point);
        // Where rectangles overlap, the highest handle gives the tooltip; 90 minutes reads "1.5h".
        if (m_hovered[i]) spoken = i;
    }
    if (spoken >= 0) {
        setCursor(Qt::SizeHorCursor);
        const double hours = Minute(m_pos[spoken]) / 60.0;
        QToolTip::showText(globalPoint, QString::number(hours, 'f', 1) + QStringLiteral("h"), this);
    } else {
        setCursor(Qt::ArrowCursor);
        QToolTip::hideText();
    }
    update();
}

// Moves the lowest grabbed handle only. Its bounds are the neighbouring handles in use, so a
// folded level 1 is skipped where it would get in the way.
void SectionWgt::DragGrabbed(int x)
{
    int handle = -1;
    for (int i = 0; i < kHandleCount && handle < 0; ++i)
        if (m_grabbed[i]) handle = i;
    if (handle < 0) return;
    int lower = 0;
    int upper = 0;
    if (handle == 0) {
        lower = int(BarLeft());
        upper = int(m_levelEnabled[1] ? m_pos[1] : m_pos[2]);
    } else if (handle == 3) {
        lower = int(m_pos[2]);
        upper = int(BarRight());
    } else if (handle == 2 && !m_levelEnabled[1] && !m_levelEnabled[2]) {
        lower = int(m_pos[0]);
        upper = int(m_pos[3]);
    } else {
        // Only handles 1 and 2 get here, so both neighbours exist.
        lower = int(m_pos[handle - 1]);
        upper = int(m_pos[handle + 1]);
    }
    if (DragHandle(handle, x, lower, upper)) {
        update();
        emit sgnExchangeData();
    }
}

// One drag step of a handle between integer bounds; true when it counts as a move. The target is
// the pointer's x less the margin. A handle keeps one unit from a neighbour it must not reach.
bool SectionWgt::DragHandle(int handle, int x, int lower, int upper)
{
    const float u = Unit();
    const int target = int(x - m_margin);
    // A handle may meet its neighbour only if the section between them is off; a section in use
    // keeps at least one unit.
    const bool mayTouchLower = handle == 0 || (handle == 1 && !m_levelEnabled[0]) ||
                               (handle == 2 && !m_levelEnabled[0] && !m_levelEnabled[1]);
    const bool mayTouchUpper = handle == 3 || (handle == 2 && !m_levelEnabled[2]);
    const float lowerStop = mayTouchLower ? lower : lower + u;
    const float upperStop = mayTouchUpper ? upper : upper - u;
    float& p = m_pos[handle];
    bool moved = false;
    if (target >= lower && target <= upper) {
        // Moves in whole units. With a unit of 12, a handle at 100 and a target of 130 make 2
        // steps, to 124; a target of 110 makes none and reports no move.
        const int steps = int(std::fabs(target - p) / u);
        if (steps > 0) {
            p += (target > p ? 1 : -1) * steps * u;
            // Reaching a bound puts the handle at its stop. That can be where it already stood,
            // and the step still counts as a move, so the signal may come with unchanged sections.
            if (p <= lower) p = lowerStop;
            if (p >= upper) p = upperStop;
            moved = true;
        }
    } else if (target < lower) {
        // target can exceed upper here only if the bounds are crossed, with lower above upper.
        p = target > upper ? upperStop : lowerStop;
        moved = true;
    } else {
        p = upperStop;
        moved = true;
    }
    // A stop one unit away from a neighbour near the end of the bar can lie outside it.
    p = std::max(BarLeft(), std::min(BarRight(), p));
    return moved;
}

// Shared by release and leave, so leaving the widget ends a drag too.
void SectionWgt::ClearPointerState()
{
    m_pressed = false;
    for (int i = 0; i < kHandleCount; ++i) m_grabbed[i] = m_hovered[i] = false;
    setCursor(Qt::ArrowCursor);
    update();
}

void SectionWgt::mouseReleaseEvent(QMouseEvent* event)
{
    ClearPointerState();
    QWidget::mouseReleaseEvent(event);
}

void SectionWgt::leaveEvent(QEvent* event)
{
    ClearPointerState();
    QWidget::leaveEvent(event);
}

// The only place that follows m_pos and the display mode after construction; new positions become
// clickable with the next paint.
void SectionWgt::LayoutGeometry()
{
    const int barWidth = int(width() - 2 * m_margin);
    const int band = int(kBandShare * height());
    int top = 0;
    if (m_showScale && m_showSections)
        top = int(kScaleShare * height());
    else if (!m_showSections)
        top = height();
    const int half = m_normalPixmap.width() / 2 - 1;
    for (int i = 0; i < kHandleCount; ++i)
        m_handleRects[i] = QRect(int(m_pos[i]) - half, top, int(m_margin), band);
    m_bar = QRect(int(m_margin), int(kBarTopShare * band + top), barWidth, int(kBarHeightShare * band));
}

void SectionWgt::paintEvent(QPaintEvent* /*event*/)
{
    LayoutGeometry();
    QPainter painter(this);
    const int band = int(kBandShare * height());
    // Recovers the top that LayoutGeometry used: at height 40 the bar is at 17 and the offset is
    // 1, giving 16.
    const int top = m_bar.y() - int(kBarTopShare * band);
    if (m_showSections) {
        painter.setPen(kOutlineColor);
        painter.drawRect(m_bar);
        painter.setPen(kGridColor);
        painter.drawLine(int(m_margin), m_bar.y(), int(m_margin), int(kBarHeightShare * band + top));
    }
    PaintScale(painter, top);
    if (m_showSections) PaintSections(painter, top, band);
}

void SectionWgt::PaintScale(QPainter& painter, int top)
{
    const float u = Unit();
    const int band = int(kBandShare * height());
    const bool light = RUZAR::GetSkinVersion().contains(QStringLiteral("White"));
    if (m_showScale) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(int(m_margin), 0, 40, top), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("0h"));
    }
    const QFontMetrics metrics(font());
    // k counts half hours, so k = 4 is labelled "2h" and k = 48 "24h".
    for (int k = 1; m_margin + k * u <= m_bar.width() + m_margin; ++k) {
        const int x = int(m_margin + k * u);
        if (m_showScale && k % kTicksPerLabel == 0) {
            const QString label = QString::number(k / 2) + QStringLiteral("h");
            const int w = metrics.horizontalAdvance(label);
            // The last label ends at its tick instead of being centred, which keeps it within the
            // bar.
            const int left = k == kUnits ? x - w : x - w / 2;
            painter.setPen(light ? kOutlineColor : kGridColor);
            painter.drawText(QRect(left, 0, w, top), Qt::AlignCenter, label);
        }
        if (m_showSections) {
            QPen pen(kGridColor);
            // Half hours are dashed, full hours solid.
            pen.setStyle(k % 2 ? Qt::DashLine : Qt::SolidLine);
            painter.setPen(pen);
            painter.drawLine(x, m_bar.y(), x, int(kBarHeightShare * band + top));
        }
    }
}

void SectionWgt::PaintSections(QPainter& painter, int top, int band)
{
    const int fillTop = int(kFillTopShare * band + top);
    const int fillHeight = int(kFillHeightShare * band);
    auto fill = [&](int level, int from, int to) {
        // Runs from the middle of one handle's rectangle to the middle of the other's; both are
        // m_margin wide, so the difference of their left edges is the width.
        const QRect rect(int(m_handleRects[from].x() + m_margin / 2), fillTop,
                         m_handleRects[to].x() - m_handleRects[from].x(), fillHeight);
        painter.setPen(kLevelColors[level]);
        painter.setBrush(kLevelColors[level]);
        painter.drawRect(rect);
    };
    if (m_levelEnabled[0]) fill(0, 0, m_levelEnabled[1] ? 1 : 2);
    if (m_levelEnabled[1]) fill(1, 1, 2);
    if (m_levelEnabled[2]) fill(2, 2, 3);
    // Handle 2 is otherwise always shown; with every level off there is nothing for it to bound.
    if (!m_levelEnabled[0] && !m_levelEnabled[1] && !m_levelEnabled[2]) return;
    const bool shown[kHandleCount] = {m_levelEnabled[0], m_levelEnabled[1], true, m_levelEnabled[2]};
    // Drawn after the fills and in rising order, so where neighbours overlap the higher handle is
    // on top, as it is for presses.
    for (int i = 0; i < kHandleCount; ++i) {
        if (!shown[i]) continue;
        const QPixmap& pixmap = (m_hovered[i] || m_grabbed[i]) ? m_highlightPixmap : m_normalPixmap;
        painter.drawPixmap(m_handleRects[i], pixmap);
    }
}
