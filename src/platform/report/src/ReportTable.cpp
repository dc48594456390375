#include "ReportTable.h"

#include <cmath>

#include "ReportFieldCodec.h"

const char* const ReportTable::kUnsummedFiller = "--";

namespace {

const int kMinutesPerHour = 60;

QString FieldAt(const QStringList& fields, int index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

// The text of a column's cell: its field, or its joined fields one a line without the blank ones.
QString CellText(const QStringList& fields, const ReportColumnDef& column)
{
    if (column.join <= 1) return FieldAt(fields, column.value);
    QStringList lines;
    for (int i = 0; i < column.join; ++i) {
        const QString field = FieldAt(fields, column.value + i);
        if (!field.trimmed().isEmpty()) lines << field;
    }
    return lines.join('\n');
}

// Copies of a variable column that the data holds, at most repeatMax: with a header caption one per
// header field from the caption on; else as many as the longest detail string has values for.
int RepeatCount(const ReportColumnDef& column, const QStringList& header,
                const std::vector<QStringList>& details)
{
    int count = 0;
    if (column.caption.source == ReportFieldRef::Header) {
        count = header.size() - column.caption.index;
    } else {
        int longest = 0;
        for (const QStringList& fields : details) longest = qMax(longest, fields.size());
        const int span = longest - column.value;
        if (span > 0) count = (span + column.repeatStep - 1) / column.repeatStep;
    }
    return qBound(0, count, column.repeatMax);
}

// Running totals of the summed columns.
class ColumnSums {
public:
    ColumnSums(const std::vector<ReportColumnDef>& columns, int captionColumn)
        : m_columns(&columns),
          m_captionColumn(captionColumn),
          m_sums(columns.size(), 0.0),
          m_clock(columns.size(), false)
    {
    }

    void Add(const QStringList& cells)
    {
        ++m_count;
        for (size_t c = 0; c < m_columns->size(); ++c) {
            double value = 0;
            bool clock = false;
            if ((*m_columns)[c].summed && ReportTable::ParseSummand(cells.value(int(c)), value, clock)) {
                m_sums[c] += value;
                m_clock[c] = m_clock[c] || clock;
            }
        }
    }

    ReportRow Row(ReportRow::Kind kind, const QString& caption) const
    {
        ReportRow row;
        row.kind = kind;
        for (size_t c = 0; c < m_columns->size(); ++c) {
            if (int(c) == m_captionColumn)
                row.cells << caption;
            else if ((*m_columns)[c].counted)
                row.cells << QString::number(m_count);
            else if ((*m_columns)[c].summed)
                row.cells << ReportTable::FormatSum(m_sums[c], m_clock[c]);
            else
                row.cells << QString::fromLatin1(ReportTable::kUnsummedFiller);
        }
        return row;
    }

private:
    const std::vector<ReportColumnDef>* m_columns;
    int m_captionColumn;  // the column that carries the total's caption
    std::vector<double> m_sums;
    std::vector<bool> m_clock;
    int m_count = 0;  // detail rows added
};

}  // namespace

bool ReportTable::ParseSummand(const QString& text, double& value, bool& clock)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    value = trimmed.toDouble(&ok);
    clock = false;
    if (ok) return true;
    const QStringList parts = trimmed.split(':');
    if (parts.size() != 2) return false;
    bool okHours = false, okMinutes = false;
    const int hours = parts[0].toInt(&okHours);
    const int minutes = parts[1].toInt(&okMinutes);
    if (!okHours || !okMinutes) return false;
    value = hours + double(minutes) / kMinutesPerHour;
    clock = true;
    return true;
}

QString ReportTable::FormatSum(double value, bool clock)
{
    if (!clock) return QString::number(value, 'f', 2);
    const qint64 minutes = std::llround(value * kMinutesPerHour);
    return QString("%1:%2")
        .arg(minutes / kMinutesPerHour, 2, 10, QChar('0'))
        .arg(minutes % kMinutesPerHour, 2, 10, QChar('0'));
}

