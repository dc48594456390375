/*
 * Measures the entries each time the drop-down is about to open and widens the view if one does
 * not fit. It also passes mouse leave and press on as signals, after the base class has handled
 * the event.
 */
#include "QSkinCombox.h"

#include <QAbstractItemView>
#include <QScrollBar>

#include "QCmbSizeDelegate.h"

namespace Horalux {

namespace {
constexpr int kFontPixelSize = 12;
constexpr int kTextPadding = 10;
constexpr int kScrollBarAllowance = 10;
}  // namespace

QSkinCombox::QSkinCombox(QWidget* parent) : RUZAR::KWComboBox(parent)
{
    QFont font = this->font();
    font.setPixelSize(kFontPixelSize);
    setFont(font);
    setItemDelegate(new QCmbSizeDelegate(this));
}

QSkinCombox::~QSkinCombox() = default;

void QSkinCombox::showPopup()
{
    const Qt::ScrollBarPolicy policy = view()->verticalScrollBarPolicy();
    // A scroll bar takes room only when its policy allows one and there are more entries than fit
    // at once.
    const bool scrollBar =
        (policy == Qt::ScrollBarAsNeeded || policy == Qt::ScrollBarAlwaysOn) && count() > maxVisibleItems();
    const QFontMetrics metrics = view()->fontMetrics();
    // Starting from the box's own width means only longer entries count. In a box 100 wide, a text
    // of 120 needs 130, or 140 with a scroll bar.
    int width = this->width();
    bool wider = false;
    for (int row = 0; row < count(); ++row) {
        const QString text = itemText(row);
        if (text.isEmpty()) continue;
        const int needed = metrics.horizontalAdvance(text) + kTextPadding;
        if (needed > width) {
            width = needed;
            wider = true;
        }
    }
    if (wider) view()->setFixedWidth(width + (scrollBar ? kScrollBarAllowance : 0));
    RUZAR::KWComboBox::showPopup();
}

void QSkinCombox::leaveEvent(QEvent* event)
{
    RUZAR::KWComboBox::leaveEvent(event);
    emit sgnMouseLeave();
}

void QSkinCombox::mousePressEvent(QMouseEvent* event)
{
    RUZAR::KWComboBox::mousePressEvent(event);
    emit sgnMousePress();
}

}  // namespace Horalux
