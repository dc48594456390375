/*
 * Walks the statistics page through four result views, running a search in each before its
 * picture, then opens the import and extraction dialogs one at a time. The dialogs are built
 * inside the opener given to SaveDialog, whose timer takes the picture and closes them while exec
 * runs. The extraction dialogs share one resource registry, and the failure set on the extractor
 * lasts for one picture only.
 */
#include "StatisticsScenes.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "PluginHarness.h"
#include "RUZAR/KWWaitDialog.h"
#include "Registry/CResourceRegistry.h"
#include "ScreenShooter.h"
#include "UI/AttendanceQuery/CImportChoiceDlg.h"
#include "UI/AttendanceQuery/ManualDrawDlg.h"
#include "UI/AttendanceQuery/ManualDrawDlgEx.h"
#include "WindowDriver.h"
#include "devices/SimulatedRecordExtractor.h"
#include "store/HostServices.h"

namespace {
constexpr int kStatisticsPage = 4;
constexpr int64_t kController = 102;

// The plug-in's own page, reached by object name and meta-object: the plug-in is a library of its
// own. Presses Search and waits for the search's wait dialog to come and go.
void Search(QWidget* page)
{
    WindowDriver::ClickChild(page, QStringLiteral("m_btnSearch"));
    // Gives the wait dialog time to open. Checked at once, the next line could find no modal
    // dialog and pass before the search had begun.
    QTest::qWait(300);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 20000);
    QTest::qWait(200);
}

// Opens a result view with its button; the page offers buttons for the first two views only.
void OpenView(QWidget* page, int view)
{
    static const char* const kButtons[] = {"m_BtnRecord", "m_BtnDetails"};
    if (view < 2)
        WindowDriver::ClickChild(page, QLatin1String(kButtons[view]));
    else
        QMetaObject::invokeMethod(page, "OnBtnGroupClicked", Q_ARG(int, view));
}
}  // namespace

void SaveStatisticsScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    harness.ShowPage(kStatisticsPage);
    QWidget* page = harness.Page(kStatisticsPage);
    // Views 4 and 5 are reached by calling this slot by name, so a page without it is given up
    // before any picture.
    if (!page || page->metaObject()->indexOfSlot("OnBtnGroupClicked(int)") < 0) {
        std::printf("FAILED statistics: no page\n");
        return;
    }
    for (int view : {0, 1, 4, 5}) {
        OpenView(page, view);
        Search(page);
        // The hidden views' last column holds the Operation buttons: a wider window shows it.
        const QSize size = harness.Workspace()->size();
        if (view >= 4) {
            harness.Workspace()->resize(1600, size.height());
            QTest::qWait(200);
        }
        shooter.Save(harness.Workspace(), QStringLiteral("statistics-view-%1").arg(view));
        // Back to the old size, so that the widening for views 4 and 5 does not carry over to
        // later pictures.
        harness.Workspace()->resize(size);
    }
    OpenView(page, 0);

    shooter.SaveDialog(QStringLiteral("dialog-import-choice"), [page] {
        Horalux::CImportChoiceDlg dialog(page);
        dialog.exec();
    });
    // Static storage lets the lambdas below use the registry without capturing it.
    static Horalux::CResourceRegistry registry;
    registry.AddResource(harness.Session().Services()->ResourceManager());
    shooter.SaveDialog(QStringLiteral("dialog-manual-draw"), [page] {
        Horalux::ManualDrawDlgEx dialog(page);
        dialog.Init(&registry);
        dialog.exec();
    });
    shooter.SaveDialog(QStringLiteral("dialog-manual-draw-extracting"), [page] {
        Horalux::ManualDrawDlgEx dialog(page);
        dialog.Init(&registry);
        // Fires once exec runs the event loop, ahead of the picture, which therefore shows the
        // progress at 7.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.OnRefreshProgressBar(7); });
        dialog.exec();
    });
    HoraluxHost::SimulatedRecordExtractor& extractor = harness.Session().Services()->Extractor();
    extractor.SetFailing(kController, true);
    shooter.SaveDialog(QStringLiteral("dialog-device-extraction-failed"), [page] {
        Horalux::ManualDrawDlg dialog(page);
        dialog.Init(&registry);
        QTimer::singleShot(0, &dialog,
                           [&dialog] { WindowDriver::ClickChild(&dialog, QStringLiteral("btnOk")); });
        dialog.exec();
    });
    // Cleared before the next dialog, which shows the same extraction without the failure.
    extractor.SetFailing(kController, false);
    shooter.SaveDialog(QStringLiteral("dialog-device-extraction"), [page] {
        Horalux::ManualDrawDlg dialog(page);
        dialog.Init(&registry);
        dialog.exec();
    });
}
