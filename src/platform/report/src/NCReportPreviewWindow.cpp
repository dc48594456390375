/*
 * Shows a finished report page by page in a scrollable view, with a toolbar for paging, zooming,
 * printing and saving. setOutput hands the same output to the view and to m_output, from which
 * page counts and printing are taken, while the file exports go through m_report. Page changes
 * pass through loadPagePrivate, which keeps the view, the scroll position and the page label in
 * step. When there is a report but no output, the report's last error takes the place of the
 * pages.
 */
#include "NCReportPreviewWindow.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include "NCReport.h"
#include "NCReportOutput.h"
#include "ReportPageView.h"

namespace {
const double kZoomStep = 1.25;
const double kMinZoom = 0.25;
const double kMaxZoom = 4.0;
const double kInitialZoom = 1.25;
const double kPointsPerInch = 72.0;
}  // namespace

// The two strings are accepted but not used.
NCReportPreviewWindow::NCReportPreviewWindow(QWidget* parent, Qt::WindowFlags flags, const QString&,
                                             const QString&)
    : QMainWindow(parent, flags)
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName("reportScrollArea");
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new ReportPageView;
    m_view->setObjectName("reportPageView");
    m_view->SetZoom(kInitialZoom);
    // The scroll area takes ownership of the view here, which is why the view is created without a
    // parent. The error label gets its parent in the same way from the layout below.
    m_scroll->setWidget(m_view);
    m_errorLabel = new QLabel;
    m_errorLabel->setObjectName("labReportError");
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_errorLabel->hide();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_errorLabel);
    layout->addWidget(m_scroll);
    setCentralWidget(central);
    // Creates m_pageLabel, which UpdatePageLabel dereferences, so it must run before setOutput or
    // any page change.
    BuildToolBar();
    resize(1100, 800);
}

NCReportPreviewWindow::~NCReportPreviewWindow() = default;

void NCReportPreviewWindow::BuildToolBar()
{
    QToolBar* bar = addToolBar(tr("Report"));
    bar->setObjectName("reportToolBar");
    bar->setMovable(false);
    // The object name identifies the action independently of its translated text. The checked flag
    // sent by triggered is dropped, as the slots take no argument.
    auto add = [&](const QString& name, const QString& text, void (NCReportPreviewWindow::*slot)()) {
        QAction* action = bar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
    };
    add("actionPrint", tr("Print"), &NCReportPreviewWindow::activatePrint);
    add("actionPdf", tr("PDF"), &NCReportPreviewWindow::activatePdf);
    add("actionSvg", tr("SVG"), &NCReportPreviewWindow::activateSvg);
    add("actionXls", tr("Excel"), &NCReportPreviewWindow::activateXls);
    bar->addSeparator();
    add("actionFirst", tr("First"), &NCReportPreviewWindow::firstPage);
    add("actionPrevious", tr("Previous"), &NCReportPreviewWindow::previousPage);
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName("labPage");
    bar->addWidget(m_pageLabel);
    add("actionNext", tr("Next"), &NCReportPreviewWindow::nextPage);
    add("actionLast", tr("Last"), &NCReportPreviewWindow::lastPage);
    // gotoPage is overloaded; the pointer type selects the one without arguments, which asks the
    // user for a page.
    void (NCReportPreviewWindow::*askPage)() = &NCReportPreviewWindow::gotoPage;
    add("actionGoto", tr("Go to page"), askPage);
    bar->addSeparator();
    add("actionZoomIn", tr("Zoom in"), &NCReportPreviewWindow::zoomIn);
    add("actionZoomOut", tr("Zoom out"), &NCReportPreviewWindow::zoomOut);
}

// A null output is allowed: the page count becomes 0 and the report's error, if it has one, is
// shown. m_report must be set before this call, because the error text is read here and not again
// later.
void NCReportPreviewWindow::setOutput(NCReportOutput* output)
{
    m_output = output;
    m_view->SetOutput(output);
    UpdatePageLabel();
    UpdateErrorMessage();
}

void NCReportPreviewWindow::UpdateErrorMessage()
{
    // A damaged definition file must not look like a report without rows.
    const QString error = m_report && !m_output ? m_report->lastError() : QString();
    m_errorLabel->setText(tr("The report cannot be shown: %1").arg(error));
    // The label and the pages are shown in turn, never both. With neither report nor output the
    // error is empty and the page area stays visible.
    m_errorLabel->setVisible(!error.isEmpty());
    m_scroll->setVisible(error.isEmpty());
}

