#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform_report_export.h"

// Where a text of the report comes from: a field of the header string or of the first detail string.
// Definitions hold no literal captions: every caption arrives translated in the data.
struct PLATFORM_REPORT_EXPORT ReportFieldRef {
    enum Source { None, Header, Detail, Key };
    Source source = None;
    int index = -1;

    // "h6" is field 6 of the header string, "d2" field 2 of the first detail string, "k" the key of the
    // group a total row closes (resolved by the table, not here); "" is none.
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
    std::vector<int> joined;  // further detail fields shown below the value, blank ones left out
};

// A caption placed in one column of a total row, in place of the "--" filler.
struct PLATFORM_REPORT_EXPORT ReportTotalLabel {
    int column = 0;
    ReportFieldRef caption;
};

// One level of grouping: a new group starts when its detail field changes, or when an outer level's
// does; each group ends with a total row whose first column holds the caption. A summary level
// instead totals each distinct value of its field over the whole report, for rows not sorted by it:
// one row per value, in order of first appearance, after the last detail row.
struct PLATFORM_REPORT_EXPORT ReportGroupDef {
    int field = -1;
    ReportFieldRef caption;
    std::vector<ReportTotalLabel> labels;
    bool summary = false;
};

// Label/value blocks instead of a table: one block per detail string, the columns' captions as labels
// beside their values, a number of pairs to a line, and optionally an image whose path is a detail
// field (a missing or unreadable file draws nothing). Sizes in points.
struct PLATFORM_REPORT_EXPORT ReportBlockDef {
    bool enabled = false;
    int pairsPerLine = 2;
    int imageField = -1;
    double imageWidth = 80;
    double imageHeight = 100;
};

// A report definition file (JSON): page, the two list names, header fields, columns and grouping.
struct PLATFORM_REPORT_EXPORT ReportDefinition {
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    bool landscape = false;
    double margin = 28;  // points on every side

    QString headerList;
    QString detailList;
    int company = -1, title = -1, period = -1, legend = -1;  // header fields
    int checkedBy = -1, approvedBy = -1, printTime = -1;     // header fields printed in the footer
    std::vector<ReportColumnDef> columns;

    int groupField = -1;               // a detail field; a new group starts when its value changes
    ReportFieldRef groupTotalCaption;  // caption of each group's total row; none = no group totals
    ReportFieldRef grandTotalCaption;  // caption of the last row; none = no grand total
    std::vector<ReportGroupDef> groups;              // outermost first; when set, "group" is not read
    std::vector<ReportTotalLabel> grandTotalLabels;  // further captions of the grand total row
    ReportBlockDef blocks;

    // Reads a definition; false with a message in error when the file is missing or malformed.
    static bool Load(const QString& path, ReportDefinition& def, QString& error);
    static bool Parse(const QByteArray& json, ReportDefinition& def, QString& error);
};
