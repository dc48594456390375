#pragma once

#include <QStringList>
#include <vector>

#include "ReportDefinition.h"
#include "platform_report_export.h"

// One printed row of a report body.
struct PLATFORM_REPORT_EXPORT ReportRow {
    // BlockLabel: the label/value pairs of a block, one cell each, printed across the page width;
    // BlockHead: a block's own column heads.
    enum Kind { Detail, GroupTotal, GrandTotal, BlockLabel, BlockHead };
    Kind kind = Detail;
    QStringList cells;  // one text per column
    int unit = -1;      // rows of one unit (>= 0) stay on one page
    QString image;      // a sheet's picture path
    // A group's or the report's total: it never opens a page alone but goes with the row it follows.
    bool keepsWithPrevious = false;
};

// The report's table before layout: the header texts, column captions and the body rows with the
// totals that the definition asks for. Sums are computed here; the module never computes them.
struct PLATFORM_REPORT_EXPORT ReportTable {
    QString company, title, period, legend;
    QString checkedBy, approvedBy, printTime;
    // The printed columns: the definition's, each variable column replaced by its copies.
    std::vector<ReportColumnDef> columns;
    QStringList captions;
    bool pageHead = true;  // every page repeats the captions above its rows
    std::vector<ReportRow> rows;

    // "--" fills a total's column that is not summed.
    static const char* const kUnsummedFiller;

    static ReportTable Build(const ReportDefinition& def, const QString& headerLine,
                             const QStringList& detailLines);
    // A cell's number for a sum: "1.50" or "08:30" (hours and minutes); false for other texts.
    static bool ParseSummand(const QString& text, double& value, bool& clock);
    static QString FormatSum(double value, bool clock);
    // The definition's columns with every variable column expanded for this data (fields split).
    static std::vector<ReportColumnDef> ExpandColumns(const ReportDefinition& def, const QStringList& header,
                                                      const std::vector<QStringList>& details);

private:
    static void AddBlock(const ReportDefinition& def, const QStringList& header, const QStringList& fields,
                         int unit, ReportTable& table);
};
