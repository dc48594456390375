#include "ReportTable.h"

#include <QHash>
#include <cmath>
#include <limits>
#include <utility>

#include "ReportFieldCodec.h"

const char* const ReportTable::kUnsummedFiller = "--";

namespace {

const int kMinutesPerHour = 60;

// Field indexes are computed in 64 bits, so that no sum of a definition's numbers can overflow.
QString FieldAt(const QStringList& fields, qint64 index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

// Copies of a variable column that the data holds, at most repeatMax: with a header caption one per
// header field from the caption on; else as many as the longest detail string (longest fields) has
// values for.
int RepeatCount(const ReportColumnDef& column, const QStringList& header, int longest)
{
    int count = 0;
    if (column.caption.source == ReportFieldRef::Header) {
        count = header.size() - column.caption.index;
    } else {
        const int span = longest - column.value;
        if (span > 0) count = span / column.repeatStep + (span % column.repeatStep != 0 ? 1 : 0);
    }
    return qBound(0, count, column.repeatMax);
}

// Whether a variable column counts its copies from the detail strings' length.
bool NeedsLongestDetail(const ReportDefinition& def)
{
    for (const ReportColumnDef& column : def.columns) {
        if (column.repeatMax != 0 && column.caption.source != ReportFieldRef::Header) return true;
    }
    return false;
}

std::vector<ReportColumnDef> Expanded(const ReportDefinition& def, const QStringList& header, int longest)
{
    std::vector<ReportColumnDef> columns;
    for (const ReportColumnDef& column : def.columns) {
        if (column.repeatMax == 0) {
            columns.push_back(column);
            continue;
        }
        const int count = RepeatCount(column, header, longest);
        for (int k = 0; k < count; ++k) {
            const qint64 value = column.value + qint64(k) * column.repeatStep;
            const qint64 caption = qint64(column.caption.index) + k;
            if (value > std::numeric_limits<int>::max() || caption > std::numeric_limits<int>::max()) break;
            ReportColumnDef copy = column;
            copy.repeatMax = 0;
            copy.value = int(value);
            if (copy.caption.source != ReportFieldRef::None) copy.caption.index = int(caption);
            columns.push_back(copy);
        }
    }
    return columns;
}

// A summed cell's number, read once per row for all the totals it goes into.
struct Summand {
    size_t column;
    double value;
    bool clock;
};
using RowSummands = std::vector<Summand>;

// The numbers of a row's summed cells (texts that are no number add nothing).
void ReadSummands(const std::vector<ReportColumnDef>& columns, const QStringList& cells, RowSummands& out)
{
    out.clear();
    for (size_t c = 0; c < columns.size(); ++c) {
        Summand summand{c, 0.0, false};
        if (columns[c].summed && ReportTable::ParseSummand(cells.value(int(c)), summand.value, summand.clock))
            out.push_back(summand);
    }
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

    void Add(const RowSummands& summands)
    {
        ++m_count;
        for (const Summand& summand : summands) {
            m_sums[summand.column] += summand.value;
            m_clock[summand.column] = m_clock[summand.column] || summand.clock;
        }
    }

    // A total row: the caption in the total caption column, counts and sums in theirs, "--" in the
    // others but where a label puts a caption of its own.
    ReportRow Row(ReportRow::Kind kind, const QString& caption,
                  const std::vector<ReportTotalLabel>& labels = {}, const QStringList& header = {},
                  const QStringList& first = {}, const QStringList& groupFirst = {}) const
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
        for (const ReportTotalLabel& label : labels) {
            if (label.column < row.cells.size())
                row.cells[label.column] = label.caption.Resolve(header, first, groupFirst);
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

// The levels of grouping: the definition's list, else its single "group" when it has a total caption.
std::vector<ReportGroupDef> GroupLevels(const ReportDefinition& def)
{
    if (!def.groups.empty()) return def.groups;
    if (def.groupField < 0 || def.groupTotalCaption.source == ReportFieldRef::None) return {};
    ReportGroupDef single;
    single.field = def.groupField;
    single.caption = def.groupTotalCaption;
    return {single};
}

// A column's cell: its value (or its `join` consecutive fields), then its named joined fields; blank
// ones are left out, one to a line.
QString CellText(const ReportColumnDef& column, const QStringList& fields)
{
    QString text = FieldAt(fields, column.value);
    if (column.join > 1) {
        QStringList lines;
        // The fields end the run, whatever the count.
        for (int i = 0; i < column.join && column.value + qint64(i) < fields.size(); ++i) {
            const QString field = FieldAt(fields, column.value + i);
            if (!field.trimmed().isEmpty()) lines << field;
        }
        text = lines.join('\n');
    }
    for (int field : column.joined) {
        const QString more = FieldAt(fields, field);
        if (more.trimmed().isEmpty()) continue;
        text = text.trimmed().isEmpty() ? more : text + '\n' + more;
    }
    return text;
}

// Running groups: closing a level closes every level inside it first, so totals nest. Summary
// levels collect their totals by value and print them when the report ends.
class GroupRun {
public:
    GroupRun(const ReportDefinition& def, const std::vector<ReportColumnDef>& columns,
             const QStringList& header, const QStringList& first, std::vector<ReportRow>& rows)
        : m_levels(GroupLevels(def)),
          m_header(header),
          m_first(first),
          m_rows(rows),
          m_sums(m_levels.size(), ColumnSums(columns, def.totalCaptionColumn)),
          m_groupFirst(m_levels.size()),
          m_groupOpen(m_levels.size(), false),
          m_summaries(m_levels.size()),
          m_summaryIndex(m_levels.size()),
          m_empty(columns, def.totalCaptionColumn)
    {
        for (size_t level = 0; level < m_levels.size(); ++level) m_keys << QString();
    }

    // Group captions read a group's first detail string at its end: the run keeps a (shared) copy.
    void Add(const QStringList& fields, const RowSummands& summands)
    {
        size_t changed = m_levels.size();
        for (size_t level = 0; level < m_levels.size() && m_open; ++level) {
            if (m_levels[level].summary) continue;
            if (FieldAt(fields, m_levels[level].field) != m_keys[level]) {
                changed = level;
                break;
            }
        }
        if (m_open) CloseFrom(changed);
        for (size_t level = 0; level < m_levels.size(); ++level) {
            m_keys[level] = FieldAt(fields, m_levels[level].field);
            if (m_levels[level].summary) {
                SummaryOf(level, fields).second.Add(summands);
                continue;
            }
            if (!m_groupOpen[level]) {
                m_groupFirst[level] = fields;
                m_groupOpen[level] = true;
            }
            m_sums[level].Add(summands);
        }
        m_open = true;
    }

    // The summary totals close the report after the last group's: like those, none opens a page
    // without the last detail row.
    void Finish()
    {
        if (m_open) CloseFrom(0);
        m_open = false;
        for (size_t level = 0; level < m_levels.size(); ++level) {
            for (const Summary& summary : m_summaries[level]) {
                m_rows.push_back(TotalRow(level, summary.second, summary.first));
                m_rows.back().keepsWithPrevious = true;
            }
        }
    }

private:
    using Summary = std::pair<QStringList, ColumnSums>;  // first detail string, totals

    ReportRow TotalRow(size_t level, const ColumnSums& sums, const QStringList& groupFirst) const
    {
        const ReportGroupDef& group = m_levels[level];
        return sums.Row(ReportRow::GroupTotal, group.caption.Resolve(m_header, m_first, groupFirst),
                        group.labels, m_header, m_first, groupFirst);
    }

    Summary& SummaryOf(size_t level, const QStringList& fields)
    {
        QHash<QString, size_t>& index = m_summaryIndex[level];
        auto known = index.find(m_keys[level]);
        if (known == index.end()) {
            known = index.insert(m_keys[level], m_summaries[level].size());
            m_summaries[level].emplace_back(fields, m_empty);
        }
        return m_summaries[level][known.value()];
    }

    void CloseFrom(size_t outermost)
    {
        for (size_t level = m_levels.size(); level-- > outermost;) {
            if (m_levels[level].summary) continue;
            m_rows.push_back(TotalRow(level, m_sums[level], m_groupFirst[level]));
            m_rows.back().keepsWithPrevious = true;
            m_sums[level] = m_empty;
            m_groupFirst[level] = QStringList();
            m_groupOpen[level] = false;
        }
    }

    std::vector<ReportGroupDef> m_levels;
    const QStringList& m_header;
    const QStringList& m_first;
    std::vector<ReportRow>& m_rows;
    std::vector<ColumnSums> m_sums;
    std::vector<QStringList> m_groupFirst;  // the first detail string of each open group
    std::vector<bool> m_groupOpen;
    QStringList m_keys;
    std::vector<std::vector<Summary>> m_summaries;
    std::vector<QHash<QString, size_t>> m_summaryIndex;  // where each value's totals stand
    ColumnSums m_empty;
    bool m_open = false;
};

}  // namespace

bool ReportTable::ParseSummand(const QString& text, double& value, bool& clock)
{
    // Read in place: every summed cell of every row comes here, so nothing is copied or split.
    const QStringRef trimmed = QStringRef(&text).trimmed();
    bool ok = false;
    value = trimmed.toDouble(&ok);
    clock = false;
    if (ok) return true;
    const int colon = trimmed.indexOf(QLatin1Char(':'));
    if (colon < 0 || trimmed.indexOf(QLatin1Char(':'), colon + 1) >= 0) return false;
    bool okHours = false, okMinutes = false;
    const int hours = trimmed.left(colon).toInt(&okHours);
    const int minutes = trimmed.mid(colon + 1).toInt(&okMinutes);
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
        const qint64 first = def.block.rowFirst + qint64(r) * def.block.rowStride;
        for (const ReportColumnDef& column : def.columns) row.cells << FieldAt(fields, first + column.value);
        table.rows.push_back(row);
    }
}

std::vector<ReportColumnDef> ReportTable::ExpandColumns(const ReportDefinition& def,
                                                        const QStringList& header,
                                                        const std::vector<QStringList>& details)
{
    int longest = 0;
    for (const QStringList& fields : details) longest = qMax(longest, fields.size());
    return Expanded(def, header, longest);
}

ReportTable ReportTable::Build(const ReportDefinition& def, const QString& headerLine,
                               const QStringList& detailLines)
{
    ReportTable table;
    const QStringList header = ReportFieldCodec::Split(headerLine);
    const QStringList first =
        detailLines.isEmpty() ? QStringList() : ReportFieldCodec::Split(detailLines.front());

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
        for (int i = 0; i < detailLines.size(); ++i)
            AddBlock(def, header, ReportFieldCodec::Split(detailLines.at(i)), i, table);
        return table;
    }
    // Each detail string is split when its row is made and dropped after it (the cells share its
    // texts), so the report holds its fields once rather than twice over.
    int longest = 0;
    if (NeedsLongestDetail(def)) {
        for (const QString& line : detailLines) longest = qMax(longest, ReportFieldCodec::Split(line).size());
    }
    table.columns = Expanded(def, header, longest);
    const std::vector<ReportColumnDef>& columns = table.columns;
    for (const ReportColumnDef& column : columns) table.captions << column.caption.Resolve(header, first);
    if (def.sheet.enabled) table.pageHead = false;  // each sheet carries its labels

    GroupRun groups(def, columns, header, first, table.rows);
    ColumnSums grandSums(columns, def.totalCaptionColumn);
    table.rows.reserve(size_t(detailLines.size()));
    RowSummands summands;
    for (const QString& line : detailLines) {
        const QStringList fields = ReportFieldCodec::Split(line);
        ReportRow row;
        row.cells.reserve(int(columns.size()));
        for (const ReportColumnDef& column : columns) row.cells << CellText(column, fields);
        if (def.sheet.enabled) row.image = FieldAt(fields, def.sheet.imageField);
        ReadSummands(columns, row.cells, summands);
        groups.Add(fields, summands);
        grandSums.Add(summands);
        table.rows.push_back(std::move(row));
    }
    groups.Finish();
    if (def.grandTotalCaption.source != ReportFieldRef::None && !detailLines.isEmpty()) {
        table.rows.push_back(grandSums.Row(ReportRow::GrandTotal,
                                           def.grandTotalCaption.Resolve(header, first), def.grandTotalLabels,
                                           header, first, first));
        table.rows.back().keepsWithPrevious = true;
    }
    return table;
}
