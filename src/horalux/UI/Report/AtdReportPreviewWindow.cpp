/*
 * Exports the previewed report to PDF, HTML-based ".xls" or SVG pages and tells the user the
 * outcome. The interactive exports share one path: ask for a file name, stop on an empty answer,
 * add the extension, run the engine, check the file on disk, notify, then pass on the folder.
 * ExportReportToXls goes without dialog and notification and answers through its path argument.
 * The scripted answer is shared by all windows of the process and serves one question.
 */
#include "AtdReportPreviewWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "CReportInputDialog.h"
#include "NCReport.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "ReportCatalogue.h"
#include "Toleron/ReportFolder.h"

namespace Horalux {

namespace {

const int kOverwriteQuestionFlags = 9216;  // OK | Cancel
const QString kSvgExtension = QStringLiteral(".svg");
QString g_scriptedSavePath;
bool g_scripted = false;

// Recognises the report by its translated title, so the default output file name must be that
// title, translated in the same context and language.
bool IsEmployeeDetail(const QString& name)
{
    return name == QCoreApplication::translate("Horalux::ReportPageContainer",
                                               ReportCatalogue::Entry(ReportEmployeeDetail).title);
}

// Both halves are needed: an older file at the same path would pass the disk test alone, and an
// engine success with a missing or empty file counts as failure.
bool Written(bool engineResult, const QString& path)
{
    const QFileInfo info(path);
    return engineResult && info.exists() && info.size() > 0;
}

}  // namespace

AtdReportPreviewWindow::AtdReportPreviewWindow(QWidget* parent, Qt::WindowFlags flags, const QString& text1,
                                               const QString& text2)
    : NCReportPreviewWindow(parent, flags, text1, text2)
{
}

void AtdReportPreviewWindow::SetScriptedSavePath(const QString& path)
{
    g_scriptedSavePath = path;
    g_scripted = true;
}

QString AtdReportPreviewWindow::AskSavePath(const QString& caption, const QString& filter)
{
    if (g_scripted) {
        // Cleared before returning, so the next question opens the real dialog unless a new answer
        // is set.
        g_scripted = false;
        return g_scriptedSavePath;
    }
    return QFileDialog::getSaveFileName(this, caption, defaultOutputDir() + "/" + defaultOutputFileName(),
                                        filter);
}

QString AtdReportPreviewWindow::WithExtension(const QString& path, const QString& extension)
{
    // The test is "contains", case-sensitive, as the export dialogs always did.
    return path.contains(extension) ? path : path + extension;
}

// Cuts the file name off: "/data/july.pdf" gives "/data". The signal is sent just when that
// differs from the current default folder.
void AtdReportPreviewWindow::ReportFolder(const QString& path)
{
    const QString folder = path.left(path.lastIndexOf('/'));
    if (folder != defaultOutputDir()) emit sngExportDirChanged(folder);
}

void AtdReportPreviewWindow::activatePdf()
{
    QString path = AskSavePath("Save as to PDF File", "Pdf files (*.pdf)");
    if (path.isEmpty()) return;
    path = WithExtension(path, ".pdf");
    // With no report set the engine is not called and the export ends in the failure message.
    const bool ok = report() && Written(report()->runReportToPdf(path, true), path);
    if (ok)
        RUZAR::KWMessageNotify::AddFileNotification(tr("Export PDF file success!"), path);
    else
        RUZAR::KWMessageNotify::AddTextNotification(tr("Export PDF file failed!"));
    // Runs after a failed export too, so the chosen folder is passed on either way.
    ReportFolder(path);
}

void AtdReportPreviewWindow::activateXls()
{
    // Tested before the dialog, so the user is not asked for a name that could not be used.
    if (IsEmployeeDetail(defaultOutputFileName())) {
        RUZAR::KWMessageNotify::AddTextNotification(
            tr("Report have picture info,unsupport export to excel!"));
        return;
    }
    QString path = AskSavePath("Save as to XLS/HTML File", "Xls files (*.xls)");
    if (path.isEmpty()) return;
    path = WithExtension(path, ".xls");
    const bool ok = report() && Written(report()->runReportToExcelHtml(path), path);
    if (ok)
        RUZAR::KWMessageNotify::AddFileNotification(tr("Export excel file success!"), path);
    else
        RUZAR::KWMessageNotify::AddTextNotification(tr("Export excel file failed!"));
    ReportFolder(path);
}

void AtdReportPreviewWindow::activateSvg()
{
    const QString chosen = AskSavePath("Save as to SVG File", "SVG files (*.svg)");
    if (chosen.isEmpty()) return;
    const QString folder = chosen.left(chosen.lastIndexOf('/'));
    const QString path = WithExtension(chosen, kSvgExtension);
    // The page files are named after the chosen name, so the question and the check follow it.
    const QString firstPage = NCReport::SvgPagePath(path, 1);
    // Removes the five characters of "1.svg" from the first page's name: "july_1.svg" would leave
    // "july_", the part the pages have in common.
    const QString prefix = QFileInfo(firstPage).fileName().chopped(QString("1" + kSvgExtension).size());
    const QStringList existing = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    // The text may stand anywhere in an existing name, so the question can also appear for files
    // that do not start with it.
    const bool clash = std::any_of(existing.begin(), existing.end(),
                                   [&prefix](const QString& name) { return name.contains(prefix); });
    if (clash && RUZAR::KWMessageBox::ShowInformation(
                     this, tr("Prompt"), tr("File with %1 prefix name may be overwritten!").arg(prefix),
                     kOverwriteQuestionFlags) != RUZAR::KWMessageBox::Ok)
        return;
    // A success is judged by the first page alone; later pages are not looked at.
    const bool ok = report() && Written(report()->runReportToSVG(path), firstPage);
    if (ok)
        RUZAR::KWMessageNotify::AddFileNotification(tr("Export SVG file success!"), firstPage);
    else
        RUZAR::KWMessageNotify::AddTextNotification(tr("Export SVG file failed!"));
    ReportFolder(chosen);
}

void AtdReportPreviewWindow::gotoPage()
{
    bool accepted = false;
    // The upper limit is at least 1, so an empty report still gives the valid range 1 to 1.
    const int page = CReportInputDialog::GetInt(this, tr("Go to page"), tr("Page number"), 1, 1,
                                                qMax(1, pageCount()), 1, &accepted);
    if (accepted) loadPagePrivate(page, PageTop);
}

void AtdReportPreviewWindow::ExportReportToXls(QString& path)
{
    // Cleared first, so each early return below leaves the null text that means nothing was
    // written.
    path = QString();
    // Without a report folder from the host nothing is written: a bare name would land in the
    // working folder.
    const QString folder = Toleron::QGetReportDirPath();
    if (IsEmployeeDetail(defaultOutputFileName()) || !report() || folder.isEmpty()) return;
    // Folder and name are joined without a slash, so the folder text has to end in one.
    QString file = folder + defaultOutputFileName();
    if (file.isEmpty()) return;
    file = WithExtension(file, ".xls");
    if (!Written(report()->runReportToExcelHtml(file), file)) return;
    path = QFileInfo(file).absoluteFilePath();
}

}  // namespace Horalux
