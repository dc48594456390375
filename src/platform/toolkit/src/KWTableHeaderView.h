#pragma once
// Header of KWTableView: draws a tri-state check box in section 0 when enabled and reports clicks on it.

#include <QHeaderView>

namespace RUZAR {

class KWTableHeaderView : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kBoxSize = 16;
    static constexpr int kBoxLeft = 8;

    explicit KWTableHeaderView(QWidget* parent);

    void SetCheckBoxVisible(bool visible);
    bool IsCheckBoxVisible() const { return m_visible; }
    void SetCheckState(Qt::CheckState state);
    Qt::CheckState GetCheckState() const { return m_state; }
    QRect CheckBoxRect() const;  // in header coordinates

signals:
    void SignalCheckBoxClicked();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool HitsCheckBox(const QPoint& pos) const;

    bool m_visible = false;
    bool m_pressedOnBox = false;
    Qt::CheckState m_state = Qt::Unchecked;
};

}  // namespace RUZAR
