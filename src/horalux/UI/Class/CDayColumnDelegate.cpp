/*
 * Paints one day cell in layers: the plain base cell first, then the period's background, then
 * either its name or a selection mark. The decision rests on three things: DayCellRole, whether
 * PeriodNameRole has text, and the selected state of the view. Names too long for the cell are
 * shortened, and helpEvent shows the full one as a tooltip.
 */
#include "CDayColumnDelegate.h"

#include <qdrawutil.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWSkin.h"
#include "UI/Common/AttendanceItemRole.h"

namespace Horalux {

namespace {
constexpr int kBarHeight = 2;
constexpr double kFillOpacity = 0.1;
// The name is elided to this width before it is drawn, so its whole text, not each wrapped line,
// has to fit in 50 pixels.
constexpr int kNameWidth = 50;
constexpr int kNameHeight = 40;
constexpr int kNameFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kPixmapMargin = 2;
const QColor kLightText(74, 74, 74);
const QColor kDarkText(222, 229, 232);

// The pixmaps are loaded on the first call and kept, so a later change of the skin folder does not
// reach them. As local statics they are also not created before the application object, which
// QPixmap needs.
const QPixmap& SelectPixmap(bool selected)
{
    static const QString folder =
        Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"), QString());
    static const QPixmap on(folder + QStringLiteral("select-p.png"));
    static const QPixmap off(folder + QStringLiteral("select-h.png"));
    return selected ? on : off;
}
}  // namespace

CDayColumnDelegate::CDayColumnDelegate(QObject* parent) : RUZAR::KWTableViewItemDelegate(parent) {}

void CDayColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    // The base painting without the period colour and the selection highlight: both are drawn here.
    QStyleOptionViewItem base(option);
    base.state &= ~QStyle::State_Selected;
    QModelIndex none;
    RUZAR::KWTableViewItemDelegate::paint(painter, base, none);
    // Cells without a true DayCellRole stop here and keep the plain base painting.
    if (!index.isValid() || !index.data(DayCellRole).toBool()) return;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    painter->save();
    const bool hasPeriod = !index.data(PeriodNameRole).toString().isEmpty();
    // The mark and the name are both centred in the cell, so a selected cell shows the mark in
    // place of the name and keeps the period's background. A cell with neither period nor
    // selection gets the "select-h.png" mark.
    if (option.state & QStyle::State_Selected) {
        if (hasPeriod) DrawPeriodBackground(painter, opt, index);
        DrawSelectPixmap(painter, option);
    } else if (hasPeriod) {
        DrawPeriodBackground(painter, opt, index);
        DrawPeriodName(painter, opt, index);
    } else {
        DrawSelectPixmap(painter, option);
    }
    painter->restore();
}

void CDayColumnDelegate::DrawPeriodBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    QColor c = index.data(Qt::BackgroundRole).value<QColor>();
    const QRect r = option.rect;
    painter->setPen(c);
    painter->setBrush(c);
    painter->drawRect(r.left(), r.top(), r.width(), kBarHeight);
    // The same colour at a tenth of its opacity fills the rest: in a cell 75 pixels high the bar
    // takes 2 and this part starts below it with 73. The pen is changed too, because drawRect also
    // draws an outline.
    c.setAlphaF(kFillOpacity);
    painter->setPen(c);
    painter->setBrush(c);
    painter->drawRect(r.left(), r.top() + kBarHeight, r.width(), r.height() - kBarHeight);
}

void CDayColumnDelegate::DrawPeriodName(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const QString name = option.fontMetrics.elidedText(index.data(PeriodNameRole).toString(), Qt::ElideRight,
                                                       kNameWidth, Qt::TextShowMnemonic | Qt::TextWordWrap);
    // Asked on each painting, so a skin switch shows at the next repaint.
    const bool white = RUZAR::GetSkinVersion().contains(QStringLiteral("White"), Qt::CaseInsensitive);
    painter->setPen(white ? kLightText : kDarkText);
    QRect box(0, 0, kNameWidth, kNameHeight);
    box.moveCenter(option.rect.center());
    painter->drawText(box, kNameFlags, name);
}

void CDayColumnDelegate::DrawSelectPixmap(QPainter* painter, const QStyleOptionViewItem& option) const
{
    const QPixmap& pixmap = SelectPixmap(option.state & QStyle::State_Selected);
    // A pixmap that could not be loaded is null; the cell then has no mark.
    if (pixmap.isNull()) return;
    // The target has the pixmap's own size, so the mark is centred and not stretched to the cell.
    QRect target(QPoint(0, 0), pixmap.size());
    target.moveCenter(option.rect.center());
    const QMargins margins(kPixmapMargin, kPixmapMargin, kPixmapMargin, kPixmapMargin);
    qDrawBorderPixmap(painter, target, margins, pixmap);
}

bool CDayColumnDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || !index.isValid()) return false;
    if (event->type() == QEvent::ToolTip) {
        const QRect rect = view->visualRect(index);
        // An empty name makes showText hide the tooltip, so days without a period show none. True
        // is returned either way, which keeps the base from adding a tooltip of its own.
        if (rect.contains(event->pos()))
            QToolTip::showText(event->globalPos(), index.data(PeriodNameRole).toString(), view, rect);
        else
            QToolTip::hideText();
        return true;
    }
    return RUZAR::KWTableViewItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace Horalux
