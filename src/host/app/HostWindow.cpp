/*
 * Wraps the workspace in a main window and turns menu choices into HostCommandEvents sent to it.
 * The events go out synchronously, so they can live on the stack, and one of them carries a
 * pointer through which the workspace hands back its window record as the window closes. The
 * workspace is watched through a QPointer, so commands are dropped once it is gone.
 */
#include "HostWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>

#include "KWPluginAPI/HostCommandEvent.h"
#include "Toleron/QSystem.h"
#include "kwl/DPrintLog.h"

namespace {
constexpr int kCommandStatistics = 4;
constexpr qint64 kOpenManualRecord = 501;
constexpr int kPersonManagerPage = 9;
constexpr int kCommandWindowRecord = 106;
constexpr int kRecoverModeWithRecord = 4;
}  // namespace

HostWindow::HostWindow(QWidget* workspace, const QString& storeLabel, QWidget* parent)
    : QMainWindow(parent), m_workspace(workspace), m_storeLabel(storeLabel)
{
    setObjectName(QStringLiteral("HostWindow"));
    setWindowTitle(storeLabel.isEmpty() ? tr("Horalux") : tr("Horalux - %1").arg(storeLabel));
    // setCentralWidget makes the window the workspace's owner, so the workspace is deleted along
    // with the window.
    if (workspace) setCentralWidget(workspace);
    BuildMenus();
}

void HostWindow::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    // Quit goes through close() rather than ending the application, so that closeEvent still
    // collects the window record.
    file->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence::Quit);

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Attendance Period"), this, [this] { SendCommand(0); });
    view->addAction(tr("Attendance Classes"), this, [this] { SendCommand(1); });
    view->addAction(tr("Shift Schedule"), this, [this] { SendCommand(2); });
    view->addAction(tr("Attendance Process"), this, [this] { SendCommand(3); });
    view->addAction(tr("Statistics"), this, [this] { SendCommand(kCommandStatistics); });
    view->addAction(tr("Attendance Report"), this, [this] { SendCommand(5); });
    view->addSeparator();
    // The same command as Statistics; the parameter 501 is what sets it apart.
    view->addAction(tr("Manual Record..."), this,
                    [this] { SendCommand(kCommandStatistics, kOpenManualRecord); });
    view->addAction(tr("Person Manager"), this, &HostWindow::ShowPersonManager);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About Horalux"), this, &HostWindow::ShowAbout);
}

void HostWindow::SendCommand(int command, qint64 parameter)
{
    if (!m_workspace) return;
    HostCommandEvent event(command, parameter);
    QCoreApplication::sendEvent(m_workspace, &event);
}

// No host command selects the person manager, so the host shows that page of the workspace's
// stack itself: its users have no other way to enter persons.
void HostWindow::ShowPersonManager()
{
    if (!m_workspace) return;
    auto* stack = m_workspace->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    // Page 9 exists only in a stack of at least ten pages; with fewer the current page stays.
    if (stack && stack->count() > kPersonManagerPage) stack->setCurrentIndex(kPersonManagerPage);
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    // Asked before the base class handles the close, while the workspace is still there to answer.
    CollectWindowRecord();
    QMainWindow::closeEvent(event);
}

void HostWindow::CollectWindowRecord()
{
    if (!m_workspace || Toleron::QSystem::GetInstance()->RecoverWindowMode() != kRecoverModeWithRecord)
        return;
    QRecoverSubWndBase* reply = nullptr;
    HostCommandEvent event(kCommandWindowRecord, 0, &reply);
    QCoreApplication::sendEvent(m_workspace, &event);
    // Stays null when the workspace doesn't answer, and then there is nothing to log or free.
    if (!reply) return;
    kwl::DPrintLog::Log("app/HostWindow", __LINE__, __func__, "", 4, "window record: %s type %d visible %d",
                        reply->name.constData(), reply->type, reply->visible ? 1 : 0);
    delete reply;
}

void HostWindow::ShowAbout()
{
    // The text is rich text, so a store folder with an ampersand or angle bracket in its name has
    // to be escaped to show as it is.
    QMessageBox::about(
        this, tr("About Horalux"),
        tr("<b>Horalux</b><p>Time attendance: periods, shifts, schedules, punches, calculation "
           "and reports.</p><p>Store: %1</p><p>Devices in this build are simulated.</p>")
            .arg(m_storeLabel.toHtmlEscaped()));
}
