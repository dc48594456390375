#pragma once

#include <QMainWindow>

#include "platform_report_export.h"

class NCReport;
class NCReportOutput;
class QLabel;
class QScrollArea;
class ReportPageView;

// The preview window: one page at a time, paging, zoom, print and exports. Its commands call virtual
// slots so that a subclass can replace the exports and the page dialog. Closing only hides it.
class PLATFORM_REPORT_EXPORT NCReportPreviewWindow : public QMainWindow {
    Q_OBJECT
public:
    enum PagePosition { PageTop = 0 };

    NCReportPreviewWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                          const QString& text1 = QString(), const QString& text2 = QString());
    ~NCReportPreviewWindow() override;

    void setReport(NCReport* report) { m_report = report; }
    NCReport* report() const { return m_report; }
    // The rendered pages to show (not owned). Null shows no pages, and, when the report could not be
    // rendered, a message with the report's error in their place (label "labReportError").
    void setOutput(NCReportOutput* output);
    NCReportOutput* output() const { return m_output; }
    void setDefaultOutputDir(const QString& dir) { m_outputDir = dir; }
    QString defaultOutputDir() const { return m_outputDir; }
    void setDefaultOutputFileName(const QString& name) { m_outputFileName = name; }
    QString defaultOutputFileName() const { return m_outputFileName; }
    int pageCount() const;
    int currentPage() const;
    ReportPageView* pageView() const { return m_view; }

public slots:
    virtual void activatePrint();
    virtual void activatePdf();
    virtual void activateSvg();
    virtual void activateXls();
    virtual void gotoPage(int page);
    virtual void gotoPage();
    virtual void firstPage();
    virtual void previousPage();
    virtual void nextPage();
    virtual void lastPage();
    virtual void zoomIn();
    virtual void zoomOut();

protected:
    void loadPagePrivate(int page, PagePosition position);

private:
    void BuildToolBar();
    void UpdatePageLabel();
    void UpdateErrorMessage();
    QString AskPath(const QString& caption, const QString& filter, const QString& extension);

    NCReport* m_report = nullptr;
    NCReportOutput* m_output = nullptr;
    QString m_outputDir;
    QString m_outputFileName;
    QScrollArea* m_scroll = nullptr;
    ReportPageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QLabel* m_errorLabel = nullptr;
};
