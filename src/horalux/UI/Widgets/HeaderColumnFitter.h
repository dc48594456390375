#pragma once
// Column widths that keep every caption whole within the width a table has: each column gets its
// given width, or its caption's width when that is more; when the sum then exceeds the room, the
// columns wider than their captions give back the excess, the largest surplus first.

#include <QObject>
#include <QVector>

class QTreeView;

namespace Horalux {

class HeaderColumnFitter : public QObject {
    Q_OBJECT
public:
    // Values of room for Apply: the width of the view's viewport, or no limit.
    static constexpr int kViewportWidth = 0;
    static constexpr int kUnlimited = -1;

    // given[i] and captions[i] are the given and the caption width of the i-th column, in pixels;
    // room <= 0 means no limit. The result never puts a column below its caption.
    static QVector<int> Fit(const QVector<int>& given, const QVector<int>& captions, int room);

    // The width the header needs for the caption of a column: text and margins, a check box when
    // the caption has a check state, and with withIndicator the room of a sort indicator when the
    // header shows one.
    static int CaptionWidth(const QTreeView* view, int column, bool withIndicator);

    // Sets the widths of the columns 0 .. given.size() - 1 of the view; hidden columns keep theirs
    // and take no room. The column that shows the sort indicator keeps room for it.
    static void Apply(QTreeView* view, const QVector<int>& given, int room = kViewportWidth);

    // Narrower caption padding than the skin's, for tables whose captions do not fit its width.
    static void UseCompactCaptions(QTreeView* view);

    // Applies the widths now and again whenever the width of the view's viewport changes (the
    // window is resized, a vertical scroll bar comes or goes) or the sort indicator moves to
    // another column. Owned by the view.
    static HeaderColumnFitter* Keep(QTreeView* view, const QVector<int>& given);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HeaderColumnFitter(QTreeView* view, const QVector<int>& given);
    void Refit();
    QTreeView* m_view;
    QVector<int> m_given;
    int m_fittedWidth = -1;
    int m_fittedSortColumn = -1;
};

}  // namespace Horalux
