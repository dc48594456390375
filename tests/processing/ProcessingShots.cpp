// Pictures of the processing page and its panels on the sample company, for a visual check:
// processing_shots [folder] writes PNG files (default /tmp/processing-shots).
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "Lumenkit/CFloatDialog.h"
#include "ProcessPageFixture.h"
#include "RUZAR/KWMessageBox.h"
#include "UI/AttendanceQuery/AttendanceExceptionDeal.h"
#include "UI/AttendanceQuery/AttendanceLeaveExceptionDeal.h"
#include "WindowDriver.h"
#include "kwl/Clock.h"

namespace {
// Renders the widget itself with grab(), so a picture does not depend on what else covers the
// screen. The caller gives the name without its extension.
void Save(QWidget* w, const QString& folder, const QString& name)
{
    w->grab().save(QDir(folder).filePath(name + ".png"));
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/processing-shots");
    // Creates missing parent folders too. This must come before the first Save, because
    // QPixmap::save does not create directories.
    QDir().mkpath(folder);
    PluginHarness::Options options;
    options.demo = true;
    PluginHarness h(options);
    if (!h.Boot()) return 1;
    h.ShowPage(3);
    QTest::qWait(300);
    Save(h.Workspace(), folder, "page");
    QWidget* table = h.Page(3)->findChild<QWidget*>("ProcessDataTable");
    for (const char* tool : {"m_pBtnExcp", "m_pBtnLeaveTrip"}) {
        // The timer is started before the click, so it can fire from an event loop that runs while
        // the panel is open. Its pointer and the tool name are captured by value because both
        // change with the loop.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [&, timer, tool]() {
            for (auto* panel : table->findChildren<Lumenkit::CFloatDialog*>()) {
                // A hidden or still moving panel is passed over; the next tick, 50 ms later, looks
                // again.
                if (!panel->isVisible() || panel->IsAnimating()) continue;
                // Stopping first prevents a second tick if the calls below process events.
                // deleteLater is needed because this code runs inside the timer's own signal.
                timer->stop();
                timer->deleteLater();
                // Drops the six characters of "m_pBtn": "m_pBtnLeaveTrip" becomes "leavetrip",
                // which gives leavetrip.png and leavetrip-form.png.
                const QString name = QString::fromLatin1(tool).mid(6).toLower();
                Save(h.Workspace(), folder, name);
                Save(panel->findChild<QWidget*>("wgtRoot"), folder, name + "-form");
                // Queued ahead of the click, so the answer is ready for a message box that Cancel
                // raises.
                RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
                WindowDriver::Click(panel->findChild<QAbstractButton*>("m_pBtnCancel"));
                return;
            }
        });
        timer->start(50);
        WindowDriver::Click(table->findChild<QAbstractButton*>(tool));
    }
    Horalux::AttendanceExceptionDeal exception;
    exception.SetExceptionData(kwl::Clock::NowMs(), 0);  // sign-out missing
    exception.SetLeaveHours(8.0);
    exception.MoveToDesktopCenter();  // as the exception view opens it
    exception.show();
    QTest::qWait(50);
    Save(&exception, folder, "exception-dialog");
    Horalux::AttendanceLeaveExceptionDeal goOut;
    goOut.SetExceptionData(kwl::Clock::Today().toString("yyyy-MM-dd"),
                           QDateTime(kwl::Clock::Today(), QTime(23, 0)).toMSecsSinceEpoch(), 0, 0, 0, "late");
    goOut.resize(Horalux::AttendanceLeaveExceptionDeal::kWidth,
                 Horalux::AttendanceLeaveExceptionDeal::kHeight);
    goOut.show();
    QTest::qWait(50);
    Save(&goOut, folder, "goout-dialog");
    h.Shutdown();
    return 0;
}
