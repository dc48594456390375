#pragma once

#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QVector>
#include <QWidget>
#include <memory>

#include "ReportTile.h"

namespace Horalux {

class AutoLayout;
class ReportPageWidget;

// One titled group of report tiles in a justified grid. A left click (press and release at one
// place) on the hovered tile emits its report index.
class DefaultReportPage : public QWidget {
    Q_OBJECT
public:
    explicit DefaultReportPage(int tileCount = 0, QWidget* parent = nullptr);
    ~DefaultReportPage() override;

    void SetTitle(const QString& title, const QString& pictureFile);
    void AddTile(int reportIndex, const ReportTile& tile);
    int GetRowCount() const;
    // The tile of a report index, or null.
    ReportPageWidget* TileOf(int reportIndex) const;

signals:
    void SignalCreateReport(int iIndex);
    void SignalResizeHomePage();

public slots:
    void OnHomeWidgetHoverStateChanged(bool bState);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LayoutTiles();

    AutoLayout* m_layout = nullptr;
    int m_tileCount = 0;
    QVector<ReportPageWidget*> m_tiles;
    QVector<QRect> m_rects;
    QVector<int> m_indexes;          // report indexes in the order added
    QMap<int, int> m_tilePositions;  // report index -> position in m_tiles
    int m_hovered = -1;              // position of the hovered tile
    QPoint m_pressPosition;
    QString m_title;
    std::unique_ptr<QPixmap> m_titlePicture;  // set with the title, marks that a title was set
};

}  // namespace Horalux
