#pragma once
// Transient notifications in the corner of the active window, and a modal busy bar.
// One object per process: KWSingleton<KWMessageNotify>::Instance() or KWMessageNotify::Instance();
// the operations are static, so both `KWMessageNotify::AddTextNotification(t)` and
// `KWSingleton<KWMessageNotify>::Instance().AddTextNotification(t)` work. GUI thread only.
//
// Test hooks: Notifications() lists what was posted since the last ClearNotifications().

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "RUZAR/KWSingleton.h"
#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWMessageNotify : public QObject {
    Q_OBJECT
public:
    struct Notification {
        QString text;
        QString filePath;  // empty for a text notification
    };
    static constexpr int kDisplayMs = 3000;

    KWMessageNotify();
    ~KWMessageNotify() override;
    static KWMessageNotify& Instance();

    static void AddTextNotification(const QString& text);
    // A notification offering the written file (click opens its folder).
    static void AddFileNotification(const QString& text, const QString& filePath);
    static void ShowModalProgressBar(bool show);
    static bool IsModalProgressBarShown();

    // --- test hooks ---
    static QList<Notification> Notifications();
    static QStringList NotificationTexts();
    static void ClearNotifications();
    // false: notifications are only logged, no popup is shown (default true).
    static void SetPopupsEnabled(bool enabled);

signals:
    void SignalNotificationAdded(const QString& text, const QString& filePath);

private:
    void Post(const QString& text, const QString& filePath);
    void ShowPopup(const QString& text, const QString& filePath);
    void RestackPopups();

    struct Private;
    Private* d;
};

// KWSingleton<KWMessageNotify> is the same object as KWMessageNotify::Instance().
template <>
inline KWMessageNotify& KWSingleton<KWMessageNotify>::Instance()
{
    return KWMessageNotify::Instance();
}

}  // namespace RUZAR
