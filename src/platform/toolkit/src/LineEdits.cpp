// KWLineEdit (error hint), KWSearchEdit, Lumenkit::KWLineEditEx.
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "Lumenkit/KWLineEditEx.h"
#include "RUZAR/KWLineEdit.h"
#include "RUZAR/KWSearchEdit.h"

namespace RUZAR {

KWLineEdit::KWLineEdit(QWidget* parent) : QLineEdit(parent) {}

KWLineEdit::KWLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

KWLineEdit::~KWLineEdit() = default;

// Marks the field as faulty and shows the reason either as a tooltip or as a label beside or below
// the field. Hiding resets both forms, whichever was used.
void KWLineEdit::showErrorHint(bool show, const QString& text, int position)
{
    setProperty("error", show);
    // A changed dynamic property does not restyle a widget by itself; unpolish and polish make the
    // style sheet's rules for "error" apply.
    style()->unpolish(this);
    style()->polish(this);
    if (!show) {
        if (m_hint) m_hint->hide();
        setToolTip(QString());
        return;
    }
    // The label needs a parent to live in, so a field without one falls back to the tooltip
    // whatever position was asked for.
    if (position == HintTooltip || !parentWidget()) {
        setToolTip(text);
        QToolTip::showText(mapToGlobal(QPoint(0, height())), text, this);
        return;
    }
    if (!m_hint) {
        // Made a sibling of the field, since a child would be clipped to the field's own
        // rectangle. It is created once and then reused.
        m_hint = new QLabel(parentWidget());
        m_hint->setObjectName(QStringLiteral("KWLineEditErrorHint"));
        m_hint->setStyleSheet(QStringLiteral("color:#e5484d;font-size:12px;background:transparent;"));
    }
    m_hint->setText(text);
    m_hint->adjustSize();
    // pos() and the label's move() share the parent's coordinates. For a field at (10, 20) sized
    // 200 x 28 and a label 16 high, HintRight gives (216, 26) and the other case (10, 50). The
    // label is placed just at this call and does not follow later layout changes.
    const QPoint origin = pos();
    if (position == HintRight)
        m_hint->move(origin.x() + width() + 6, origin.y() + (height() - m_hint->height()) / 2);
    else
        m_hint->move(origin.x(), origin.y() + height() + 2);
    m_hint->raise();
    m_hint->show();
}

bool KWLineEdit::IsErrorHintShown() const
{
    return property("error").toBool();
}

QString KWLineEdit::GetErrorHint() const
{
    if (!IsErrorHintShown()) return QString();
    // isVisibleTo() ignores whether the parent itself is on screen, so the label's text is found
    // even before the window is shown.
    return m_hint && m_hint->isVisibleTo(parentWidget()) ? m_hint->text() : toolTip();
}

namespace {
QIcon SearchIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x7a, 0x83, 0x90), 3));
    painter.drawEllipse(QRectF(5, 5, 16, 16));
    painter.drawLine(QPointF(19, 19), QPointF(27, 27));
    return QIcon(pixmap);
}
}  // namespace

KWSearchEdit::KWSearchEdit(QWidget* parent) : QLineEdit(parent)
{
    m_searchAction = addAction(SearchIcon(), QLineEdit::TrailingPosition);
    m_searchAction->setObjectName(QStringLiteral("KWSearchEditButton"));
    m_searchAction->setToolTip(tr("Search"));
    // Clicking the icon and pressing Enter take the same path through OnSearch().
    connect(m_searchAction, &QAction::triggered, this, &KWSearchEdit::OnSearch);
    connect(this, &QLineEdit::returnPressed, this, &KWSearchEdit::OnSearch);
}

KWSearchEdit::~KWSearchEdit() = default;

void KWSearchEdit::ClearTextContent()
{
    clear();
}

QString KWSearchEdit::GetSearchText() const
{
    return text().trimmed();
}

void KWSearchEdit::OnSearch()
{
    // The trimmed text is sent even when empty, so receivers must handle an empty search.
    QString search = GetSearchText();
    emit SignalSearchBtnClicked(search);
}

}  // namespace RUZAR

namespace Lumenkit {

KWLineEditEx::KWLineEditEx(QWidget* parent) : RUZAR::KWLineEdit(parent)
{
    setClearButtonEnabled(false);
}

KWLineEditEx::~KWLineEditEx() = default;

void KWLineEditEx::SetTipText(const QString& tip)
{
    // The tip is the placeholder, so it shows just while the field is empty and never becomes part
    // of text().
    setPlaceholderText(tip);
}

QString KWLineEditEx::GetTipText() const
{
    return placeholderText();
}

}  // namespace Lumenkit
