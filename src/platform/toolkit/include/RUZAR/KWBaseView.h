#pragma once
// Base of the toolkit's table and tree views (a QTreeView). It hit-tests the cell buttons that its
// delegate draws (roles 426/436/437, tooltips 466/467), tracks hover and press for their images and
// emits SignalPixmapClicked(index, role) when a button is pressed and released.

#include <QModelIndex>
#include <QTreeView>

#include "RUZAR/KWItemDataRole.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWBaseView : public QTreeView {
    Q_OBJECT
public:
    explicit KWBaseView(QWidget* parent = nullptr);
    ~KWBaseView() override;

    // The cell button under a viewport position: its index and role (index invalid when none).
    QPair<QModelIndex, int> ButtonAt(const QPoint& viewportPos) const;
    // Button state for painting: 0 normal, 1 hover, 2 pressed.
    int ButtonState(const QModelIndex& index, int role) const;
    // Clicks the cell button of index (tests and keyboard use): emits SignalPixmapClicked.
    void ClickCellButton(const QModelIndex& index, RUZAR::struTreeViewData::KWItemDataRole role);
    // The column follows the width of its contents (header text included) from now on.
    void SetColumnResizeToContents(int column);

signals:
    void SignalPixmapClicked(const QModelIndex& index, RUZAR::struTreeViewData::KWItemDataRole role);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void SetHover(const QModelIndex& index, int role);

    QPersistentModelIndex m_hoverIndex;
    int m_hoverRole = 0;
    QPersistentModelIndex m_pressedIndex;
    int m_pressedRole = 0;
};

}  // namespace RUZAR
