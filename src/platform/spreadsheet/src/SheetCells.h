#pragma once
// The cells a reader has taken from a sheet, held compactly: a cell is twelve bytes (row, column,
// text number) and the texts lie end to end in one buffer, so that a sheet at the readers' cell
// limit fits in memory. Texts are added first (AddText, or Add with a text), cells name them by
// number, so that a shared string is held once however many cells show it. Cells may come in
// any order; Finish orders them by row, then column, and a cell given twice keeps the last text.
// Rows and columns count from 1.

#include <QString>
#include <deque>
#include <functional>

namespace Lumenkit {

class SheetCells {
public:
    // The characters all texts may hold together; AddText refuses beyond (QString's own limit
    // lies near 2^30).
    static constexpr qint64 kMaxTextCharacters = 512 * 1024 * 1024;
    static constexpr quint32 kNoText = 0xFFFFFFFF;

    // The number of the text, or kNoText when the buffer would pass kMaxTextCharacters.
    quint32 AddText(const QStringRef& text);
    quint32 AddText(const QString& text) { return AddText(QStringRef(&text)); }
    // text: a number AddText gave.
    void Add(int row, int column, quint32 text);
    // false when the text no longer fits.
    bool Add(int row, int column, const QString& text);
    qint64 Count() const { return qint64(m_cells.size()); }
    quint32 TextCount() const { return quint32(m_starts.size()); }

    // Orders the cells; call once all are added, before reading.
    void Finish();
    // Drops the cells whose text is empty (after Finish).
    void DropEmptyTexts();

    int LastRow() const { return m_cells.empty() ? 0 : int(m_cells.back().row); }
    int LastColumn() const;
    // The text of the cell; empty when there is none.
    QString Text(int row, int column) const;
    bool Has(int row, int column) const;
    // The first row after row that holds a cell; 0 when there is none.
    int NextRow(int row) const;
    void ForEach(const std::function<void(int row, int column, const QString& text)>& visit) const;

private:
    struct Cell {
        quint32 row;
        quint32 column;
        quint32 text;
    };

    const Cell* Find(int row, int column) const;
    QString TextOf(quint32 text) const;
    QStringRef TextRef(quint32 text) const;

    // Deques grow by blocks, without the copy of the whole that a vector makes; the text buffer
    // grows with realloc, which moves a large block without one.
    std::deque<Cell> m_cells;
    std::deque<quint32> m_starts;  // text n: m_texts from m_starts[n] to the next start
    QString m_texts;
    bool m_ordered = true;
};

}  // namespace Lumenkit
