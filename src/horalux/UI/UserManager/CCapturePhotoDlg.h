#pragma once
// Takes a photo with the desk camera: a live view and a frame that marks the part kept (a
// portrait of 3 by 4). OK keeps the current picture, cut to the frame. Without a camera the view
// says so and OK is disabled.

#include <QImage>

#include "RUZAR/KWCustomDialog.h"

class QLabel;
class QTimer;

namespace Lumenkit {

class CCapturePhotoDlg : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 100;

    explicit CCapturePhotoDlg(QWidget* parent = nullptr);
    ~CCapturePhotoDlg() override;

    // Opens the camera and starts the live view; false when no camera is connected.
    bool Init();
    // Stops the view and closes the camera.
    void UnInit();
    // The kept picture, null before OK.
    QImage GetCutPhoto() const { return m_cut; }
    // The part of a picture that the frame marks.
    static QRect CutArea(const QSize& picture);

public slots:
    void OnTimerFrame();
    void OnClickOk();

private:
    QLabel* m_view = nullptr;
    QTimer* m_timer = nullptr;
    QImage m_frame;
    QImage m_cut;
    bool m_open = false;
};

}  // namespace Lumenkit
