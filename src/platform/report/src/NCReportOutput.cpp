/*
 * Lays a built report table out once, on construction, and then paints single pages of it on
 * demand. The layout turns column weights into widths, measures each row's height and hands the
 * heights to the paginator; painting looks up the page's slice and draws it with those stored
 * heights. Measuring and painting share the same padding, gaps and wrapping rules, so a change on
 * one side needs its match on the other, or text is cut off. Sizes are in points.
 */
#include "NCReportOutput.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>

#include "ReportTextWrap.h"

namespace {

const double kTitleFontSize = 15;
const double kCompanyFontSize = 11;
const double kCellPadding = 2.5;
const double kLineGap = 3;
const double kBlockGap = 8;  // space above each label/value block
const QColor kHeadFill(225, 228, 233);
const QColor kTotalFill(242, 243, 245);
const QColor kGridColour(120, 120, 120);
const int kMeasureScale = 8;     // see PrintMetrics
const double kMeasureSlack = 1;  // points of every cell line kept free when text is measured

// The size is set in pixels because the page is painted with one unit to a point; a point size
// would be scaled by the device's resolution a second time. It is rounded, so 8.4 becomes 8 and
// 8.5 becomes 9.
QFont MakeFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double LineHeight(const QFont& font)
{
    return QFontMetricsF(font).height();
}

// Metrics of the font at kMeasureScale times its size: at a report's small sizes the screen's metrics
// round each glyph's advance to whole pixels, so a text that fits there can need another line on the
// printed page, whose last line would then be cut off. Widths and heights read from these metrics are
// divided by kMeasureScale.
QFontMetricsF PrintMetrics(const QFont& font)
{
    QFont large(font);
    large.setPixelSize(font.pixelSize() * kMeasureScale);
    return QFontMetricsF(large);
}

// The width (points) that measuring and wrapping give a cell line of that room.
double MeasuredWidth(double room)
{
    // A room of 50 points gives (50 - 1) * 8 = 392 units; the lower bound keeps the width positive
    // in a column narrower than its padding.
    return qMax(1.0, room - kMeasureSlack) * kMeasureScale;
}

}  // namespace

NCReportOutput::NCReportOutput(const ReportDefinition& def, ReportTable table)
    : m_def(def),
      m_table(std::move(table)),
      m_bodyFont(MakeFont(def.fontSize, false)),
      m_boldFont(MakeFont(def.fontSize, true)),
      m_titleFont(MakeFont(kTitleFontSize, true)),
      m_companyFont(MakeFont(kCompanyFontSize, false)),
      m_bodyMeasure(m_bodyFont),
      m_boldMeasure(m_boldFont)
{
    LayOut();
}

// Each step needs the ones before it: the content width gives the column widths, these the row
// heights, and the heights the pages. It appends to its vectors without clearing them, so it may
// run only once per object.
void NCReportOutput::LayOut()
{
    m_pageSize = QPageSize(m_def.pageSize).size(QPageSize::Point);
    if (m_def.landscape) m_pageSize.transpose();
    m_content =
        QRectF(QPointF(m_def.margin, m_def.margin), m_pageSize - QSizeF(2 * m_def.margin, 2 * m_def.margin));
    // Upright A4 with margins of 28 leaves 595 - 56 = 539 points, so columns of weight 1 and 3 get
    // 134.75 and 404.25. Without columns the second loop does not run, and the zero sum divides
    // nothing.
    double weights = 0;
    for (const ReportColumnDef& column : m_table.columns) weights += column.width;
    for (const ReportColumnDef& column : m_table.columns)
        m_columnWidths.push_back(m_content.width() * column.width / weights);

    m_headHeight = m_table.pageHead ? MeasureRow(m_table.captions, m_boldFont) : 0.0;
    m_rowHeights.reserve(m_table.rows.size());
    std::vector<int> units;
    units.reserve(m_table.rows.size());
    std::vector<bool> keeps;
    keeps.reserve(m_table.rows.size());
    for (const ReportRow& row : m_table.rows) {
        const bool detail = row.kind == ReportRow::Detail;
        // The choice by kind must stay the same as in paintPage, which paints each row into the
        // height measured here.
        if (row.kind == ReportRow::BlockLabel)
            m_rowHeights.push_back(MeasureLabelRow(row.cells));
        else if (m_def.sheet.enabled && detail)
            m_rowHeights.push_back(MeasureBlock(row));
        else
            m_rowHeights.push_back(MeasureRow(row.cells, detail ? m_bodyFont : m_boldFont));
        units.push_back(row.unit);
        keeps.push_back(row.keepsWithPrevious);
    }
    // Header and footer take the same room on each page, so one body height serves the whole
    // report.
    const double body = m_content.height() - HeaderHeight() - FooterHeight();
    m_pages = ReportPaginator::Paginate(body, m_headHeight, m_rowHeights, units, keeps);
}

