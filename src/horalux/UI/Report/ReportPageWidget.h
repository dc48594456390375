#pragma once

#include <QWidget>

#include "ReportTile.h"

namespace Horalux {

// One report tile: the icon above the name, highlighted while the mouse is over it. It leaves mouse
// presses and releases to its page, which decides whether a click opens the report.
class ReportPageWidget : public QWidget {
    Q_OBJECT
public:
    ReportPageWidget(const ReportTile& tile, QWidget* parent = nullptr);

    const ReportTile& Tile() const { return m_tile; }
    bool IsHovered() const { return m_hover == 1; }

signals:
    void SignalHoverStateChanged(bool bHover);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ReportTile m_tile;
    int m_hover = 0;  // 1 while the mouse is over the tile
};

}  // namespace Horalux
