/*
 * Keeps the cells of a sheet as small records that point into one text buffer, and answers lookups
 * by binary search. Filling comes first: texts get numbers, cells refer to them, and m_ordered
 * notes whether a cell came out of turn. Finish then sorts and removes repeats, which Find and
 * NextRow rely on, since both search the cells as an ordered list.
 */
#include "SheetCells.h"

#include <algorithm>

namespace Lumenkit {

namespace {
// A template because Cell is a private type of SheetCells: here it is deduced and need not be
// named.
template <typename Cell>
bool Before(const Cell& a, const Cell& b)
{
    return a.row != b.row ? a.row < b.row : a.column < b.column;
}
}  // namespace

quint32 SheetCells::AddText(const QStringRef& text)
{
    // The second test keeps the numbers below kNoText, so that no text is numbered like a refusal.
    if (qint64(m_texts.size()) + text.size() > kMaxTextCharacters || m_starts.size() >= kNoText)
        return kNoText;
    m_starts.push_back(quint32(m_texts.size()));
    m_texts.append(text);
    return quint32(m_starts.size() - 1);
}

void SheetCells::Add(int row, int column, quint32 text)
{
    const Cell cell{quint32(row), quint32(column), text};
    // A repeat of the last cell is not Before it either, so it clears m_ordered too and Finish
    // removes it.
    if (!m_cells.empty() && !Before(m_cells.back(), cell)) m_ordered = false;
    m_cells.push_back(cell);
}

bool SheetCells::Add(int row, int column, const QString& text)
{
    const quint32 number = AddText(text);
    if (number == kNoText) return false;
    Add(row, column, number);
    return true;
}

void SheetCells::Finish()
{
    if (m_ordered) return;
    // Stable, so that of a cell given twice the last one stands last and is the one kept.
    std::stable_sort(m_cells.begin(), m_cells.end(), Before<Cell>);
    const auto same = [](const Cell& a, const Cell& b) { return a.row == b.row && a.column == b.column; };
    auto kept = m_cells.begin();
    for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
        const auto next = it + 1;
        if (next != m_cells.end() && same(*it, *next)) continue;
        *kept++ = *it;
    }
    m_cells.erase(kept, m_cells.end());
    m_cells.shrink_to_fit();
    m_ordered = true;
}

void SheetCells::DropEmptyTexts()
{
    const auto empty = [this](const Cell& cell) { return TextRef(cell.text).isEmpty(); };
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(), empty), m_cells.end());
    m_cells.shrink_to_fit();
}

int SheetCells::LastColumn() const
{
    quint32 last = 0;
    for (const Cell& cell : m_cells) last = std::max(last, cell.column);
    return int(last);
}

const SheetCells::Cell* SheetCells::Find(int row, int column) const
{
    // Tested before the casts, which would turn a negative number into a large one.
    if (row < 1 || column < 1) return nullptr;
    const Cell probe{quint32(row), quint32(column), 0};
    const auto found = std::lower_bound(m_cells.begin(), m_cells.end(), probe, Before<Cell>);
    return found != m_cells.end() && found->row == probe.row && found->column == probe.column ? &*found
                                                                                              : nullptr;
}

QStringRef SheetCells::TextRef(quint32 text) const
{
    if (text >= m_starts.size()) return QStringRef();
    const quint32 start = m_starts[text];
    // With the texts "ab", "" and "c" the starts are 0, 2 and 2: text 1 spans 2 to 2 and is empty,
    // text 2 runs from 2 to the buffer's end at 3.
    const quint32 end = text + 1 < m_starts.size() ? m_starts[text + 1] : quint32(m_texts.size());
    return m_texts.midRef(int(start), int(end - start));
}

QString SheetCells::TextOf(quint32 text) const
{
    return TextRef(text).toString();
}

QString SheetCells::Text(int row, int column) const
{
    const Cell* cell = Find(row, column);
    return cell ? TextOf(cell->text) : QString();
}

bool SheetCells::Has(int row, int column) const
{
    return Find(row, column) != nullptr;
}

int SheetCells::NextRow(int row) const
{
    // Column 0 sorts before the row's real cells, so the search lands on its first cell or on the
    // next filled row.
    const Cell probe{quint32(std::max(row, 0)) + 1, 0, 0};
    if (row >= LastRow()) return 0;
    const auto next = std::lower_bound(m_cells.begin(), m_cells.end(), probe, Before<Cell>);
    return next == m_cells.end() ? 0 : int(next->row);
}

void SheetCells::ForEach(const std::function<void(int, int, const QString&)>& visit) const
{
    for (const Cell& cell : m_cells) visit(int(cell.row), int(cell.column), TextOf(cell.text));
}

}  // namespace Lumenkit
