#include "Lumenkit/CNavigationBarCtrl.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace Lumenkit {

namespace {
constexpr int kIconSize = 28;
constexpr int kExpandedIconLeft = 16;
constexpr int kTextGap = 12;
constexpr int kTextRight = 20;
constexpr int kTopMargin = 8;
const QColor kBackground(0xf4, 0xf6, 0xf9);
const QColor kHover(0xe6, 0xee, 0xf8);
const QColor kCurrent(0xdc, 0xe8, 0xfa);
const QColor kAccent(0x2f, 0x7d, 0xe1);
const QColor kText(0x33, 0x3a, 0x44);
const QColor kBorder(0xdd, 0xe2, 0xe8);
}  // namespace

// The rows of the bar, drawn collapsed (icons) in the bar and expanded (icon + text) in the overlay.
class CNavigationList : public QWidget {
public:
    CNavigationList(CNavigationBarCtrl* bar, bool expanded, QWidget* parent)
        : QWidget(parent), m_bar(bar), m_expanded(expanded)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover, true);
        setObjectName(expanded ? QStringLiteral("CNavigationOverlay") : QStringLiteral("CNavigationList"));
    }

    int RowAt(const QPoint& pos) const
    {
        if (pos.y() < kTopMargin) return -1;
        const int row = (pos.y() - kTopMargin) / CNavigationBarCtrl::kRowHeight;
        return row < m_bar->m_items.size() ? row : -1;
    }

    QRect RowRect(int row) const
    {
        return QRect(0, kTopMargin + row * CNavigationBarCtrl::kRowHeight, width(),
                     CNavigationBarCtrl::kRowHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), kBackground);
        painter.setPen(kBorder);
        painter.drawLine(width() - 1, 0, width() - 1, height());
        const auto& items = m_bar->m_items;
        for (int row = 0; row < items.size(); ++row) {
            const QRect r = RowRect(row);
            const bool current = row == m_bar->m_current;
            const bool hover = row == m_hover;
            if (current)
                painter.fillRect(r.adjusted(0, 0, -1, 0), kCurrent);
            else if (hover)
                painter.fillRect(r.adjusted(0, 0, -1, 0), kHover);
            if (current) painter.fillRect(QRect(r.left(), r.top() + 8, 3, r.height() - 16), kAccent);
            const QIcon::Mode mode = current ? QIcon::Selected : (hover ? QIcon::Active : QIcon::Normal);
            const int iconLeft =
                m_expanded ? kExpandedIconLeft : (CNavigationBarCtrl::kBarWidth - kIconSize) / 2;
            const QRect iconRect(iconLeft, r.top() + (r.height() - kIconSize) / 2, kIconSize, kIconSize);
            items.at(row).icon.paint(&painter, iconRect, Qt::AlignCenter, mode, QIcon::Off);
            if (m_expanded) {
                QFont f = font();
                f.setBold(current);
                painter.setFont(f);
                painter.setPen(current ? kAccent : kText);
                const QRect textRect(iconRect.right() + kTextGap, r.top(),
                                     width() - iconRect.right() - kTextGap, r.height());
                painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, items.at(row).text);
            }
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int row = RowAt(event->pos());
        if (row != m_hover) {
            m_hover = row;
            update();
        }
        setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        const int row = RowAt(event->pos());
        if (row >= 0) m_bar->OnRowClicked(row);
    }

    void leaveEvent(QEvent*) override
    {
        m_hover = -1;
        update();
        if (m_expanded) hide();
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && !m_expanded) {
            auto* help = static_cast<QHelpEvent*>(event);
            const int row = RowAt(help->pos());
            if (row >= 0)
                QToolTip::showText(help->globalPos(), m_bar->m_items.at(row).text, this, RowRect(row));
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }

private:
    CNavigationBarCtrl* m_bar;
    bool m_expanded;
    int m_hover = -1;
};

