#pragma once
// A push button drawn from one image per state (normal, hover, pressed, disabled), scaled to the
// button. On resizing, larger sizes stretch the images keeping their corners; smaller sizes keep
// the corners only.

#include <QColor>
#include <QPixmap>
#include <QPushButton>

class QMouseEvent;

namespace Horalux {

class PixmapButtonEx : public QPushButton {
    Q_OBJECT
public:
    explicit PixmapButtonEx(QWidget* parent = nullptr);
    ~PixmapButtonEx() override;

    void SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                    const QPixmap& disabled);
    // Leaves the disabled image as it is.
    void SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed);

    // Corner-keeping resizes of one image, as the button applies them (exposed for tests).
    static QPixmap StretchKeepingCorners(const QPixmap& image, const QSize& size);
    static QPixmap ShrinkKeepingCorners(const QPixmap& image, const QSize& size);

signals:
    void sgnRightClicked(QMouseEvent* event);
    void sgnLeftClicked(QMouseEvent* event);
    void sgnReleased();
    void sgnEnter();
    void sgnLeave();
    void sgnMove(QMouseEvent* event);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum State { StateHover = 0, StatePressed = 1, StateNormal = 2 };
    void SetState(int state);
    const QPixmap& CurrentImage() const;

    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QPixmap m_disabled;
    int m_state = StateNormal;
    QColor m_textColor{254, 254, 254};
};

}  // namespace Horalux
