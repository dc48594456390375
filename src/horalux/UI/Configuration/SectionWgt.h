#pragma once
// A horizontal bar over 24 hours in 48 units of 30 minutes, with four draggable handles that bound
// three consecutive sections, one per overtime level (0 to 2). Positions are kept in pixels and
// given out in minutes (0 to 1440). A scale-only slider draws the hour labels and nothing else.

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QPainter;

class SectionWgt : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHandleCount = 4;
    static constexpr int kLevelCount = 3;

    explicit SectionWgt(QWidget* parent = nullptr);
    ~SectionWgt() override;

    // Height 40 with both, 24 with sections only, 16 with the scale only.
    void SetDisplayMode(bool showSections, bool showScale);
    // Enabling or disabling a level moves the handles that bound it.
    void SetLevelEnabled(int level, bool enabled);
    bool IsLevelEnabled(int level) const;
    // Sets the level's bounds in minutes, without clamping or ordering (neighbours share bounds).
    void SetSection(int level, int beginMinute, int endMinute);
    // The level's bounds in minutes; other levels leave both untouched.
    void GetSection(int level, int* beginMinute, int* endMinute);

signals:
    void sgnExchangeData();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void LayoutGeometry();
    float Unit() const;
    float BarLeft() const;
    float BarRight() const;
    int Minute(float position) const;
    float Position(int minute) const;
    void UpdateHover(const QPoint& point, const QPoint& globalPoint);
    void DragGrabbed(int x);
    bool DragHandle(int handle, int x, int lower, int upper);
    void ClearPointerState();
    void PaintScale(QPainter& painter, int top);
    void PaintSections(QPainter& painter, int top, int band);

    float m_pos[kHandleCount] = {0, 0, 0, 0};
    float m_margin = 8.0f;
    QRect m_bar;
    QRect m_handleRects[kHandleCount];
    bool m_pressed = false;
    bool m_grabbed[kHandleCount] = {false, false, false, false};
    bool m_hovered[kHandleCount] = {false, false, false, false};
    QPixmap m_normalPixmap;
    QPixmap m_highlightPixmap;
    bool m_levelEnabled[kLevelCount] = {true, true, true};
    bool m_showScale = false;
    bool m_showSections = true;
};
