#pragma once
// The person photo with the buttons of its sources below it: upload a file, take one with the
// camera, read a national ID card (and a visitor capture button, hidden by the person screens).
// The widget only shows the picture and reports the presses.

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;

namespace Lumenkit {

class VNPersonImage : public QWidget {
    Q_OBJECT
public:
    explicit VNPersonImage(QWidget* parent = nullptr);
    ~VNPersonImage() override;

    // Shows the picture scaled to the picture area (the aspect ratio is not kept), now and again
    // whenever the area changes size.
    void SetPersonImage(const QPixmap& picture);
    QPixmap PersonImage() const { return m_picture; }
    // The picture area: inside the label's border, empty until the label is laid out.
    QSize PictureSize() const;
    void ShowUploadBtn(bool show);
    void ShowCameraBtn(bool show);
    void ShowVisitorCaptureBtn(bool show);
    void ShowIDCardBtn(bool show);

signals:
    void SignalClickUploadPicBtn();
    void SignalCameraBtnClick();
    void SignalIDCardBtnClick();
    void SignalVisitorCaptureBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(const char* name, const QString& text);
    void ShowScaledPicture();

    QLabel* m_pictureLabel = nullptr;
    QPixmap m_picture;
    QPushButton* m_upload = nullptr;
    QPushButton* m_camera = nullptr;
    QPushButton* m_idCard = nullptr;
    QPushButton* m_visitor = nullptr;
};

}  // namespace Lumenkit
