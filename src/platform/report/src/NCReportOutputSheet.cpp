// Sheets: one per detail row, the column captions as labels beside their values,
// a fixed number of pairs to a line, and the row's image to the right of the pairs.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "NCReportOutput.h"

namespace {

const double kPadding = 2.5;      // points inside a cell
const double kBlockGap = 8;       // points below each block
const double kImageGap = 6;       // points between the pairs and the image
const double kLabelShare = 0.42;  // part of a pair's width taken by its label
const QColor kLabelFill(225, 228, 233);
const QColor kGridColour(120, 120, 120);

}  // namespace

double NCReportOutput::SheetTextHeight(const QFont& font, double width, const QString& text) const
{
    // The text wraps inside the padding on both sides, so a cell 100 wide wraps at 95 and comes
    // out 5 taller than its text. PaintBlock removes the same margins before drawing; if the two
    // differ, text no longer fits its cell.
    return WrappedHeight(font, width - 2 * kPadding, text) + 2 * kPadding;
}

double NCReportOutput::BlockPairWidth() const
{
    const ReportSheetDef& sheet = m_def.sheet;
    double width = m_content.width();
    // With a content width of 500, an image 100 wide and two pairs to a line, each pair gets (500
    // - 106) / 2 = 197.
    if (sheet.imageField >= 0) width -= sheet.imageWidth + kImageGap;
    return width / sheet.pairsPerLine;
}

// Works out line heights by the same rule as PaintBlock. Change both together, or blocks are drawn
// taller or shorter than the room measured for them.
double NCReportOutput::MeasureBlock(const ReportRow& row) const
{
    const int pairs = m_table.captions.size();
    const int perLine = m_def.sheet.pairsPerLine;
    const double labelWidth = BlockPairWidth() * kLabelShare;
    const double valueWidth = BlockPairWidth() - labelWidth;
    double height = 0;
    // Five pairs at two to a line start lines at 0, 2 and 4, and qMin stops the last line after
    // one pair. A row with fewer cells than captions measures its absent values as empty text.
    for (int first = 0; first < pairs; first += perLine) {
        double line = 0;
        for (int c = first; c < qMin(pairs, first + perLine); ++c)
            line = qMax(line, qMax(SheetTextHeight(m_boldFont, labelWidth, m_table.captions.at(c)),
                                   SheetTextHeight(m_bodyFont, valueWidth, row.cells.value(c))));
        height += line;
    }
    // The image height is reserved even when this row has no image.
    if (m_def.sheet.imageField >= 0) height = qMax(height, m_def.sheet.imageHeight);
    return height + kBlockGap;
}

void NCReportOutput::PaintBlock(QPainter& painter, const ReportRow& row, double top, double height) const
{
    const int pairs = m_table.captions.size();
    const int perLine = m_def.sheet.pairsPerLine;
    const double pairWidth = BlockPairWidth();
    const double labelWidth = pairWidth * kLabelShare;
    const double valueWidth = pairWidth - labelWidth;
    double lineTop = top;
    for (int first = 0; first < pairs; first += perLine) {
        double line = 0;
        for (int c = first; c < qMin(pairs, first + perLine); ++c)
            line = qMax(line, qMax(SheetTextHeight(m_boldFont, labelWidth, m_table.captions.at(c)),
                                   SheetTextHeight(m_bodyFont, valueWidth, row.cells.value(c))));
        // Needs the finished line height from the loop above, since the tallest text of the line
        // sets the frame of every cell in it.
        for (int c = first; c < qMin(pairs, first + perLine); ++c) {
            const double left = m_content.left() + (c - first) * pairWidth;
            const QRectF label(left, lineTop, labelWidth, line);
            const QRectF value(left + labelWidth, lineTop, valueWidth, line);
            painter.fillRect(label, kLabelFill);
            painter.setPen(QPen(kGridColour, 0.4));
            painter.drawRect(label);
            painter.drawRect(value);
            // The frames were drawn with the grid pen, so black is set again before the text.
            painter.setPen(Qt::black);
            const QMarginsF inside(kPadding, kPadding, kPadding, kPadding);
            const QRectF labelText = label.marginsRemoved(inside);
            const QRectF valueText = value.marginsRemoved(inside);
            painter.setFont(m_boldFont);
            DrawWrapped(painter, m_boldFont, labelText, Qt::AlignLeft, m_table.captions.at(c));
            painter.setFont(m_bodyFont);
            DrawWrapped(painter, m_bodyFont, valueText, Qt::AlignLeft, row.cells.value(c));
        }
        lineTop += line;
    }
    if (m_def.sheet.imageField < 0 || row.image.isEmpty()) return;
    // A missing file, a bare folder or an unreadable picture draws nothing.
    const QImage image(row.image);
    if (image.isNull()) return;
    const QRectF box(m_content.right() - m_def.sheet.imageWidth, top, m_def.sheet.imageWidth,
                     qMin(m_def.sheet.imageHeight, height - kBlockGap));
    // A 400 x 300 picture in a 120 x 120 box becomes 120 x 90 at the top left of the box. Pictures
    // smaller than the box are enlarged.
    const QSizeF fitted = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(box.topLeft(), fitted), image);
}