NCReportOutput::Measure::Measure(const QFont& font)
    : metrics(PrintMetrics(font)),
      lineHeight(metrics.height() / kMeasureScale),
      lineSpacing(metrics.lineSpacing() / kMeasureScale)
{
}

// The row is as high as its tallest cell, and at least one line, plus the padding above and below.
// Although const, it updates the measure's caches, so two threads must not call it on one object.
double NCReportOutput::MeasureRow(const QStringList& cells, const QFont& font) const
{
    Measure& measure = font.bold() ? m_boldMeasure : m_bodyMeasure;
    const size_t columns = m_columnWidths.size();
    // The first call sets up one slot per column. A height of -1 marks a slot as unused: an empty
    // first cell equals the empty stored text and would otherwise pass as measured.
    if (measure.lastText.size() != columns) {
        measure.lastText.assign(columns, QString());
        measure.lastHeight.assign(columns, -1.0);
    }
    double height = measure.lineHeight;
    for (size_t c = 0; c < columns; ++c) {
        const QString text = cells.value(int(c));
        // Sorted reports repeat many a column's text from row to row (dates, hours, fillers).
        if (measure.lastHeight[c] < 0 || measure.lastText[c] != text) {
            measure.lastHeight[c] = MeasureCell(measure, m_columnWidths[c], text);
            measure.lastText[c] = text;
        }
        height = qMax(height, measure.lastHeight[c]);
    }
    return height + 2 * kCellPadding;
}

double NCReportOutput::MeasureCell(Measure& measure, double columnWidth, const QString& text) const
{
    const QFontMetricsF& metrics = measure.metrics;
    const double width = MeasuredWidth(columnWidth - 2 * kCellPadding);
    // Most cells are short lines: their widths, cached by text, settle them without a layout. The
    // lines are looked up in place; only a text not seen before is copied into the cache.
    int lines = 0;
    bool fits = true;
    // The <= lets an empty text count as one line and a trailing line break open another, so "a\n"
    // gives two lines just as "a\nb" does. The loop ends at the first line that is too wide; the
    // count is not used then.
    for (int begin = 0; fits && begin <= text.size(); ++lines) {
        int end = text.indexOf(QLatin1Char('\n'), begin);
        if (end < 0) end = text.size();
        // This string only borrows the characters of text. It serves for the lookup, but as a
        // stored key it would dangle once text is gone, so the insertion below makes a copy that
        // owns its characters.
        const QString line = QString::fromRawData(text.unicode() + begin, end - begin);
        auto known = measure.widths.constFind(line);
        if (known == measure.widths.constEnd()) {
            const QString copy(line.unicode(), line.size());
            known = decltype(known)(measure.widths.insert(copy, metrics.horizontalAdvance(copy)));
        }
        fits = known.value() <= width;
        begin = end + 1;
    }
    if (fits) return lines * measure.lineSpacing;
    return ReportTextWrap::Lines(metrics, width, text).size() * measure.lineSpacing;
}

// Looks at boldness only, not at size, so it suits the body and bold fonts alone; the title font
// would get the metrics of the bold cell font.
const NCReportOutput::Measure& NCReportOutput::MeasureOf(const QFont& font) const
{
    return font.bold() ? m_boldMeasure : m_bodyMeasure;
}

QString NCReportOutput::WrapText(const QFont& font, double room, const QString& text) const
{
    // The whole room, without the measuring slack: a line measured as two may still print as one
    // (its row keeps the height measured), but never the other way round, since a wider room never
    // gives more lines.
    return ReportTextWrap::Wrapped(MeasureOf(font).metrics, qMax(1.0, room) * kMeasureScale, text);
}

double NCReportOutput::WrappedHeight(const QFont& font, double room, const QString& text) const
{
    const Measure& measure = MeasureOf(font);
    const int lines = ReportTextWrap::Lines(measure.metrics, MeasuredWidth(room), text).size();
    return qMax(measure.lineHeight, lines * measure.lineSpacing);
}

double NCReportOutput::TextScale(const QFont& font, double room, const QString& wrapped) const
{
    return ReportTextWrap::FitScale(MeasureOf(font).metrics, qMax(1.0, room) * kMeasureScale,
                                    wrapped.split(QLatin1Char('\n')));
}