CNavigationBarCtrl::CNavigationBarCtrl(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CNavigationBarCtrl"));
    m_list = new CNavigationList(this, false, this);
    setMinimumWidth(kBarWidth);
}

CNavigationBarCtrl::~CNavigationBarCtrl()
{
    if (m_overlay && m_overlay->parent() != this) delete m_overlay;
}

void CNavigationBarCtrl::AddItem(int index, const QIcon& icon, const QString& text)
{
    if (index < 0 || index > m_items.size()) index = m_items.size();
    m_items.insert(index, {icon, text});
    if (m_current >= index) ++m_current;
    m_list->update();
    if (m_overlay) {
        m_overlay->resize(OverlayWidth(), m_overlay->height());
        m_overlay->update();
    }
    updateGeometry();
}

int CNavigationBarCtrl::Count() const
{
    return m_items.size();
}

QString CNavigationBarCtrl::ItemText(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).text : QString();
}

void CNavigationBarCtrl::SetCurrentIndex(int index)
{
    m_current = index >= 0 && index < m_items.size() ? index : -1;
    m_list->update();
    if (m_overlay) m_overlay->update();
}

int CNavigationBarCtrl::GetCurrentIndex() const
{
    return m_current;
}

void CNavigationBarCtrl::SetShadeWidgetParent(QWidget* parent)
{
    m_shadeParent = parent;
    if (m_overlay) {
        delete m_overlay;
        m_overlay = nullptr;
    }
}

void CNavigationBarCtrl::SetAutoType(bool autoExpand)
{
    m_autoType = autoExpand;
}

int CNavigationBarCtrl::OverlayWidth() const
{
    int text = 0;
    const QFontMetrics plain(font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    for (const Item& item : m_items)
        text = qMax(text, qMax(plain.horizontalAdvance(item.text), bold.horizontalAdvance(item.text)));
    return qMax(int(kBarWidth), kExpandedIconLeft + kIconSize + kTextGap + text + kTextRight);
}

void CNavigationBarCtrl::SizeChange()
{
    m_list->setGeometry(rect());
    if (!m_overlay || !m_overlay->isVisible()) return;
    QWidget* host = m_overlay->parentWidget();
    const QPoint origin = host && host->isAncestorOf(this) ? mapTo(host, QPoint(0, 0)) : QPoint(0, 0);
    m_overlay->setGeometry(QRect(origin, QSize(OverlayWidth(), height())));
}

QWidget* CNavigationBarCtrl::GetOverlay() const
{
    return m_overlay;
}

void CNavigationBarCtrl::ShowOverlay(bool show)
{
    if (!show) {
        if (m_overlay) m_overlay->hide();
        return;
    }
    QWidget* host = m_shadeParent ? m_shadeParent : parentWidget();
    if (!host) return;
    if (!m_overlay) {
        m_overlay = new CNavigationList(this, true, host);
        auto* shadow = new QGraphicsDropShadowEffect(m_overlay);
        shadow->setBlurRadius(18);
        shadow->setOffset(2, 0);
        shadow->setColor(QColor(0, 0, 0, 50));
        m_overlay->setGraphicsEffect(shadow);
    }
    m_overlay->setFont(font());
    const QPoint origin = host->isAncestorOf(this) ? mapTo(host, QPoint(0, 0)) : QPoint(0, 0);
    m_overlay->setGeometry(QRect(origin, QSize(OverlayWidth(), height())));
    m_overlay->show();
    m_overlay->raise();
}

QSize CNavigationBarCtrl::sizeHint() const
{
    return QSize(kBarWidth, kTopMargin + qMax(1, int(m_items.size())) * kRowHeight);
}

void CNavigationBarCtrl::enterEvent(QEvent* event)
{
    if (m_autoType) ShowOverlay(true);
    QWidget::enterEvent(event);
}

void CNavigationBarCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SizeChange();
}

void CNavigationBarCtrl::OnRowClicked(int index)
{
    if (m_overlay) m_overlay->hide();
    emit SignalClickedItem(index);
}

}  // namespace Lumenkit
