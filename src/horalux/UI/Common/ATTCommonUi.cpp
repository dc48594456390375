// The widget half of ATTCommon: notifications, the progress bar and the confirmation box.
#include "Core/ATTCommon.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"

namespace Horalux {

namespace {
constexpr int kYesNoButtons = 0x14000;  // Yes | No
constexpr int kYesAnswer = 0x4000;
}  // namespace

void ATTCommon::AddTextNotification(const QString& text)
{
    RUZAR::KWMessageNotify::AddTextNotification(text);
}

void ATTCommon::AddFileNotification(const QString& text, const QString& filePath)
{
    RUZAR::KWMessageNotify::AddFileNotification(text, filePath);
}

void ATTCommon::ShowModalProgressBar(bool show)
{
    RUZAR::KWMessageNotify::ShowModalProgressBar(show);
}

bool ATTCommon::ShowConfirmBox(QWidget* parent, const QString& text)
{
    return RUZAR::KWMessageBox::ShowInformation(parent, tr("Prompt"), text, kYesNoButtons) == kYesAnswer;
}

}  // namespace Horalux
