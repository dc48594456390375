#pragma once
// What the tests read of and script into the host toolkit: posted notifications and the answers
// of message boxes.

#include <QStringList>

namespace ToolkitProbe {
// The texts posted since the last call.
QStringList TakeNotifications();
// Answers every following message box with this button value (0x4000 Yes, 0x10000 No).
void AnswerMessageBoxes(int button);
}  // namespace ToolkitProbe
