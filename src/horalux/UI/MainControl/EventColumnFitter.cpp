#include "EventColumnFitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

namespace Horalux {

namespace {
// Room kept on both sides of a cell's text beside the item delegate's own margins, in pixels, so
// that a value as wide as the widest one does not touch the grid.
constexpr int kValuePadding = 6;

// Room on both sides of a cell's text, in pixels.
int CellTextMargins(const QWidget* view)
{
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1 + kValuePadding);
}
}  // namespace

EventColumnFitter::EventColumnFitter(QTreeView* table, const QVector<Column>& columns)
    : QObject(table), m_table(table), m_columns(columns)
{
    table->viewport()->installEventFilter(this);
    Fit();
}

int EventColumnFitter::NeededWidth(int column) const
{
    const Column& wanted = m_columns.at(column);
    int width = qMax(wanted.width, m_table->header()->sectionSizeHint(column));
    if (!wanted.widestValue.isEmpty())
        width = qMax(width,
                     m_table->fontMetrics().horizontalAdvance(wanted.widestValue) + CellTextMargins(m_table));
    return width;
}

void EventColumnFitter::Fit()
{
    const int count = m_columns.size();
    QVector<int> widths(count);
    int used = 0;
    int growing = 0;
    for (int column = 0; column < count; ++column) {
        widths[column] = NeededWidth(column);
        used += widths[column];
        if (m_columns.at(column).growing) ++growing;
    }
    const int spare = m_table->viewport()->width() - used;
    if (spare > 0 && growing > 0) {
        const int share = spare / growing;
        int left = spare - share * growing;  // whole pixels: the first growing column takes the rest
        for (int column = 0; column < count; ++column) {
            if (!m_columns.at(column).growing) continue;
            widths[column] += share + left;
            left = 0;
        }
    }
    for (int column = 0; column < count; ++column) m_table->setColumnWidth(column, widths[column]);
}

bool EventColumnFitter::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the table may be half destroyed when its last events arrive.
    if (event->type() == QEvent::Resize && watched == m_table->viewport()) Fit();
    return QObject::eventFilter(watched, event);
}

}  // namespace Horalux
