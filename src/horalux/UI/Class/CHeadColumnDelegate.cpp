/*
 * Paints the label cells above the day cells: base painting, then a fill in the cell's
 * BackgroundRole colour, then the centred bold text. Cells whose DayCellRole is not true get the
 * base painting alone.
 */
#include "CHeadColumnDelegate.h"

#include <QPainter>

#include "RUZAR/KWSkin.h"
#include "UI/Common/AttendanceItemRole.h"

namespace Horalux {

namespace {
// QFont weights are used here on the scale from 0 to 99, where 75 is bold.
constexpr int kBold = 75;
constexpr int kTextWidth = 70;
constexpr int kTextHeight = 20;
constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;
const QColor kLightText(74, 74, 74);
const QColor kDarkText(171, 178, 189);
}  // namespace

CHeadColumnDelegate::CHeadColumnDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CHeadColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem base(option);
    base.text.clear();
    QStyledItemDelegate::paint(painter, base, index);
    if (!index.isValid() || !index.data(DayCellRole).toBool()) return;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // The view uses one painter for many cells, so the font and pen set in DrawHeadText must not
    // outlive this one.
    painter->save();
    // The fill has to come before the label, which it would otherwise cover.
    painter->fillRect(opt.rect, index.data(Qt::BackgroundRole).value<QColor>());
    DrawHeadText(painter, opt, index);
    painter->restore();
}

void CHeadColumnDelegate::DrawHeadText(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return;
    QFont font = option.font;
    font.setWeight(kBold);
    painter->setFont(font);
    const bool white = RUZAR::GetSkinVersion().contains(QStringLiteral("White"), Qt::CaseInsensitive);
    painter->setPen(white ? kLightText : kDarkText);
    QRect box(0, 0, kTextWidth, kTextHeight);
    box.moveCenter(option.rect.center());
    painter->drawText(box, kTextFlags, text);
}

}  // namespace Horalux
