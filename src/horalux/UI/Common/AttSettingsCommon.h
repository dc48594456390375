#pragma once
// What the settings tabs and the holiday and event-name pages share: their style sheets, the
// cancel question and the notice that a hidden tab keeps unsaved edits.

#include <QObject>
#include <QString>

class QWidget;

namespace Horalux {

class AttSettingsCommon : public QObject {
    Q_OBJECT
public:
    // Answers of the toolkit's message box.
    static constexpr int kOkAnswer = 0x400;
    static constexpr int kCancelAnswer = 0x2000;
    static constexpr int kYesAnswer = 0x4000;
    // Button sets: OK and Cancel; Yes and No; a one-button notice.
    static constexpr int kOkCancelButtons = 0x2400;
    static constexpr int kYesNoButtons = 0x14000;
    static constexpr int kNoticeButton = 0x4000;
    static constexpr int kOkButton = 0x400;

    // Applies "<objectName>.qss" from the module's skin folder when that file loads.
    static void ApplyStyleSheet(QWidget* widget);
    // "Are you sure to cancel?" with OK and Cancel over parent; true only for OK.
    static bool ConfirmCancel(QWidget* parent);
    // The transient "<title> data has not been saved." notice.
    static void NotifyNotSaved(const QString& title);
    // Shows a question or notice titled "Prompt"; returns the pressed button.
    static int Ask(QWidget* parent, const QString& text, int buttons);

private:
    AttSettingsCommon() = default;
};

}  // namespace Horalux
