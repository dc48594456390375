/*
 * Sets the column widths of a tree view from given widths and measured captions, and can keep them
 * fitted. Apply measures the visible columns, lets Fit do the arithmetic and writes the result to
 * the view. An instance made by Keep runs Apply through Refit when the viewport is resized or the
 * sort indicator changes, and remembers the last width and sort column to skip repeats.
 */
#include "HeaderColumnFitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOption>
#include <QTreeView>
#include <algorithm>

namespace Horalux {

namespace {
const char kCompactCaptionStyle[] = "QHeaderView::section { padding: 0px 2px; }";

// The pixels a column can give up before it reaches its caption; a column without a caption entry
// can shrink to 0.
int Surplus(const QVector<int>& widths, const QVector<int>& captions, int i)
{
    return widths[i] - (i < captions.size() ? captions[i] : 0);
}
}  // namespace

QVector<int> HeaderColumnFitter::Fit(const QVector<int>& given, const QVector<int>& captions, int room)
{
    QVector<int> widths(given.size());
    int total = 0;
    for (int i = 0; i < given.size(); ++i) {
        widths[i] = std::max(given[i], i < captions.size() ? captions[i] : 0);
        total += widths[i];
    }
    // One pixel at a time from the column with the largest surplus (the leftmost of equals), so
    // that the surpluses even out.
    for (int excess = room > 0 ? total - room : 0; excess > 0; --excess) {
        // Given widths 100 and 80, captions of 60 each and a room of 150, the excess is 30. The
        // first column gives 20 until both surpluses are 20, then the two take turns for the last
        // 10, which ends at 75 and 75.
        int widest = -1;
        for (int i = 0; i < widths.size(); ++i)
            if (Surplus(widths, captions, i) > 0 &&
                (widest < 0 || Surplus(widths, captions, i) > Surplus(widths, captions, widest)))
                widest = i;
        if (widest < 0) break;  // every column is at its caption: the view scrolls
        --widths[widest];
    }
    return widths;
}

int HeaderColumnFitter::CaptionWidth(const QTreeView* view, int column, bool withIndicator)
{
    QHeaderView* header = view->header();
    header->ensurePolished();
    // The header's own hint leaves room for a sort indicator on every column whenever it shows one.
    const bool indicator = header->isSortIndicatorShown();
    // Measured with the indicator off, then restored, so that its room is added below only for a
    // column that asks for it.
    header->setSortIndicatorShown(false);
    int width = header->sectionSizeHint(column);
    header->setSortIndicatorShown(indicator);
    QStyleOptionHeader option;
    option.initFrom(header);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
    if (indicator && withIndicator)
        width += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, header) + margin;
    // A caption with a check state shows a check box beside its text.
    if (header->model() && header->model()->headerData(column, Qt::Horizontal, Qt::CheckStateRole).isValid())
        width += header->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, header) + margin;
    return width;
}

void HeaderColumnFitter::Apply(QTreeView* view, const QVector<int>& given, int room)
{
    const QHeaderView* header = view->header();
    QVector<int> shownGiven;
    QVector<int> captions;
    QVector<int> columns;
    for (int column = 0; column < given.size(); ++column) {
        // Hidden columns drop out of all three lists, so position i in them is not a column
        // number: with column 1 of three hidden, columns holds 0 and 2.
        if (view->isColumnHidden(column)) continue;
        columns.append(column);
        shownGiven.append(given[column]);
        captions.append(CaptionWidth(view, column, header->sortIndicatorSection() == column));
    }
    const QVector<int> widths =
        Fit(shownGiven, captions, room == kViewportWidth ? view->viewport()->width() : room);
    for (int i = 0; i < columns.size(); ++i) view->setColumnWidth(columns[i], widths[i]);
}

void HeaderColumnFitter::UseCompactCaptions(QTreeView* view)
{
    // CaptionWidth measures with the header's current style, so this belongs before Apply or Keep
    // for the narrower padding to count.
    view->header()->setStyleSheet(QLatin1String(kCompactCaptionStyle));
}

HeaderColumnFitter::HeaderColumnFitter(QTreeView* view, const QVector<int>& given)
    : QObject(view), m_view(view), m_given(given)
{
}

HeaderColumnFitter* HeaderColumnFitter::Keep(QTreeView* view, const QVector<int>& given)
{
    auto* fitter = new HeaderColumnFitter(view, given);
    view->viewport()->installEventFilter(fitter);
    connect(view->header(), &QHeaderView::sortIndicatorChanged, fitter, &HeaderColumnFitter::Refit);
    fitter->Refit();
    return fitter;
}

void HeaderColumnFitter::Refit()
{
    const int width = m_view->viewport()->width();
    const int sortColumn = m_view->header()->sortIndicatorSection();
    // New widths can bring or remove a scroll bar, which resizes the viewport and leads back here.
    // Both values are therefore stored before Apply runs. They start at -1, a width no viewport
    // has, so the first call goes through.
    if (width == m_fittedWidth && sortColumn == m_fittedSortColumn) return;
    m_fittedWidth = width;
    m_fittedSortColumn = sortColumn;
    Apply(m_view, m_given, width);
}

bool HeaderColumnFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_view->viewport()) Refit();
    return false;
}

}  // namespace Horalux
