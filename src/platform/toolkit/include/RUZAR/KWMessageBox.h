#pragma once
// Modal message box. ShowInformation returns the code of the button pressed, 0 when closed otherwise.
// Button flags (or-ed): Ok 0x400, Cancel 0x2000, Yes 0x4000, No 0x10000.
//   0x4000 one button (labelled "OK", answers 0x4000); 0x14000 Yes + No; 0x2400 (9216) OK + Cancel.
//
// Test hooks: PushScriptedAnswer queues answers; while the queue is not empty the box is not shown,
// the next answer is returned at once and the text is logged. ShownTexts lists every text asked
// (scripted or shown), oldest first.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform_toolkit_export.h"

class QWidget;

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWMessageBox {
public:
    enum Button { Ok = 0x400, Cancel = 0x2000, Yes = 0x4000, No = 0x10000 };

    static int ShowInformation(QWidget* parent, const QString& title, const QString& text, int buttons = Yes,
                               bool extra = false);

    // --- test hooks ---
    static void PushScriptedAnswer(int answer);
    static void ClearScriptedAnswers();
    static int ScriptedAnswerCount();
    // A handler consulted when the queue is empty (returns the answer; the box is not shown). Empty = none.
    using ScriptHandler = std::function<int(const QString& title, const QString& text, int buttons)>;
    static void SetScriptHandler(ScriptHandler handler);
    static QStringList ShownTexts();
    static void ClearShownTexts();
};

}  // namespace RUZAR
