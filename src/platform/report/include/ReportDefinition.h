#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform_report_export.h"

// Where a text of the report comes from: a field of the header string or of the first detail string.
// Definitions hold no literal captions: every caption arrives translated in the data.
struct PLATFORM_REPORT_EXPORT ReportFieldRef {
    enum Source { None, Header, Detail, GroupValue };
    Source source = None;
    int index = -1;

    // "h6" is field 6 of the header string, "d2" field 2 of the first detail string; "" is none.
    // "g" (group totals only) is the value of the group's field in the group it ends.
    static bool Parse(const QString& text, ReportFieldRef& ref);
    QString Resolve(const QStringList& header, const QStringList& firstDetail) const;
};

struct PLATFORM_REPORT_EXPORT ReportColumnDef {
    ReportFieldRef caption;
    int value = -1;    // field of each detail string
    double width = 1;  // relative to the other columns
    Qt::Alignment align = Qt::AlignLeft;
    bool summed = false;   // totals add this column up; the others show "--"
    bool counted = false;  // totals show the number of detail rows
    // The cell shows this many consecutive fields from value on, one a line; blank ones are left out.
    int join = 1;
    // Variable columns: 0 is one column. Otherwise the column stands for up to repeatMax copies, as
    // many as the data holds: copy k reads its value from value + k * repeatStep and its caption one
    // field after the previous copy's. With a header caption there is one copy per header field from
    // the caption on; otherwise as many as the longest detail string holds values for.
    int repeatMax = 0;
    int repeatStep = 1;
};

// A report definition file (JSON): page, the two list names, header fields, columns and grouping.
struct PLATFORM_REPORT_EXPORT ReportDefinition {
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    bool landscape = false;
    double margin = 28;  // points on every side
    double fontSize = 8;  // points, of the table's cells

    QString headerList;
    QString detailList;
    int company = -1, title = -1, period = -1, legend = -1;  // header fields
    int checkedBy = -1, approvedBy = -1, printTime = -1;     // header fields printed in the footer
    std::vector<ReportColumnDef> columns;

    int groupField = -1;               // a detail field; a new group starts when its value changes
    ReportFieldRef groupTotalCaption;  // caption of each group's total row; none = no group totals
    ReportFieldRef grandTotalCaption;  // caption of the last row; none = no grand total

    // Reads a definition; false with a message in error when the file is missing or malformed.
    static bool Load(const QString& path, ReportDefinition& def, QString& error);
    static bool Parse(const QByteArray& json, ReportDefinition& def, QString& error);
};
