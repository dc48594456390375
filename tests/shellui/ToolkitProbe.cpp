/*
 * Reads and clears the toolkit's notifications and scripts its message boxes through static calls,
 * so an answer set by one test lasts until 0 removes the handler.
 */
#include "ToolkitProbe.h"

#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"

namespace ToolkitProbe {

QStringList TakeNotifications()
{
    const QStringList texts = RUZAR::KWMessageNotify::NotificationTexts();
    RUZAR::KWMessageNotify::ClearNotifications();
    return texts;
}

void AnswerMessageBoxes(int button)
{
    if (button == 0) {
        RUZAR::KWMessageBox::SetScriptHandler({});
        return;
    }
    RUZAR::KWMessageBox::SetScriptHandler([button](const QString&, const QString&, int) { return button; });
}

}  // namespace ToolkitProbe
