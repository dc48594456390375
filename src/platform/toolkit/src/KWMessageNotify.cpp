/*
 * Keeps a log of notifications, shows them as popups stacked in a corner, and manages a single
 * busy dialog. The static functions work on one instance created on first use. Notifications from
 * other threads are queued to the application's thread, where Post() logs, emits the signal and,
 * if allowed, shows a popup. A popup closes on a timer, and its destruction triggers a restack of
 * the remaining ones. The log, popup list and progress pointer have no lock, so apart from adding
 * notifications the functions belong on the GUI thread.
 */
#include "RUZAR/KWMessageNotify.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "RUZAR/KWDialog.h"

namespace RUZAR {
namespace {

constexpr int kPopupWidth = 320;
constexpr int kPopupMargin = 16;
constexpr int kPopupGap = 8;
constexpr int kMaxPopups = 5;

// One corner message: a frameless tool window that closes itself after kDisplayMs.
class NotificationPopup : public QWidget {
public:
    NotificationPopup(const QString& text, const QString& filePath)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("KWMessageNotifyPopup"));
        // Closing also deletes the popup, and the resulting destroyed() signal is what lets the
        // remaining popups move into the gap.
        setAttribute(Qt::WA_DeleteOnClose);
        // Keeps keyboard focus in the window the user is working in.
        setAttribute(Qt::WA_ShowWithoutActivating);
        // A plain QWidget subclass does not paint a style sheet background or border without this
        // attribute.
        setAttribute(Qt::WA_StyledBackground, true);
        setStyleSheet(QStringLiteral(
            "QWidget#KWMessageNotifyPopup{background:#ffffff;border:1px solid #d5dbe3;border-left:4px solid "
            "#2f7de1;"
            "border-radius:4px;} QLabel{color:#2b2f36;font-size:13px;background:transparent;border:none;}"
            "QPushButton{color:#2f7de1;background:transparent;border:none;text-decoration:underline;}"));
        setFixedWidth(kPopupWidth);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(14, 10, 12, 10);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("KWMessageNotifyText"));
        label->setWordWrap(true);
        layout->addWidget(label);
        if (!filePath.isEmpty()) {
            auto* open =
                new QPushButton(QCoreApplication::translate("RUZAR::KWMessageNotify", "Open folder"), this);
            open->setObjectName(QStringLiteral("KWMessageNotifyOpen"));
            open->setCursor(Qt::PointingHandCursor);
            // Opens the containing folder, not the file: for "/tmp/out/a.csv" the button opens
            // "/tmp/out". The path is captured by value because the click comes long after the
            // constructor has returned.
            const QString folder = QFileInfo(filePath).absolutePath();
            QObject::connect(open, &QPushButton::clicked, this,
                             [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
            layout->addWidget(open, 0, Qt::AlignLeft);
        }
        adjustSize();
        // With the popup as context object, the timer is dropped if the popup is destroyed
        // earlier.
        QTimer::singleShot(KWMessageNotify::kDisplayMs, this, &QWidget::close);
    }
};

}  // namespace

// The QPointers turn null by themselves when a widget is deleted, whether by its timer, by the
// user or by a parent window, so the lists never hold dangling pointers.
struct KWMessageNotify::Private {
    QList<Notification> log;
    QList<QPointer<QWidget>> popups;
    QPointer<KWDialog> progress;
    bool popupsEnabled = true;
};

KWMessageNotify::KWMessageNotify() : d(new Private) {}

KWMessageNotify::~KWMessageNotify()
{
    delete d;
}

KWMessageNotify& KWMessageNotify::Instance()
{
    // The initializer runs once even if several threads arrive together. Moving the object has to
    // happen here, because moveToThread() must be called from the thread that currently owns the
    // object.
    static KWMessageNotify* instance = [] {
        auto* created = new KWMessageNotify;
        if (QCoreApplication* app = QCoreApplication::instance())
            created->moveToThread(app->thread());  // first use may be on a pool thread
        return created;
    }();
    return *instance;
}

void KWMessageNotify::AddTextNotification(const QString& text)
{
    AddFileNotification(text, QString());
}