std::vector<ReportColumnDef> ReportTable::ExpandColumns(const ReportDefinition& def,
                                                        const QStringList& header,
                                                        const std::vector<QStringList>& details)
{
    std::vector<ReportColumnDef> columns;
    for (const ReportColumnDef& column : def.columns) {
        if (column.repeatMax == 0) {
            columns.push_back(column);
            continue;
        }
        const int count = RepeatCount(column, header, details);
        for (int k = 0; k < count; ++k) {
            ReportColumnDef copy = column;
            copy.repeatMax = 0;
            copy.value = column.value + k * column.repeatStep;
            if (copy.caption.source != ReportFieldRef::None) copy.caption.index = column.caption.index + k;
            columns.push_back(copy);
        }
    }
    return columns;
}

void ReportTable::AddBlock(const ReportDefinition& def, const QStringList& header, const QStringList& fields,
                           int unit, ReportTable& table)
{
    ReportRow labels;
    labels.kind = ReportRow::BlockLabel;
    labels.unit = unit;
    for (const ReportLabelDef& pair : def.block.labels)
        labels.cells << FieldAt(fields, pair.label) + QStringLiteral(": ") + FieldAt(fields, pair.value);
    if (!labels.cells.isEmpty()) table.rows.push_back(labels);
    ReportRow head;
    head.kind = ReportRow::BlockHead;
    head.unit = unit;
    for (const ReportColumnDef& column : def.columns) head.cells << column.caption.Resolve(header, fields);
    table.rows.push_back(head);
    for (int r = 0; r < def.block.rowCount; ++r) {
        ReportRow row;
        row.unit = unit;
        const int first = def.block.rowFirst + r * def.block.rowStride;
        for (const ReportColumnDef& column : def.columns) row.cells << FieldAt(fields, first + column.value);
        table.rows.push_back(row);
    }
}

ReportTable ReportTable::Build(const ReportDefinition& def, const QString& headerLine,
                               const QStringList& detailLines)
{
    ReportTable table;
    const QStringList header = ReportFieldCodec::Split(headerLine);
    std::vector<QStringList> details;
    details.reserve(detailLines.size());
    for (const QString& line : detailLines) details.push_back(ReportFieldCodec::Split(line));
    const QStringList first = details.empty() ? QStringList() : details.front();

    table.company = FieldAt(header, def.company);
    table.title = FieldAt(header, def.title);
    table.period = FieldAt(header, def.period);
    table.legend = FieldAt(header, def.legend);
    table.checkedBy = FieldAt(header, def.checkedBy);
    table.approvedBy = FieldAt(header, def.approvedBy);
    table.printTime = FieldAt(header, def.printTime);
    if (def.blocks) {
        table.pageHead = false;
        table.columns = def.columns;
        for (size_t i = 0; i < details.size(); ++i) AddBlock(def, header, details[i], int(i), table);
        return table;
    }
    table.columns = ExpandColumns(def, header, details);
    const std::vector<ReportColumnDef>& columns = table.columns;
    for (const ReportColumnDef& column : columns) table.captions << column.caption.Resolve(header, first);

    const bool grouped = def.groupField >= 0 && def.groupTotalCaption.source != ReportFieldRef::None;
    ColumnSums groupSums(columns, def.totalCaptionColumn), grandSums(columns, def.totalCaptionColumn);
    QString currentGroup;
    const QStringList* groupFirst = nullptr;  // the first detail string of the open group
    for (const QStringList& fields : details) {
        const QString key = FieldAt(fields, def.groupField);
        if (grouped && groupFirst && key != currentGroup) {
            table.rows.push_back(groupSums.Row(ReportRow::GroupTotal,
                                               def.groupTotalCaption.Resolve(header, first, *groupFirst)));
            groupSums = ColumnSums(columns, def.totalCaptionColumn);
            groupFirst = nullptr;
        }
        currentGroup = key;
        if (!groupFirst) groupFirst = &fields;
        ReportRow row;
        for (const ReportColumnDef& column : columns) row.cells << CellText(fields, column);
        groupSums.Add(row.cells);
        grandSums.Add(row.cells);
        table.rows.push_back(row);
    }
    if (grouped && groupFirst)
        table.rows.push_back(
            groupSums.Row(ReportRow::GroupTotal, def.groupTotalCaption.Resolve(header, first, *groupFirst)));
    if (def.grandTotalCaption.source != ReportFieldRef::None && !details.empty())
        table.rows.push_back(
            grandSums.Row(ReportRow::GrandTotal, def.grandTotalCaption.Resolve(header, first)));
    return table;
}
