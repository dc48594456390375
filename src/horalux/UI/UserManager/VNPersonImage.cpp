#include "VNPersonImage.h"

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
    return button;
}

QSize VNPersonImage::PictureSize() const
{
    const QSize size = m_pictureLabel->size();
    return size.isEmpty() ? QSize(width(), height() - kButtonHeight - 4) : size;
}

void VNPersonImage::SetPersonImage(const QPixmap& picture)
{
    m_picture = picture;
    m_pictureLabel->setPixmap(
        picture.isNull() ? QPixmap()
                         : picture.scaled(PictureSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
