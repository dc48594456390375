/*
 * Draws one page of a report output at the current zoom. A new output or zoom also resizes the
 * widget, while a page change only repaints it.
 */
#include "ReportPageView.h"

#include <QPainter>

#include "NCReportOutput.h"

ReportPageView::ReportPageView(QWidget* parent) : QWidget(parent) {}

void ReportPageView::SetOutput(const NCReportOutput* output)
{
    m_output = output;
    m_page = 1;
    Resize();
}

void ReportPageView::SetPage(int page)
{
    if (!m_output) return;
    m_page = qBound(1, page, m_output->pageCount());
    update();
}

void ReportPageView::SetZoom(double zoom)
{
    m_zoom = zoom;
    Resize();
}

void ReportPageView::Resize()
{
    const QSizeF size = m_output ? m_output->pageSize() * m_zoom : QSizeF(1, 1);
    setFixedSize(size.toSize());
    update();
}

void ReportPageView::paintEvent(QPaintEvent*)
{
    if (!m_output) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling the painter lets paintPage work in unscaled page units, matching the widget size
    // Resize derives from the same zoom.
    painter.scale(m_zoom, m_zoom);
    m_output->paintPage(painter, m_page);
    ++m_paintedPages;
}
