#pragma once
// Paints a month-calendar cell from its roles (CalendarCellRole): day number, the day's period
// bars or up to two temporary periods side by side, and the holiday, leave and temporary strips;
// explains bars and strips in tooltips.

#include <QStyledItemDelegate>

namespace Horalux {

class CCalendarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 26;
    static constexpr int kStripHeight = 18;
    static constexpr int kStripIndent = 30;

    explicit CCalendarDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // A 2-pixel side bar and a translucent fill for one or two time lines of a cell, in the cell's
    // background colour (Qt::BackgroundRole).
    void DrawTimeLines(QPainter* painter, const QRect& cell, const QModelIndex& index, int lines) const;
    // The period text of a cell from its time, second time, segment count and name roles and the
    // period id under PeriodIdRole ("0": the rest period).
    void DrawPeriodText(QPainter* painter, const QRect& cell, const QModelIndex& index) const;

public slots:
    // Tooltips of the bars and strips under the resting mouse (QEvent::ToolTip); other help events go
    // to the base class.
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& optionItem,
                   const QModelIndex& miItem) override;

private:
    struct Palette {
        QColor background, dayNumber, barText;
        qreal barAlpha;
    };
    static bool IsLightSkin();
    static Palette PaletteFor(bool inMonth);
    static QRect Strip(const QRect& cell, int number);
    void DrawStrip(QPainter* painter, const QRect& strip, const QColor& background, const QColor& end,
                   const QString& text) const;
    void DrawBar(QPainter* painter, const QRect& bar, const QColor& color, const QString& text) const;
    void DrawDayPeriod(QPainter* painter, const QRect& cell, const QModelIndex& index) const;
    void DrawTemporaryPeriods(QPainter* painter, const QRect& cell, const QModelIndex& index) const;
    QString DayPeriodText(const QModelIndex& index) const;

    struct CellTip {
        QString text;  // empty: no tooltip
        QRect area;    // where the tooltip stays while the mouse moves
    };
    struct StripTexts {
        QString holiday, leaveSpan;
        bool leave = false, offerHoliday = false;
    };
    static StripTexts StripTextsOf(const QModelIndex& index);
    CellTip TemporaryCellTip(const QRect& r, const QPoint& p, const QModelIndex& index) const;
    CellTip DayCellTip(const QRect& r, const QPoint& p, const QModelIndex& index) const;
    QString TemporaryText(const QModelIndex& index, int first) const;
};

}  // namespace Horalux
