#include "RUZAR/KWDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace RUZAR {

KWDialog::KWDialog(QWidget* parent, int dialogFlags) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Dialog);
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("KWDialogTitleBar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QHBoxLayout(m_titleBar);
    layout->setContentsMargins(14, 0, 6, 0);
    layout->setSpacing(4);
    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setObjectName(QStringLiteral("KWDialogTitle"));
    layout->addWidget(m_titleLabel, 1);
    m_closeButton = new QPushButton(m_titleBar);
    m_closeButton->setObjectName(QStringLiteral("KWDialogCloseButton"));
    m_closeButton->setFixedSize(24, 24);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setText(QStringLiteral("\u2715"));
    layout->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &KWDialog::OnCloseBtmClicked);
    m_titleBar->installEventFilter(this);
    m_titleLabel->installEventFilter(this);
    m_closeButton->setVisible((dialogFlags & DialogCloseButton) != 0);
    SetTitleBarVisible((dialogFlags & DialogNoTitleBar) == 0);
    setAttribute(Qt::WA_StyledBackground, true);
}

KWDialog::~KWDialog() = default;

void KWDialog::SetTitle(const QString& title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

QString KWDialog::GetTitle() const
{
    return m_titleLabel->text();
}

void KWDialog::SetTitleBarVisible(bool visible)
{
    m_titleBar->setVisible(visible);
    setContentsMargins(0, visible ? kTitleBarHeight : 0, 0, 0);
    LayoutTitleBar();
}

void KWDialog::SetCloseButtonVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

QWidget* KWDialog::GetTitleBar() const
{
    return m_titleBar;
}

void KWDialog::OnCloseBtmClicked()
{
    reject();
}

void KWDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutTitleBar();
}

void KWDialog::LayoutTitleBar()
{
    m_titleBar->setGeometry(0, 0, width(), kTitleBarHeight);
    m_titleBar->raise();
}

bool KWDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool onTitle = (watched == m_titleBar || watched == m_titleLabel) && isWindow();
    const QEvent::Type type = event->type();
    if (onTitle && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            m_dragging = true;
            m_dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        } else if (type == QEvent::MouseMove && m_dragging && (mouse->buttons() & Qt::LeftButton)) {
            move(mouse->globalPos() - m_dragOffset);
        }
    } else if (onTitle && type == QEvent::MouseButtonRelease) {
        m_dragging = false;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace RUZAR
