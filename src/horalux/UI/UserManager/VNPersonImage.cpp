#include "VNPersonImage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lumenkit {

namespace {
constexpr int kButtonHeight = 22;
const char kPictureStyle[] = "QLabel#lblPicture { border: 1px solid #c9ced4; background-color: #f2f4f6; }";
}  // namespace

VNPersonImage::VNPersonImage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setObjectName(QStringLiteral("lblPicture"));
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setStyleSheet(QLatin1String(kPictureStyle));
    m_pictureLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The shown picture is as large as the label: it must not keep the label from shrinking.
    m_pictureLabel->setMinimumSize(1, 1);
    m_pictureLabel->installEventFilter(this);
    layout->addWidget(m_pictureLabel, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(2);
    layout->addLayout(buttons);
    m_upload = AddButton("btnUploadPic", tr("File"));
    m_camera = AddButton("btnCapturePic", tr("Camera"));
    m_idCard = AddButton("btnIDCardPic", tr("ID card"));
    m_visitor = AddButton("btnVisitorCapture", tr("Capture"));
    for (QPushButton* button : {m_upload, m_camera, m_idCard, m_visitor}) buttons->addWidget(button);
    connect(m_upload, &QPushButton::clicked, this, &VNPersonImage::SignalClickUploadPicBtn);
    connect(m_camera, &QPushButton::clicked, this, &VNPersonImage::SignalCameraBtnClick);
    connect(m_idCard, &QPushButton::clicked, this, &VNPersonImage::SignalIDCardBtnClick);
    connect(m_visitor, &QPushButton::clicked, this, &VNPersonImage::SignalVisitorCaptureBtnClick);
}

VNPersonImage::~VNPersonImage() = default;

QPushButton* VNPersonImage::AddButton(const char* name, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setFixedHeight(kButtonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Up to three buttons share the 151 px under the picture, 22 px high: the skin's 12 px on either
    // side of the text would cut "Camera" and "ID card" when the ID-card button shows, and its
    // least height would push the buttons' lower edge out of the widget.
    button->setStyleSheet(QStringLiteral("QPushButton { min-height: 0px; padding: 0px 3px; }"));
    return button;
}

QSize VNPersonImage::PictureSize() const
{
    return m_pictureLabel->contentsRect().size();
}

void VNPersonImage::SetPersonImage(const QPixmap& picture)
{
    m_picture = picture;
    ShowScaledPicture();
}

// Before the first layout the label has no size of its own yet: the picture is scaled again
// whenever the label gets its size, so that it always fills the area inside the label's border.
bool VNPersonImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pictureLabel && event->type() == QEvent::Resize) ShowScaledPicture();
    return QWidget::eventFilter(watched, event);
}

void VNPersonImage::ShowScaledPicture()
{
    const QSize size = PictureSize();
    if (m_picture.isNull() || size.isEmpty()) {
        m_pictureLabel->setPixmap(QPixmap());
        return;
    }
    m_pictureLabel->setPixmap(m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void VNPersonImage::ShowUploadBtn(bool show)
{
    m_upload->setVisible(show);
}

void VNPersonImage::ShowCameraBtn(bool show)
{
    m_camera->setVisible(show);
}

void VNPersonImage::ShowVisitorCaptureBtn(bool show)
{
    m_visitor->setVisible(show);
}

void VNPersonImage::ShowIDCardBtn(bool show)
{
    m_idCard->setVisible(show);
}

}  // namespace Lumenkit
