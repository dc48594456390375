#include "ReportTable.h"

#include <QHash>
#include <cmath>
#include <utility>

#include "ReportFieldCodec.h"

const char* const ReportTable::kUnsummedFiller = "--";

namespace {

const int kMinutesPerHour = 60;

QString FieldAt(const QStringList& fields, int index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

// Running totals of the summed columns.
class ColumnSums {
public:
    explicit ColumnSums(const ReportDefinition& def)
        : m_def(&def), m_sums(def.columns.size(), 0.0), m_clock(def.columns.size(), false)
    {
    }

    void Add(const QStringList& cells)
    {
        ++m_count;
        for (size_t c = 0; c < m_def->columns.size(); ++c) {
            double value = 0;
            bool clock = false;
            if (m_def->columns[c].summed && ReportTable::ParseSummand(cells.value(int(c)), value, clock)) {
                m_sums[c] += value;
                m_clock[c] = m_clock[c] || clock;
            }
        }
    }

    ReportRow Row(ReportRow::Kind kind, const QString& caption, const std::vector<ReportTotalLabel>& labels,
                  const QStringList& header, const QStringList& first) const
    {
        ReportRow row;
        row.kind = kind;
        for (size_t c = 0; c < m_def->columns.size(); ++c) {
            if (c == 0)
                row.cells << caption;
            else if (m_def->columns[c].counted)
                row.cells << QString::number(m_count);
            else if (m_def->columns[c].summed)
                row.cells << ReportTable::FormatSum(m_sums[c], m_clock[c]);
            else
                row.cells << QString::fromLatin1(ReportTable::kUnsummedFiller);
        }
        for (const ReportTotalLabel& label : labels) {
            if (label.column < row.cells.size())
                row.cells[label.column] = label.caption.Resolve(header, first);
        }
        return row;
    }

private:
    const ReportDefinition* m_def;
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

namespace {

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

// A column's cell: its value, then its joined fields that are not blank, one to a line.
QString CellText(const ReportColumnDef& column, const QStringList& fields)
{
    QString text = FieldAt(fields, column.value);
    for (int field : column.joined) {
        const QString more = FieldAt(fields, field);
        if (more.trimmed().isEmpty()) continue;
        text = text.trimmed().isEmpty() ? more : text + '\n' + more;
    }
    return text;
}

// Running groups: closing a level closes every level inside it first, so totals nest.
class GroupRun {
public:
    GroupRun(const ReportDefinition& def, const QStringList& header, const QStringList& first,
             std::vector<ReportRow>& rows)
        : m_levels(GroupLevels(def)),
          m_header(header),
          m_first(first),
          m_rows(rows),
          m_sums(m_levels.size(), ColumnSums(def)),
          m_empty(def)
    {
        for (size_t level = 0; level < m_levels.size(); ++level) m_keys << QString();
    }

    void Add(const QStringList& fields, const QStringList& cells)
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
            if (m_levels[level].summary)
                SummaryOf(level, m_keys[level]).Add(cells);
            else
                m_sums[level].Add(cells);
        }
        m_open = true;
    }

    void Finish()
    {
        if (m_open) CloseFrom(0);
        m_open = false;
        for (size_t level = 0; level < m_levels.size(); ++level) {
            const ReportGroupDef& group = m_levels[level];
            if (!group.summary) continue;
            for (const auto& entry : m_summaries[level]) {
                const QString caption = group.caption.source == ReportFieldRef::Key
                                            ? entry.first
                                            : group.caption.Resolve(m_header, m_first);
                m_rows.push_back(
                    entry.second.Row(ReportRow::GroupTotal, caption, group.labels, m_header, m_first));
            }
        }
    }

private:
    ColumnSums& SummaryOf(size_t level, const QString& key)
    {
        std::vector<std::pair<QString, ColumnSums>>& entries = m_summaries[level];
        auto& index = m_summaryIndex[level];
        auto known = index.find(key);
        if (known == index.end()) {
            known = index.insert(key, entries.size());
            entries.emplace_back(key, m_empty);
        }
        return entries[known.value()].second;
    }

    void CloseFrom(size_t outermost)
    {
        for (size_t level = m_levels.size(); level-- > outermost;) {
            const ReportGroupDef& group = m_levels[level];
            if (group.summary) continue;
            const QString caption = group.caption.source == ReportFieldRef::Key
                                        ? m_keys[level]
                                        : group.caption.Resolve(m_header, m_first);
            m_rows.push_back(
                m_sums[level].Row(ReportRow::GroupTotal, caption, group.labels, m_header, m_first));
            m_sums[level] = m_empty;
        }
    }

    std::vector<ReportGroupDef> m_levels;
    const QStringList& m_header;
    const QStringList& m_first;
    std::vector<ReportRow>& m_rows;
    std::vector<ColumnSums> m_sums;
    QStringList m_keys;
    ColumnSums m_empty;
    bool m_open = false;
    // Summary levels: totals by key in order of first appearance, and where each key stands.
    std::vector<std::vector<std::pair<QString, ColumnSums>>> m_summaries{m_levels.size()};
    std::vector<QHash<QString, size_t>> m_summaryIndex{m_levels.size()};
};

}  // namespace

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
    for (const ReportColumnDef& column : def.columns) table.captions << column.caption.Resolve(header, first);

    GroupRun groups(def, header, first, table.rows);
    ColumnSums grandSums(def);
    table.rows.reserve(details.size());
    for (const QStringList& fields : details) {
        ReportRow row;
        for (const ReportColumnDef& column : def.columns) row.cells << CellText(column, fields);
        if (def.blocks.imageField >= 0) row.image = FieldAt(fields, def.blocks.imageField);
        groups.Add(fields, row.cells);
        grandSums.Add(row.cells);
        table.rows.push_back(std::move(row));
    }
    groups.Finish();
    if (def.grandTotalCaption.source != ReportFieldRef::None && !details.empty())
        table.rows.push_back(grandSums.Row(ReportRow::GrandTotal,
                                           def.grandTotalCaption.Resolve(header, first), def.grandTotalLabels,
                                           header, first));
    return table;
}
