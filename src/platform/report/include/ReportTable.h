#pragma once

#include <QStringList>
#include <vector>

#include "ReportDefinition.h"
#include "platform_report_export.h"

// One printed row of a report body.
struct PLATFORM_REPORT_EXPORT ReportRow {
    enum Kind { Detail, GroupTotal, GrandTotal };
    Kind kind = Detail;
    QStringList cells;  // one text per column
    QString image;      // the block's image path (label/value blocks only)
};

// The report's table before layout: the header texts, column captions and the body rows with the
// totals that the definition asks for. Sums are computed here; the module never computes them.
struct PLATFORM_REPORT_EXPORT ReportTable {
    QString company, title, period, legend;
    QString checkedBy, approvedBy, printTime;
    QStringList captions;
    std::vector<ReportRow> rows;

    // "--" fills a total's column that is not summed.
    static const char* const kUnsummedFiller;

    static ReportTable Build(const ReportDefinition& def, const QString& headerLine,
                             const QStringList& detailLines);
    // A cell's number for a sum: "1.50" or "08:30" (hours and minutes); false for other texts.
    static bool ParseSummand(const QString& text, double& value, bool& clock);
    static QString FormatSum(double value, bool clock);
};
