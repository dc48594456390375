#include "ScrollAreaHeightCap.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace Horalux {

ScrollAreaHeightCap::ScrollAreaHeightCap(QScrollArea* area) : QObject(area), m_area(area)
{
    if (area->widget()) area->widget()->installEventFilter(this);
    area->installEventFilter(this);
    Update();
}

int ScrollAreaHeightCap::ContentHeight() const
{
    QWidget* content = m_area->widget();
    if (!content) return 0;
    const int frames = 2 * m_area->frameWidth();
    // The height a layout would give the content: its hint within its own minimum and maximum.
    const int wanted =
        content->sizeHint().expandedTo(content->minimumSize()).boundedTo(content->maximumSize()).height();
    int height = wanted + frames;
    // A content wider than the area brings the horizontal scroll bar, which takes height too.
    if (m_area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        content->minimumSizeHint().width() > m_area->width() - frames)
        height += m_area->horizontalScrollBar()->sizeHint().height();
    return height;
}

void ScrollAreaHeightCap::Update()
{
    const int height = ContentHeight();
    if (height > 0 && m_area->maximumHeight() != height) m_area->setMaximumHeight(height);
}

bool ScrollAreaHeightCap::eventFilter(QObject* watched, QEvent* event)
{
    // The content's layout asks again whenever a child is shown, hidden or changes its size hint;
    // the area's own width decides whether the horizontal bar is needed.
    // The type first: the area may be half destroyed when its last events arrive.
    const bool content = event->type() == QEvent::LayoutRequest && watched == m_area->widget();
    const bool area = event->type() == QEvent::Resize && watched == m_area;
    if (content || area) Update();
    return QObject::eventFilter(watched, event);
}

}  // namespace Horalux
