#pragma once

#include <QSize>
#include <QVector>
#include <QWidget>

namespace Horalux {

// A justified grid of equal cells: as many columns as fit the width, the columns spread over the
// whole width, rows spaced evenly. The cells are plain widgets of the item size whose geometry is the
// layout's result.
class AutoLayout : public QWidget {
    Q_OBJECT
public:
    explicit AutoLayout(QWidget* parent = nullptr);

    // -1 and no change when count, item width or height, spacing or a margin is below 1; else 0.
    int Init(int count, const QSize& itemSize, int spacing, int left, int right, int top, int bottom);
    void UpdateLayout(const QRect& rect);
    // -1 when not initialised; else the cell rectangles in order, and their count.
    int GetItemRects(QVector<QRect>& rects, int& count) const;
    // The most columns that fit the current width (0 or -1 when not even one fits).
    int GetColumnCount() const;
    // Rows of the last layout.
    int GetRowCount() const;

private:
    bool m_initialised = false;
    QVector<QWidget*> m_cells;
    int m_count = -1;
    QSize m_itemSize;
    int m_columns = -1;
    int m_spacing = 0;
    int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
};

}  // namespace Horalux
