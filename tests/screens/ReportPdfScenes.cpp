/*
 * Clicks the listed tiles of the report page one by one, takes the preview window that a click
 * opens, has that window's report write a PDF and closes the window. The photo is stored before
 * the page is shown, so the reports are built on data that already holds it. A tile or report that
 * fails is counted and the loop goes on to the next, so the result is 0 only when each index in
 * kReports gave a file.
 */
#include "ReportPdfScenes.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstdio>

#include "CorvModel/ACSUserDataManager.h"
#include "NCReport.h"
#include "NCReportPreviewWindow.h"
#include "PluginHarness.h"
#include "Toleron/PictureFolder.h"

namespace {

const int kReportPage = 5;
const int kReports[] = {10, 13, 14, 15, 16, 17, 18};
const uint32_t kPhotoPerson = 1;
const char* const kPhotoName = "demo-photo.png";

NCReportPreviewWindow* VisiblePreview()
{
    // The preview is a top-level window, so it is sought in the application's list and not under
    // the page. The visibility test passes over closed windows still in that list.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<NCReportPreviewWindow*>(widget);
        if (window && window->isVisible()) return window;
    }
    return nullptr;
}

// A tile takes the mouse as its page does: hovered, then pressed and released in one place.
void ClickTile(QWidget* tile)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tile, &enter);
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tile, &leave);
}

// A small portrait drawn here, stored as the first person's photo.
void GivePhoto(PluginHarness& harness)
{
    CorvModel::ACSUserDataManager* users = harness.Users();
    if (!users) return;
    const QString folder = Toleron::QGetPictureDirPath() + "/PersonPic/";
    QDir().mkpath(folder);
    QImage photo(160, 200, QImage::Format_RGB32);
    photo.fill(QColor(200, 215, 230));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(90, 110, 140));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(50, 30, 60, 70));
    painter.drawRoundedRect(QRectF(25, 110, 110, 100), 40, 40);
    // Ends painting on the image before it is saved.
    painter.end();
    photo.save(folder + kPhotoName);
    CorvModel::_PERSON person;
    users->GetPersonByID(kPhotoPerson, person);
    // A code of 0 after the lookup counts as no such person: the picture file exists by then, but
    // no record is changed.
    if (person.uPersonCode == 0) return;
    person.strPhoto = QString(kPhotoName) + "|front";
    users->UpdatePersonInfoToDB(person.uPersonCode, person);
}

}  // namespace

int SaveReportPdfs(PluginHarness& harness, const QDir& folder)
{
    folder.mkpath(".");
    GivePhoto(harness);
    harness.ShowPage(kReportPage);
    int failed = 0;
    for (int index : kReports) {
        auto* tile = harness.Find<QWidget>(QString("tileReport%1").arg(index));
        if (!tile) {
            ++failed;
            continue;
        }
        ClickTile(tile);
        QApplication::processEvents();
        NCReportPreviewWindow* preview = VisiblePreview();
        // Without a preview the path stays empty and unused, because the next test checks preview
        // first.
        const QString path = preview ? folder.filePath(preview->defaultOutputFileName() + ".pdf") : QString();
        if (!preview || !preview->report() || !preview->report()->runReportToPdf(path, true)) {
            std::fprintf(stderr, "report %d: no PDF\n", index);
            ++failed;
            continue;
        }
        preview->close();
    }
    return failed;
}