// From another thread this returns before the entry is logged, so Notifications() may not contain
// it yet. The strings are copied into the lambda because the caller's references may be gone when
// it runs.
void KWMessageNotify::AddFileNotification(const QString& text, const QString& filePath)
{
    KWMessageNotify& self = Instance();
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // From a job on the thread pool: posted to the GUI thread, where the log and the popups live.
        QMetaObject::invokeMethod(
            app, [text, filePath] { Instance().Post(text, filePath); }, Qt::QueuedConnection);
        return;
    }
    self.Post(text, filePath);
}

void KWMessageNotify::Post(const QString& text, const QString& filePath)
{
    d->log.append({text, filePath});
    emit SignalNotificationAdded(text, filePath);
    // Logging and the signal happen regardless of this test. The cast fails under a plain
    // QCoreApplication, where widgets cannot be created.
    if (d->popupsEnabled && qobject_cast<QApplication*>(QCoreApplication::instance()))
        ShowPopup(text, filePath);
}

void KWMessageNotify::ShowPopup(const QString& text, const QString& filePath)
{
    auto* popup = new NotificationPopup(text, filePath);
    d->popups.prepend(popup);
    // New popups go to the front, so the last entry is the oldest. takeLast() shrinks the list
    // before the widget closes, which guarantees that the loop ends; a sixth popup pushes out one
    // old one.
    while (d->popups.size() > kMaxPopups) {
        if (QWidget* old = d->popups.takeLast()) old->close();
    }
    // QPointers are already cleared when destroyed() is emitted, so the restack finds a null entry
    // for the dead popup and removes it.
    connect(popup, &QObject::destroyed, this, [this] { RestackPopups(); });
    RestackPopups();
    popup->show();
}

void KWMessageNotify::RestackPopups()
{
    d->popups.removeAll(QPointer<QWidget>());
    // Popups align to the active window's frame, or to the primary screen's available area when no
    // window is active.
    QWidget* anchor = QApplication::activeWindow();
    QRect area;
    if (anchor)
        area = anchor->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Stacks upward with the newest at the bottom. With area.bottom() at 999 the first limit is
    // 983; a popup 60 high is placed at y = 923, and the next limit becomes 983 - 68 = 915.
    int bottom = area.bottom() - kPopupMargin;
    for (const QPointer<QWidget>& popup : qAsConst(d->popups)) {
        if (!popup) continue;
        popup->move(area.right() - kPopupMargin - popup->width(), bottom - popup->height());
        bottom -= popup->height() + kPopupGap;
    }
}

// Calls are not counted: a second show is ignored while the dialog exists, and one hide removes it
// however many shows came before. It uses show() rather than exec(), so the caller continues at
// once.
void KWMessageNotify::ShowModalProgressBar(bool show)
{
    Private* d = Instance().d;
    if (!show) {
        if (d->progress) {
            d->progress->hide();
            d->progress->deleteLater();
        }
        // Cleared right away because deleteLater() leaves the dialog alive until the event loop
        // runs. A new show before then builds a fresh dialog instead of finding the dying one.
        d->progress.clear();
        return;
    }
    if (d->progress) return;
    auto* dialog = new KWDialog(QApplication::activeWindow(), KWDialog::DialogNoTitleBar);
    dialog->setObjectName(QStringLiteral("KWModalProgressBar"));
    dialog->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    auto* label = new QLabel(QCoreApplication::translate("RUZAR::KWMessageNotify", "Please wait..."), dialog);
    layout->addWidget(label);
    auto* bar = new QProgressBar(dialog);
    bar->setRange(0, 0);  // busy
    bar->setTextVisible(false);
    bar->setFixedWidth(260);
    layout->addWidget(bar);
    d->progress = dialog;
    dialog->show();
}

bool KWMessageNotify::IsModalProgressBarShown()
{
    return !Instance().d->progress.isNull();
}

QList<KWMessageNotify::Notification> KWMessageNotify::Notifications()
{
    return Instance().d->log;
}

QStringList KWMessageNotify::NotificationTexts()
{
    QStringList texts;
    for (const Notification& n : qAsConst(Instance().d->log)) texts.append(n.text);
    return texts;
}

void KWMessageNotify::ClearNotifications()
{
    Instance().d->log.clear();
}

void KWMessageNotify::SetPopupsEnabled(bool enabled)
{
    Instance().d->popupsEnabled = enabled;
}

}  // namespace RUZAR
