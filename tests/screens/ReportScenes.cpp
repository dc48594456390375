/*
 * Hovers one report tile, saves the page in that state, then clicks the tile and saves the preview
 * window that opens. The preview is known by its window type and title together, and is closed
 * after its picture. Without the tile nothing is saved, and without a preview in time only the
 * hovered page is.
 */
#include "ReportScenes.h"

#include <QApplication>
#include <QMainWindow>
#include <QtTest>

#include "PluginHarness.h"
#include "ScreenShooter.h"

namespace {

constexpr int kReportPage = 5;
constexpr int kTotalTimeCard = 4;
constexpr int kWaitMs = 20000;

QMainWindow* VisiblePreview()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (window && window->isVisible() && window->windowTitle() == QStringLiteral("Corvane"))
            return window;
    }
    return nullptr;
}

}  // namespace

void SaveReportScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    harness.ShowPage(kReportPage);
    auto* tile = harness.Find<QWidget>(QStringLiteral("tileReport%1").arg(kTotalTimeCard));
    if (!tile) return;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(tile, &enter);
    // Taken between the enter and leave events, while the tile is still hovered.
    shooter.Save(harness.Workspace(), QStringLiteral("report-tile-hovered"));
    // A click is a press and a release in one place; the tile leaves both to its page.
    QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tile, &leave);
    if (QTest::qWaitFor([] { return VisiblePreview() != nullptr; }, kWaitMs)) {
        QMainWindow* preview = VisiblePreview();
        shooter.Save(preview, QStringLiteral("report-preview-total-time-card"));
        preview->close();
    }
}
