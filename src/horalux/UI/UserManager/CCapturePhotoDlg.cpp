#include "CCapturePhotoDlg.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "Pellix/DeviceDrivers.h"

namespace Lumenkit {

namespace {
constexpr int kButtons = RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Cancel;
constexpr int kViewWidth = 480;
constexpr int kViewHeight = 360;
constexpr int kPortraitWidth = 3;
constexpr int kPortraitHeight = 4;
}  // namespace

CCapturePhotoDlg::CCapturePhotoDlg(QWidget* parent) : RUZAR::KWCustomDialog(parent, kButtons)
{
    setObjectName(QStringLiteral("CCapturePhotoDlg"));
    SetTitle(tr("Take Photo"));
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(12, 10, 12, 10);
    m_view = new QLabel(GetCentralWidget());
    m_view->setObjectName(QStringLiteral("lblCameraView"));
    m_view->setFixedSize(kViewWidth, kViewHeight);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setStyleSheet(QStringLiteral("QLabel { background-color: #30343a; color: white; }"));
    layout->addWidget(m_view);
    SetButtonText(Ok, tr("Take"));
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CCapturePhotoDlg::OnTimerFrame);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &CCapturePhotoDlg::OnClickOk);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &QDialog::reject);
    adjustSize();
}

CCapturePhotoDlg::~CCapturePhotoDlg()
{
    UnInit();
}

QRect CCapturePhotoDlg::CutArea(const QSize& picture)
{
    int height = picture.height();
    int width = height * kPortraitWidth / kPortraitHeight;
    if (width > picture.width()) {
        width = picture.width();
        height = width * kPortraitHeight / kPortraitWidth;
    }
    return QRect((picture.width() - width) / 2, (picture.height() - height) / 2, width, height);
}

bool CCapturePhotoDlg::Init()
{
    m_cut = QImage();
    m_frame = QImage();
    auto camera = Pellix::DeviceDrivers::Camera();
    m_open = camera && camera->Open();
    SetButtonEnabled(Ok, m_open);
    if (!m_open) {
        m_view->setPixmap(QPixmap());
        m_view->setText(tr("No camera is connected."));
        return false;
    }
    OnTimerFrame();
    m_timer->start(kFrameMs);
    return true;
}

void CCapturePhotoDlg::UnInit()
{
    m_timer->stop();
    if (m_open)
        if (auto camera = Pellix::DeviceDrivers::Camera()) camera->Close();
    m_open = false;
}

void CCapturePhotoDlg::OnTimerFrame()
{
    auto camera = Pellix::DeviceDrivers::Camera();
    if (!camera) return;
    m_frame = camera->Frame();
    if (m_frame.isNull()) return;
    QImage shown = m_frame.scaled(m_view->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&shown);
    painter.setPen(QPen(QColor(0x3C, 0xB3, 0x71), 2));
    painter.drawRect(CutArea(shown.size()).adjusted(1, 1, -1, -1));
    m_view->setPixmap(QPixmap::fromImage(shown));
}

void CCapturePhotoDlg::OnClickOk()
{
    if (m_frame.isNull()) return;
    m_cut = m_frame.copy(CutArea(m_frame.size()));
    accept();
}

}  // namespace Lumenkit
