#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "ReportDefinition.h"
#include "ReportPaginator.h"
#include "ReportTable.h"
#include "platform_report_export.h"

class QPainter;

// A rendered report: the table laid out on pages of the definition's size. Units are points (1/72 inch);
// painting scales to the device. Cells wrap (at words; inside a word only one wider than its cell) and rows
// grow, so nothing is clipped.
class PLATFORM_REPORT_EXPORT NCReportOutput {
public:
    NCReportOutput(const ReportDefinition& def, ReportTable table);

    int pageCount() const { return int(m_pages.size()); }
    QSizeF pageSize() const { return m_pageSize; }
    const ReportTable& table() const { return m_table; }
    const std::vector<ReportPageSlice>& pages() const { return m_pages; }
    const std::vector<double>& columnWidths() const { return m_columnWidths; }
    const std::vector<double>& rowHeights() const { return m_rowHeights; }
    // The factor (at most 1) by which the text of a table row's cell is shrunk to fit its column:
    // below 1 only for a figure wider than its column, since figures are never broken. (Sheets and
    // the label lines of blocks lay their texts out otherwise.)
    double cellTextScale(int row, int column) const;

    // Paints page 1..pageCount() with its top left at (0, 0), in points.
    void paintPage(QPainter& painter, int page) const;

private:
    void LayOut();
    // Text measuring of one font at print accuracy (see PrintMetrics), with what a layout of many rows
    // reuses: line metrics, the widths of single lines by text, and each column's last text and height.
    struct Measure {
        explicit Measure(const QFont& font);
        QFontMetricsF metrics;
        double lineHeight, lineSpacing;  // points
        QHash<QString, double> widths;   // single-line text widths, in metrics' units
        std::vector<QString> lastText;   // by column, the text measured last
        std::vector<double> lastHeight;  // its height, points
    };
    double MeasureRow(const QStringList& cells, const QFont& font) const;
    double MeasureCell(Measure& measure, double width, const QString& text) const;
    const Measure& MeasureOf(const QFont& font) const;  // the body or the bold font's
    // A text broken into the lines it prints on in a room of that width (points), and the height it
    // is given there (measured with the slack of every measurement).
    QString WrapText(const QFont& font, double room, const QString& text) const;
    double WrappedHeight(const QFont& font, double room, const QString& text) const;
    // The factor that fits text wrapped for a room of that width (points) into it.
    double TextScale(const QFont& font, double room, const QString& wrapped) const;
    // Draws a text wrapped for its rectangle, shrunk where a line is still too wide.
    void DrawWrapped(QPainter& painter, const QFont& font, const QRectF& rect, Qt::Alignment align,
                     const QString& text) const;
    double MeasureLabelRow(const QStringList& cells) const;
    double PaintLabelRow(QPainter& painter, const QStringList& cells, double top, double height) const;
    static QString LabelLine(const QStringList& cells);
    double HeaderHeight() const;
    double LegendHeight() const;
    double FooterHeight() const;
    void PaintHeader(QPainter& painter) const;
    double PaintRow(QPainter& painter, const QStringList& cells, double top, double height, const QFont& font,
                    bool head, int rowKind) const;
    void PaintFooter(QPainter& painter, int page) const;
    // Sheets of label/value pairs with a picture (definition "sheet"), in NCReportOutputSheet.cpp.
    double BlockPairWidth() const;
    double SheetTextHeight(const QFont& font, double width, const QString& text) const;
    double MeasureBlock(const ReportRow& row) const;
    void PaintBlock(QPainter& painter, const ReportRow& row, double top, double height) const;

    ReportDefinition m_def;
    ReportTable m_table;
    QSizeF m_pageSize;
    QRectF m_content;
    QFont m_bodyFont, m_boldFont, m_titleFont, m_companyFont;
    std::vector<double> m_columnWidths;
    std::vector<double> m_rowHeights;
    double m_headHeight = 0;
    std::vector<ReportPageSlice> m_pages;
    mutable Measure m_bodyMeasure, m_boldMeasure;
};
