/*
 * Static helpers without shared state: one loads a widget's style sheet, the others pass
 * translated text to the message box or the notification.
 */
#include "AttSettingsCommon.h"

#include <QWidget>

#include "Core/ATTCommon.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWMessageBox.h"

namespace Horalux {

namespace {
const char* const kSkinFolder = "Horalux/Attendance";
const char* const kStyleSuffix = ".qss";
}  // namespace

void AttSettingsCommon::ApplyStyleSheet(QWidget* widget)
{
    if (!widget) return;
    QString sheet;
    // The object name picks the file, so it must be set before this call; a widget named "page"
    // looks for "page.qss". If loading fails, the widget keeps its present style.
    const QString path = Lumenkit::CommonFun::GetSkinPath(QString::fromLatin1(kSkinFolder),
                                                          widget->objectName() + QLatin1String(kStyleSuffix));
    if (Lumenkit::CommonFun::loadStyleSheet(path, sheet)) widget->setStyleSheet(sheet);
}

bool AttSettingsCommon::ConfirmCancel(QWidget* parent)
{
    return Ask(parent, tr("Are you sure to cancel?"), kOkCancelButtons) == kOkAnswer;
}

void AttSettingsCommon::NotifyNotSaved(const QString& title)
{
    ATTCommon::AddTextNotification(QStringLiteral("%1 %2").arg(title, tr("data has not been saved.")));
}

int AttSettingsCommon::Ask(QWidget* parent, const QString& text, int buttons)
{
    return RUZAR::KWMessageBox::ShowInformation(parent, tr("Prompt"), text, buttons);
}

}  // namespace Horalux
