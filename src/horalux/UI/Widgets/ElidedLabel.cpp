#include "ElidedLabel.h"

#include <QEvent>
#include <QPainter>

namespace Horalux {

namespace {
// The least a layout leaves the label, in characters of the average width: enough to show that a
// value is there and that it is cut.
constexpr int kMinimumCharacters = 4;
}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

ElidedLabel::~ElidedLabel() = default;

bool ElidedLabel::IsElided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString ElidedLabel::ShownText() const
{
    if (!IsElided()) return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    const int least = fontMetrics().averageCharWidth() * kMinimumCharacters;
    return QSize(qMin(whole.width(), least), whole.height());
}

// QLabel::setText is not virtual: the tooltip is brought up to date when it is asked for.
bool ElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) UpdateToolTip();
    return QLabel::event(event);
}

void ElidedLabel::UpdateToolTip()
{
    if (!m_tipIsText && !toolTip().isEmpty()) return;  // the label's own
    if (IsElided()) {
        setToolTip(text());
        m_tipIsText = true;
    } else if (m_tipIsText) {
        setToolTip(QString());
        m_tipIsText = false;
    }
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!IsElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), ShownText());
}

}  // namespace Horalux
