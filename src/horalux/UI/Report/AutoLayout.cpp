/*
 * Works out a justified grid: Init stores the measures and makes one plain child widget per cell,
 * UpdateLayout places the cells inside a rectangle, and GetItemRects hands their geometry to the
 * caller, who moves the real content there. The calls belong in that order. The row count is known
 * only after a layout has found room for at least one column.
 */
#include "AutoLayout.h"

namespace Horalux {

AutoLayout::AutoLayout(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int AutoLayout::Init(int count, const QSize& itemSize, int spacing, int left, int right, int top, int bottom)
{
    if (count < 1 || itemSize.width() < 1 || itemSize.height() < 1 || spacing < 1 || left < 1 || right < 1 ||
        top < 1 || bottom < 1)
        return -1;
    m_count = count;
    m_itemSize = itemSize;
    m_spacing = spacing;
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
    qDeleteAll(m_cells);
    m_cells.clear();
    for (int i = 0; i < count; ++i) {
        auto* cell = new QWidget(this);
        cell->setFixedSize(itemSize);
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_cells.push_back(cell);
    }
    m_initialised = true;
    return 0;
}

int AutoLayout::GetColumnCount() const
{
    const int available = width() - m_right - m_left;
    if (m_itemSize.width() < 1) return -1;
    // n columns need n widths but only n - 1 gaps. With 600 available, width 120 and spacing 20,
    // the search starts at 5, which needs 680, and returns 4, which needs 540.
    for (int n = available / m_itemSize.width(); n >= 0; --n) {
        if (n == 0) return available + m_spacing >= 0 ? 0 : -1;
        if (available - m_spacing * (n - 1) - m_itemSize.width() * n >= 0) return n;
    }
    return -1;
}

int AutoLayout::GetRowCount() const
{
    if (m_columns < 1 || m_count < 1) return -1;
    // Rounds up: 11 items in 4 columns give (11 + 3) / 4 = 3 rows.
    return (m_count + m_columns - 1) / m_columns;
}

void AutoLayout::UpdateLayout(const QRect& rect)
{
    // Comes first because GetColumnCount measures the widget's own width.
    setGeometry(rect);
    if (m_cells.isEmpty()) return;
    const int columns = GetColumnCount();
    if (columns <= 0) return;
    m_columns = columns;
    int gap = m_spacing;
    // The left-over width is shared between the columns: (600 - 4 * 120) / 3 = 40 instead of 20.
    if (columns > 1) gap = (rect.width() - m_right - m_left - columns * m_itemSize.width()) / (columns - 1);
    for (int i = 0; i < m_cells.size(); ++i) {
        const int r = i / columns, c = i % columns;
        m_cells[i]->setGeometry(m_left + c * (m_itemSize.width() + gap),
                                m_top + r * (m_itemSize.height() + m_spacing), m_itemSize.width(),
                                m_itemSize.height());
    }
}

int AutoLayout::GetItemRects(QVector<QRect>& rects, int& count) const
{
    if (!m_initialised) return -1;
    rects.clear();
    for (QWidget* cell : m_cells) rects.push_back(cell->geometry());
    count = m_cells.size();
    return 0;
}

}  // namespace Horalux
