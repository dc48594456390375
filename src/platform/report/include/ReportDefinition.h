#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform_report_export.h"

// Where a text of the report comes from: a field of the header string or of the first detail string.
// Definitions hold no literal captions: every caption arrives translated in the data.
struct PLATFORM_REPORT_EXPORT ReportFieldRef {
    enum Source { None, Header, Detail, Group };
    Source source = None;
    int index = -1;

    // "h6" is field 6 of the header string, "d2" field 2 of the first detail string, "g10" field 10 of
    // the first detail string of the group a total closes (the first of all for the grand total); ""
    // is none. The field is at most ReportDefinition::kMaxField.
    static bool Parse(const QString& text, ReportFieldRef& ref);
    QString Resolve(const QStringList& header, const QStringList& firstDetail) const;
    QString Resolve(const QStringList& header, const QStringList& firstDetail,
                    const QStringList& groupFirst) const;
};

// A label and its value, both fields of a detail string.
struct PLATFORM_REPORT_EXPORT ReportLabelDef {
    int label = -1;
    int value = -1;
};

// Label/value blocks: each detail string prints as one block that is never split across pages: a line
// of label/value pairs, then its own small table whose heads are the column captions (resolved from
// that string) and whose rows repeat the columns every rowStride fields from rowFirst. The page
// carries no repeated column head of its own then: every block brings its heads.
struct PLATFORM_REPORT_EXPORT ReportBlockDef {
    std::vector<ReportLabelDef> labels;
    int rowFirst = 0;
    int rowCount = 0;
    int rowStride = 0;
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
    // Further detail fields shown below the value, one to a line, blank ones left out.
    std::vector<int> joined;
};

// A caption placed in one column of a total row, in place of the "--" filler.
struct PLATFORM_REPORT_EXPORT ReportTotalLabel {
    int column = 0;
    ReportFieldRef caption;
};

// One level of grouping ("groups", outermost first): a new group starts when its detail field
// changes, or when an outer level's does; each group ends with a total row that carries the caption
// in the total caption column. A summary level instead totals each distinct value of its field over
// the whole report, for rows not sorted by it: one row per value, in order of first appearance, after
// the last detail row ("g" captions read that value's first detail string).
struct PLATFORM_REPORT_EXPORT ReportGroupDef {
    int field = -1;
    ReportFieldRef caption;
    std::vector<ReportTotalLabel> labels;
    bool summary = false;
};

// A sheet per detail string ("sheet"): a grid of label/value pairs, the columns' captions beside their
// values, a number of pairs to a line, and optionally a picture whose path is a detail field (a
// missing or unreadable file draws nothing). Sizes in points.
struct PLATFORM_REPORT_EXPORT ReportSheetDef {
    bool enabled = false;
    int pairsPerLine = 2;
    int imageField = -1;
    double imageWidth = 80;
    double imageHeight = 100;
};

// A report definition file (JSON): page, the two list names, header fields, columns and grouping.
struct PLATFORM_REPORT_EXPORT ReportDefinition {
    // What a page can hold: a definition with a number outside these ranges is damaged and refused.
    static constexpr int kMaxField = 65535;         // index of a field of a header or detail string
    static constexpr int kMaxJoinedLines = 64;      // consecutive fields one cell shows ("join")
    static constexpr int kMaxRepeat = 366;          // copies of a variable column: a year of days
    static constexpr int kMaxBlockRows = 200;       // table rows of one label/value block
    static constexpr int kMaxColumn = 1023;         // column of a total label (variable columns included)
    static constexpr int kMaxPairsPerLine = 16;     // label/value pairs on one line of a sheet
    static constexpr double kMinFontSize = 4;       // points
    static constexpr double kMaxFontSize = 36;      // points
    static constexpr double kMaxMargin = 144;       // points: two inches
    static constexpr double kMinColumnWidth = 0.1;  // relative; a smaller width is taken as this
    static constexpr double kMaxColumnWidth = 10000;
    static constexpr double kMaxImageSide = 576;  // points: eight inches

    QPageSize::PageSizeId pageSize = QPageSize::A4;
    bool landscape = false;
    double margin = 28;   // points on every side
    double fontSize = 8;  // points, of the table's cells

    QString headerList;
    QString detailList;
    int company = -1, title = -1, period = -1, legend = -1;  // header fields
    int checkedBy = -1, approvedBy = -1, printTime = -1;     // header fields printed in the footer
    std::vector<ReportColumnDef> columns;

    int groupField = -1;               // a detail field; a new group starts when its value changes
    ReportFieldRef groupTotalCaption;  // caption of each group's total row; none = no group totals
    ReportFieldRef grandTotalCaption;  // caption of the last row; none = no grand total
    int totalCaptionColumn = 0;        // the column of a total row that carries its caption

    bool blocks = false;  // detail strings print as label/value blocks (block), not as table rows
    ReportBlockDef block;

    std::vector<ReportGroupDef> groups;              // when set, "group" is not read for totals
    std::vector<ReportTotalLabel> grandTotalLabels;  // further captions of the grand total row
    ReportSheetDef sheet;

    // Reads a definition; false with a message in error when the file is missing or malformed, or a
    // number in it is not a whole number where one belongs or lies outside its range above.
    static bool Load(const QString& path, ReportDefinition& def, QString& error);
    static bool Parse(const QByteArray& json, ReportDefinition& def, QString& error);
};