void NCReportOutput::DrawWrapped(QPainter& painter, const QFont& font, const QRectF& rect,
                                 Qt::Alignment align, const QString& text) const
{
    const QString wrapped = WrapText(font, rect.width(), text);
    const double scale = TextScale(font, rect.width(), wrapped);
    if (scale >= 1.0) {
        painter.drawText(rect, int(align | Qt::AlignVCenter), wrapped);
        return;
    }
    // The rectangle scaled up by as much as the text is scaled down: it keeps its place and alignment.
    painter.save();
    // A figure 50 points wide in a room of 40 gives a scale of 0.8; the rectangle becomes 40 / 0.8
    // = 50 wide and still covers 40 points on the page.
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    painter.drawText(QRectF(0, 0, rect.width() / scale, rect.height() / scale), int(align | Qt::AlignVCenter),
                     wrapped);
    painter.restore();
}

// Repeats the wrapping and scaling of DrawWrapped without painting. The row counts from 0 over the
// whole report, not within a page; an index out of range gives 1.
double NCReportOutput::cellTextScale(int row, int column) const
{
    if (row < 0 || row >= int(m_table.rows.size()) || column < 0 || column >= int(m_columnWidths.size()))
        return 1.0;
    const ReportRow& cells = m_table.rows[size_t(row)];
    const QFont& font = cells.kind == ReportRow::Detail ? m_bodyFont : m_boldFont;
    const double room = m_columnWidths[size_t(column)] - 2 * kCellPadding;
    return TextScale(font, room, WrapText(font, room, cells.cells.value(column)));
}

// Measuring and painting both build the line here, so that they wrap the same text.
QString NCReportOutput::LabelLine(const QStringList& cells)
{
    return cells.join(QStringLiteral("        "));
}

double NCReportOutput::MeasureLabelRow(const QStringList& cells) const
{
    return WrappedHeight(m_boldFont, m_content.width() - 2 * kCellPadding, LabelLine(cells)) +
           2 * kCellPadding + kBlockGap;
}

double NCReportOutput::PaintLabelRow(QPainter& painter, const QStringList& cells, double top,
                                     double height) const
{
    painter.setFont(m_boldFont);
    painter.setPen(Qt::black);
    const QRectF inner(m_content.left() + kCellPadding, top + kBlockGap + kCellPadding,
                       m_content.width() - 2 * kCellPadding, height - kBlockGap - 2 * kCellPadding);
    // Bottom alignment puts spare height above the text when fewer lines print than were measured,
    // so the labels stay close to the row below.
    painter.drawText(inner, int(Qt::AlignLeft | Qt::AlignBottom),
                     WrapText(m_boldFont, inner.width(), LabelLine(cells)));
    return top + height;
}

// Must match what PaintHeader draws. Company, title and period take their lines even when empty;
// only an empty legend gives up its room.
double NCReportOutput::HeaderHeight() const
{
    double height =
        LineHeight(m_companyFont) + LineHeight(m_titleFont) + LineHeight(m_bodyFont) + 3 * kLineGap;
    if (!m_table.legend.isEmpty()) height += LegendHeight() + kLineGap;
    return height;
}

double NCReportOutput::LegendHeight() const
{
    // A long legend wraps over the page width rather than running off it.
    return WrappedHeight(m_bodyFont, m_content.width(), m_table.legend);
}

double NCReportOutput::FooterHeight() const
{
    return 2 * (LineHeight(m_bodyFont) + kLineGap);
}

void NCReportOutput::PaintHeader(QPainter& painter) const
{
    double top = m_content.top();
    // Draws one line and moves top below it, so the order of the calls is the order on the page.
    auto line = [&](const QFont& font, const QString& text, Qt::Alignment align) {
        painter.setFont(font);
        const double height = LineHeight(font);
        painter.drawText(QRectF(m_content.left(), top, m_content.width(), height),
                         int(align | Qt::AlignVCenter), text);
        top += height + kLineGap;
    };
    line(m_companyFont, m_table.company, Qt::AlignHCenter);
    line(m_titleFont, m_table.title, Qt::AlignHCenter);
    line(m_bodyFont, m_table.period, Qt::AlignHCenter);
    if (!m_table.legend.isEmpty()) {
        painter.setFont(m_bodyFont);
        painter.drawText(QRectF(m_content.left(), top, m_content.width(), LegendHeight()),
                         int(Qt::AlignLeft | Qt::AlignTop),
                         WrapText(m_bodyFont, m_content.width(), m_table.legend));
    }
}

