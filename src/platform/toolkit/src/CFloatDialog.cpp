#include "Lumenkit/CFloatDialog.h"

#include <QEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumenkit {

CFloatDialog::CFloatDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Widget);  // a child of the page, not a window
    setObjectName(QStringLiteral("CFloatDialog"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        QStringLiteral("QDialog#CFloatDialog{background:#ffffff;border-left:1px solid #d5dbe3;}"
                       "QWidget#CFloatDialogTitleBar{background:#f6f8fa;border-bottom:1px solid #e3e7ec;}"
                       "QLabel#CFloatDialogTitle{font-size:14px;font-weight:bold;color:#2b2f36;}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("CFloatDialogTitleBar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground, true);
    m_titleBar->setFixedHeight(kTitleHeight);
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(20, 0, 10, 0);
    m_title = new QLabel(m_titleBar);
    m_title->setObjectName(QStringLiteral("CFloatDialogTitle"));
    titleLayout->addWidget(m_title, 1);
    m_close = new QPushButton(QStringLiteral("\u2715"), m_titleBar);
    m_close->setObjectName(QStringLiteral("CFloatDialogCloseButton"));
    m_close->setFixedSize(24, 24);
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setToolTip(tr("Close"));
    m_close->setFlat(true);
    titleLayout->addWidget(m_close);
    layout->addWidget(m_titleBar);
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("CFloatDialogCentral"));
    layout->addWidget(m_central, 1);
    connect(m_close, &QPushButton::clicked, this, &CFloatDialog::SignalBtnCloseClicked);
    m_animation = new QPropertyAnimation(this, "geometry", this);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QPropertyAnimation::finished, this, &CFloatDialog::OnAnimationEnd);
    if (parent) parent->installEventFilter(this);
    QDialog::setVisible(false);
}

CFloatDialog::~CFloatDialog() = default;

void CFloatDialog::SetTitle(const QString& title)
{
    m_title->setText(title);
    setWindowTitle(title);
}

QString CFloatDialog::GetTitle() const
{
    return m_title->text();
}

void CFloatDialog::SetFixWidth(int width)
{
    m_width = width;
    if (isVisible() && !IsAnimating()) setGeometry(ShownGeometry());
}

QWidget* CFloatDialog::GetCentralWidget() const
{
    return m_central;
}

void CFloatDialog::SetCentralWidgetStyle(const QString& styleSheet)
{
    m_central->setStyleSheet(styleSheet);
}

bool CFloatDialog::IsAnimating() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void CFloatDialog::SetAnimationDuration(int ms)
{
    m_duration = qMax(0, ms);
}

QRect CFloatDialog::ShownGeometry() const
{
    const QWidget* p = parentWidget();
    if (!p) return QRect(0, 0, m_width, height());
    const int width = qMin(m_width, p->width());
    return QRect(p->width() - width, 0, width, p->height());
}

void CFloatDialog::AnimaShow(bool show)
{
    if (!show && (!isVisible() || m_slidingOut)) return;  // a closed panel shows nothing
    m_animation->stop();
    m_slidingOut = !show;
    const QRect shown = ShownGeometry();
    const QRect hidden = shown.translated(shown.width(), 0);
    if (show) {
        if (!isVisible()) setGeometry(hidden);
        QDialog::setVisible(true);
        raise();
    }
    if (m_duration == 0) {
        setGeometry(show ? shown : hidden);
        OnAnimationEnd();
        return;
    }
    m_animation->setDuration(m_duration);
    m_animation->setStartValue(geometry());
    m_animation->setEndValue(show ? shown : hidden);
    m_animation->start();
}

void CFloatDialog::OnAnimationEnd()
{
    if (m_slidingOut) {
        m_slidingOut = false;
        QDialog::setVisible(false);
    }
    emit SignalAnimationFinished();
}

int CFloatDialog::exec()
{
    if (m_loop) return -1;  // already running
    if (!isVisible()) AnimaShow(true);
    setResult(0);
    QEventLoop loop;
    m_loop = &loop;
    QPointer<CFloatDialog> guard(this);
    loop.exec(QEventLoop::DialogExec);
    if (!guard) return QDialog::Rejected;
    m_loop = nullptr;
    return result();
}

void CFloatDialog::done(int r)
{
    setResult(r);
    if (r == QDialog::Accepted)
        emit accepted();
    else if (r == QDialog::Rejected)
        emit rejected();
    emit finished(r);
    if (isVisible() && !m_slidingOut && !IsAnimating()) QDialog::setVisible(false);
    if (m_loop) m_loop->quit();
}

bool CFloatDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible() && !IsAnimating())
        setGeometry(ShownGeometry());
    return QDialog::eventFilter(watched, event);
}

void CFloatDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {  // Escape asks like the close button; the owner decides
        emit SignalBtnCloseClicked();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace Lumenkit
