#pragma once

#include "NCReportPreviewWindow.h"

namespace Horalux {

// The preview window with the module's exports: PDF, SVG pages and an HTML table named ".xls", each
// through a save dialog; a page-number dialog for going to a page. An export succeeds only when this
// call wrote its file; a file left from an earlier export never counts.
class AtdReportPreviewWindow : public NCReportPreviewWindow {
    Q_OBJECT
public:
    AtdReportPreviewWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
                           const QString& text1 = QString(), const QString& text2 = QString());

    // Silent ".xls" export into the host's report folder, named after the default output file name.
    // path becomes the absolute path of the file this call wrote, or a null text.
    void ExportReportToXls(QString& path);

    // The path the save dialog returns; tests replace the dialog with a fixed answer.
    static void SetScriptedSavePath(const QString& path);

    using NCReportPreviewWindow::gotoPage;  // going to a given page stays the base's

public slots:
    void activatePdf() override;
    void activateSvg() override;
    void activateXls() override;
    void gotoPage() override;

signals:
    void sngExportDirChanged(QString dir);

private:
    QString AskSavePath(const QString& caption, const QString& filter);
    void ReportFolder(const QString& path);
    static QString WithExtension(const QString& path, const QString& extension);
};

}  // namespace Horalux