int NCReportPreviewWindow::pageCount() const
{
    return m_output ? m_output->pageCount() : 0;
}

int NCReportPreviewWindow::currentPage() const
{
    return m_view->Page();
}

void NCReportPreviewWindow::UpdatePageLabel()
{
    // Reads 0 / 0 when there are no pages, whatever page the view holds.
    m_pageLabel->setText(QString(" %1 / %2 ").arg(pageCount() ? currentPage() : 0).arg(pageCount()));
}

// The position argument is ignored; each page change scrolls back to the top left corner.
void NCReportPreviewWindow::loadPagePrivate(int page, PagePosition)
{
    m_view->SetPage(page);
    m_scroll->ensureVisible(0, 0);
    UpdatePageLabel();
}

void NCReportPreviewWindow::gotoPage(int page)
{
    loadPagePrivate(page, PageTop);
}

void NCReportPreviewWindow::gotoPage()
{
    bool accepted = false;
    // The upper limit is kept at 1 or more so that the dialog has a valid range even without
    // pages. Cancelling leaves the current page as it is.
    const int page = QInputDialog::getInt(this, tr("Go to page"), tr("Page number"), currentPage(), 1,
                                          qMax(1, pageCount()), 1, &accepted);
    if (accepted) gotoPage(page);
}

void NCReportPreviewWindow::firstPage()
{
    gotoPage(1);
}
void NCReportPreviewWindow::previousPage()
{
    gotoPage(currentPage() - 1);
}
void NCReportPreviewWindow::nextPage()
{
    gotoPage(currentPage() + 1);
}
void NCReportPreviewWindow::lastPage()
{
    gotoPage(pageCount());
}

void NCReportPreviewWindow::zoomIn()
{
    // From the initial 1.25 the steps are about 1.56, 1.95, 2.44, 3.05 and 3.81; the next would be
    // 4.77 and is held at 4.0. Zooming out from there gives 3.2, so a clipped step is not undone
    // exactly.
    m_view->SetZoom(qMin(kMaxZoom, m_view->Zoom() * kZoomStep));
}
void NCReportPreviewWindow::zoomOut()
{
    m_view->SetZoom(qMax(kMinZoom, m_view->Zoom() / kZoomStep));
}

void NCReportPreviewWindow::activatePrint()
{
    if (!m_output) return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from the report's own page size, and before
    // the painter starts the print job.
    printer.setPageSize(QPageSize(m_output->pageSize(), QPageSize::Point));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    // Pages are painted in points, while the printer counts in device dots. At 1200 dpi one point
    // becomes 1200 / 72 = 16.67 dots.
    const double scale = printer.resolution() / kPointsPerInch;
    painter.scale(scale, scale);
    for (int page = 1; page <= m_output->pageCount(); ++page) {
        // The printer already stands on its first page when the painter starts; calling newPage
        // for page 1 too would put out a blank sheet first.
        if (page > 1) printer.newPage();
        m_output->paintPage(painter, page);
    }
}

QString NCReportPreviewWindow::AskPath(const QString& caption, const QString& filter,
                                       const QString& extension)
{
    QString path = QFileDialog::getSaveFileName(this, caption, m_outputDir + "/" + m_outputFileName, filter);
    // "stock" becomes "stock.pdf", while "STOCK.PDF" stays as typed. A cancelled dialog gives an
    // empty path, which must stay empty because the callers take it as the sign to do nothing.
    if (!path.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
    return path;
}

void NCReportPreviewWindow::activatePdf()
{
    const QString path = AskPath(tr("Save as PDF"), "Pdf files (*.pdf)", ".pdf");
    if (!path.isEmpty() && m_report) m_report->runReportToPdf(path, true);
}

void NCReportPreviewWindow::activateSvg()
{
    const QString path = AskPath(tr("Save as SVG"), "SVG files (*.svg)", ".svg");
    if (!path.isEmpty() && m_report) m_report->runReportToSVG(path);
}

void NCReportPreviewWindow::activateXls()
{
    const QString path = AskPath(tr("Save as Excel"), "Xls files (*.xls)", ".xls");
    if (!path.isEmpty() && m_report) m_report->runReportToExcelHtml(path);
}
