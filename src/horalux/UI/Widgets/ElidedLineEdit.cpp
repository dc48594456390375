#include "ElidedLineEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <utility>

namespace Horalux {

namespace {
// QLineEdit keeps these margins (pixels) between its contents rectangle and the text line.
constexpr int kHorizontalMargin = 2;
}  // namespace

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : RUZAR::KWLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &ElidedLineEdit::UpdateToolTip);
}

ElidedLineEdit::~ElidedLineEdit() = default;

ElidedLineEdit* ElidedLineEdit::InstallIn(QComboBox* combo)
{
    auto* edit = new ElidedLineEdit();
    combo->setLineEdit(edit);
    // Polished again as the combo's own field, which the style sheet leaves without the frame and
    // padding of a free-standing line edit (the first polish saw a widget of its own).
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
    // A combo polished before it had its field would leave the field in the default font, larger
    // than the combo's, and cut a prompt that fits the combo: the field takes the combo's font.
    combo->ensurePolished();
    edit->setFont(combo->font());
    return edit;
}

QRect ElidedLineEdit::TextRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect rect = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    rect = rect.marginsRemoved(textMargins());
    return rect.adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

bool ElidedLineEdit::IsElided() const
{
    return echoMode() == QLineEdit::Normal && fontMetrics().horizontalAdvance(text()) > TextRect().width();
}

QString ElidedLineEdit::ShownText() const
{
    if (!IsElided()) return text();
    if (m_elider) return m_elider(text(), fontMetrics(), TextRect().width());
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

void ElidedLineEdit::SetElider(Elider elider)
{
    m_elider = std::move(elider);
    update();
}

void ElidedLineEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus() || !IsElided()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect rect = TextRect();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::Text));
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    painter.drawText(rect, int(horizontal | Qt::AlignVCenter), ShownText());
}

void ElidedLineEdit::resizeEvent(QResizeEvent* event)
{
    RUZAR::KWLineEdit::resizeEvent(event);
    UpdateToolTip();
}

void ElidedLineEdit::changeEvent(QEvent* event)
{
    RUZAR::KWLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) UpdateToolTip();
}

void ElidedLineEdit::UpdateToolTip()
{
    if (IsElided()) {
        setToolTip(text());
        m_tipIsText = true;
    } else if (m_tipIsText) {
        setToolTip(QString());
        m_tipIsText = false;
    }
}

}  // namespace Horalux