// Returns the bottom of the row, which is the top of the next one. head marks the repeated
// captions and wins over rowKind.
double NCReportOutput::PaintRow(QPainter& painter, const QStringList& cells, double top, double height,
                                const QFont& font, bool head, int rowKind) const
{
    painter.setFont(font);
    double left = m_content.left();
    for (int c = 0; c < int(m_columnWidths.size()); ++c) {
        const QRectF cell(left, top, m_columnWidths[c], height);
        if (head || rowKind == ReportRow::BlockHead)
            painter.fillRect(cell, kHeadFill);
        else if (rowKind != ReportRow::Detail)
            painter.fillRect(cell, kTotalFill);
        painter.setPen(QPen(kGridColour, 0.4));
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        const Qt::Alignment align =
            head || rowKind == ReportRow::BlockHead ? Qt::AlignHCenter : m_table.columns[c].align;
        const QRectF inner = cell.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
        // Lines broken as measured; the painter adds no breaks of its own.
        DrawWrapped(painter, font, inner, align, cells.value(c));
        left += m_columnWidths[c];
    }
    return top + height;
}

void NCReportOutput::PaintFooter(QPainter& painter, int page) const
{
    painter.setFont(m_bodyFont);
    const double lineHeight = LineHeight(m_bodyFont);
    // FooterHeight counts two gaps but only one is used here, so the other stays free between the
    // body and the signatures.
    const double top = m_content.bottom() - 2 * lineHeight - kLineGap;
    const QRectF signatures(m_content.left(), top, m_content.width(), lineHeight);
    const double third = m_content.width() / 3;
    painter.drawText(QRectF(signatures.left(), top, third, lineHeight), Qt::AlignLeft, m_table.checkedBy);
    painter.drawText(QRectF(signatures.left() + third, top, third, lineHeight), Qt::AlignLeft,
                     m_table.approvedBy);
    painter.drawText(QRectF(signatures.left() + 2 * third, top, third, lineHeight), Qt::AlignRight,
                     m_table.printTime);
    const QString number =
        QCoreApplication::translate("NCReport", "Page %1 of %2").arg(page).arg(pageCount());
    painter.drawText(QRectF(m_content.left(), top + lineHeight + kLineGap, m_content.width(), lineHeight),
                     Qt::AlignHCenter, number);
}

// Pages count from 1, and a number out of range draws nothing. The painter must map one unit to
// one point with its origin at the page's corner.
void NCReportOutput::paintPage(QPainter& painter, int page) const
{
    if (page < 1 || page > pageCount()) return;
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), m_pageSize), Qt::white);
    painter.setPen(Qt::black);
    PaintHeader(painter);
    const ReportPageSlice& slice = m_pages[size_t(page - 1)];
    const double available = m_content.height() - HeaderHeight() - FooterHeight();
    double used = m_headHeight;
    for (int r = slice.first; r < slice.first + slice.count; ++r) used += m_rowHeights[size_t(r)];
    // A single row taller than the page body is shrunk to fit instead of being cut off.
    const double scale = used > available ? available / used : 1.0;
    const double bodyTop = m_content.top() + HeaderHeight();
    // Scales about the body's top left corner: move it to the origin, shrink, move back. With 600
    // points available and 750 used the scale is 0.8, so a row 100 high prints 80 high, and its
    // width shrinks alike.
    painter.translate(m_content.left(), bodyTop);
    painter.scale(scale, scale);
    painter.translate(-m_content.left(), -bodyTop);
    double top = bodyTop;
    if (m_table.pageHead)
        top = PaintRow(painter, m_table.captions, bodyTop, m_headHeight, m_boldFont, true, ReportRow::Detail);
    for (int r = slice.first; r < slice.first + slice.count; ++r) {
        const ReportRow& row = m_table.rows[size_t(r)];
        if (row.kind == ReportRow::BlockLabel) {
            top = PaintLabelRow(painter, row.cells, top, m_rowHeights[size_t(r)]);
        } else if (m_def.sheet.enabled && row.kind == ReportRow::Detail) {
            PaintBlock(painter, row, top, m_rowHeights[size_t(r)]);
            top += m_rowHeights[size_t(r)];
        } else
            top = PaintRow(painter, row.cells, top, m_rowHeights[size_t(r)],
                           row.kind == ReportRow::Detail ? m_bodyFont : m_boldFont, false, row.kind);
    }
    // Drops the body's scale first, so that the footer prints at full size in its fixed place.
    painter.restore();
    painter.save();
    PaintFooter(painter, page);
    painter.restore();
}
