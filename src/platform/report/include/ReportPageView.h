#pragma once

#include <QWidget>

#include "platform_report_export.h"

class NCReportOutput;

// Shows one page of a rendered report at a zoom factor; paints only that page.
class PLATFORM_REPORT_EXPORT ReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit ReportPageView(QWidget* parent = nullptr);

    void SetOutput(const NCReportOutput* output);
    void SetPage(int page);
    int Page() const { return m_page; }
    void SetZoom(double zoom);
    double Zoom() const { return m_zoom; }
    // Pages painted since construction: one per paint of the page shown.
    int PaintedPages() const { return m_paintedPages; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Resize();

    const NCReportOutput* m_output = nullptr;
    int m_page = 1;
    double m_zoom = 1.0;  // screen pixels per point
    int m_paintedPages = 0;
};
