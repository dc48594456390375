/*
 * Shows a titled, framed group of report tiles and turns a click into a report index. AddTile
 * appends to the parallel lists of tiles and indexes and rebuilds the grid; LayoutTiles then
 * copies the grid's cell rectangles onto the tiles, as it does again on each resize. Hover signals
 * from the tiles set the hovered position, and the mouse release looks that position up in the
 * index list. The two lists must therefore grow in step.
 */
#include "DefaultReportPage.h"

#include <QMouseEvent>
#include <QPainter>

#include "AutoLayout.h"
#include "RUZAR/KWSkin.h"
#include "ReportPageWidget.h"

namespace Horalux {

namespace {

const QSize kTileSize(120, 130);
const int kSpacing = 20;
const int kLeft = 10, kRight = 10, kTop = 48, kBottom = 10;
const QRect kTitleRect(10, 15, 250, 30);
const int kTitlePixels = 18;
const int kTitleWeight = 75;

bool WhiteSkin()
{
    return RUZAR::GetSkinVersion().contains(QStringLiteral("White"), Qt::CaseInsensitive);
}

}  // namespace

DefaultReportPage::DefaultReportPage(int tileCount, QWidget* parent) : QWidget(parent)
{
    // The grid is a child only for its geometry; it lets mouse events through and the tiles are
    // raised above it.
    m_layout = new AutoLayout(this);
    if (tileCount > 0) {
        m_layout->Init(tileCount, kTileSize, kSpacing, kLeft, kRight, kTop, kBottom);
        for (int i = 0; i < tileCount; ++i) {
            m_tiles.push_back(new ReportPageWidget(ReportTile(), this));
            m_indexes.push_back(i);
            m_tilePositions.insert(i, i);
        }
        m_tileCount = tileCount;
    }
}

DefaultReportPage::~DefaultReportPage() = default;

void DefaultReportPage::SetTitle(const QString& title, const QString& pictureFile)
{
    m_title = title;
    m_titlePicture = std::make_unique<QPixmap>();
    if (!pictureFile.isEmpty()) m_titlePicture->load(pictureFile, "png");
    setObjectName(title);
    update();
}

void DefaultReportPage::AddTile(int reportIndex, const ReportTile& tile)
{
    m_indexes.push_back(reportIndex);
    auto* widget = new ReportPageWidget(tile, this);
    widget->setObjectName(QString("tileReport%1").arg(reportIndex));
    connect(widget, &ReportPageWidget::SignalHoverStateChanged, this,
            &DefaultReportPage::OnHomeWidgetHoverStateChanged);
    m_tiles.push_back(widget);
    m_tileCount = m_indexes.size();
    // The position is that of the tile just pushed, so the insert must follow the update of
    // m_tileCount.
    m_tilePositions.insert(reportIndex, m_tileCount - 1);
    // Init takes the total, not an increment, and makes fresh cells, so the tiles have to be laid
    // out again straight afterwards.
    m_layout->Init(m_tileCount, kTileSize, kSpacing, kLeft, kRight, kTop, kBottom);
    LayoutTiles();
}

int DefaultReportPage::GetRowCount() const
{
    return m_layout->GetRowCount();
}

ReportPageWidget* DefaultReportPage::TileOf(int reportIndex) const
{
    const auto position = m_tilePositions.constFind(reportIndex);
    return position == m_tilePositions.constEnd() ? nullptr : m_tiles.value(position.value());
}

void DefaultReportPage::LayoutTiles()
{
    // The grid gets the page's own rectangle, which starts at (0, 0), so cell coordinates are also
    // page coordinates and fit the tiles, which are children of the page.
    m_layout->UpdateLayout(rect());
    int count = 0;
    // Fails as long as the grid has had no Init, that is on a page without tiles.
    if (m_layout->GetItemRects(m_rects, count) != 0) return;
    for (int i = 0; i < m_tileCount && i < m_rects.size(); ++i) {
        ReportPageWidget* tile = m_tiles.value(m_tilePositions.value(m_indexes[i]));
        if (!tile) continue;
        tile->setGeometry(m_rects[i]);
        tile->show();
        tile->raise();
    }
}

void DefaultReportPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The tiles are laid out before the signal goes out, so that a listener asking for the row
    // count gets the one for the new width.
    LayoutTiles();
    emit SignalResizeHomePage();
}

void DefaultReportPage::OnHomeWidgetHoverStateChanged(bool bState)
{
    // The signal carries no tile, so the slot depends on sender(); called directly, outside a
    // signal, it finds none and does nothing.
    auto* tile = qobject_cast<ReportPageWidget*>(sender());
    if (!tile) return;
    if (bState) {
        const int position = m_tiles.indexOf(tile);
        if (position >= 0) m_hovered = position;
    } else {
        m_hovered = -1;
    }
    update();
}

void DefaultReportPage::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->pos();
    QWidget::mousePressEvent(event);
}

void DefaultReportPage::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // The positions must match exactly: a press at (50, 60) released at (51, 60) is no click.
    if (event->button() != Qt::LeftButton || event->pos() != m_pressPosition) return;
    if (m_hovered < 0 || m_hovered >= m_tileCount) return;
    emit SignalCreateReport(m_indexes.value(m_hovered));
}

void DefaultReportPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const bool white = WhiteSkin();
    QPainter painter(this);
    if (m_titlePicture) {
        QFont font = this->font();
        font.setPixelSize(kTitlePixels);
        font.setWeight(kTitleWeight);
        painter.setFont(font);
        painter.setPen(white ? QColor(35, 38, 41) : QColor(221, 221, 221));
        painter.drawText(kTitleRect, int(Qt::AlignLeft | Qt::AlignVCenter), m_title);
    }
    painter.setPen(QPen(white ? QColor(204, 204, 204) : QColor(35, 38, 41), 1));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // without the adjustment they would fall outside the page.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace Horalux
