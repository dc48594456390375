#pragma once
// Sizes the columns of a table whose rows come and go (the monitor's event list): every column is at
// least its given width and wide enough for its caption and for its widest expected value; the
// width the viewport has beyond that goes to the columns whose values can be long, in equal parts.
// Follows the viewport's size, so the columns refit when the window or the scroll bar changes.

#include <QObject>
#include <QString>
#include <QVector>

class QTreeView;

namespace Horalux {

class EventColumnFitter : public QObject {
public:
    struct Column {
        int width = 0;         // pixels, the least width
        QString widestValue;   // a value as wide as the column's widest; empty when not known
        bool growing = false;  // takes a share of the spare width
    };

    // The fitter belongs to table (its parent) and fits the columns at once.
    EventColumnFitter(QTreeView* table, const QVector<Column>& columns);

    void Fit();
    // Width that column needs: its given width, its caption and its widest value, in pixels.
    int NeededWidth(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeView* m_table;
    QVector<Column> m_columns;
};

}  // namespace Horalux
