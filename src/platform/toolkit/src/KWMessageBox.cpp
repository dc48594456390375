/*
 * Shows modal message boxes and returns the code of the chosen button, with a scripting layer that
 * can answer instead of a real dialog. A call from another thread is first re-run on the
 * application's thread. There the text is recorded, then a queued answer is used if there is one,
 * then the installed handler, and only after that is a dialog built and executed. The queue, the
 * handler and the text log live in one shared state behind a mutex, which the static functions
 * lock for each access.
 */
#include "RUZAR/KWMessageBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QQueue>
#include <QThread>
#include <QVBoxLayout>

#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWPushButton.h"
#include "RUZAR/KWSubPushButton.h"

namespace RUZAR {
namespace {

// The mutex guards the three other fields. Answers are consumed first in, first out, while shown
// texts pile up until they are cleared.
struct ScriptState {
    QMutex mutex;
    QQueue<int> answers;
    QStringList shown;
    KWMessageBox::ScriptHandler handler;
};

ScriptState& State()
{
    // Allocated on the heap and not deleted, so the state stays usable while other static objects
    // are being destroyed at exit.
    static ScriptState* state = new ScriptState;
    return *state;
}

struct ButtonInfo {
    int code;
    const char* text;
    const char* objectName;
};

// Order of the buttons from left to right; the first present one is the default button.
const ButtonInfo kButtons[] = {
    {KWMessageBox::Yes, QT_TRANSLATE_NOOP("RUZAR::KWMessageBox", "Yes"), "btnYes"},
    {KWMessageBox::Ok, QT_TRANSLATE_NOOP("RUZAR::KWMessageBox", "OK"), "btnOk"},
    {KWMessageBox::No, QT_TRANSLATE_NOOP("RUZAR::KWMessageBox", "No"), "btnNo"},
    {KWMessageBox::Cancel, QT_TRANSLATE_NOOP("RUZAR::KWMessageBox", "Cancel"), "btnCancel"},
};

class MessageBoxDialog : public KWDialog {
public:
    MessageBoxDialog(QWidget* parent, const QString& title, const QString& text, int buttons)
        : KWDialog(parent, DialogCloseButton)
    {
        setObjectName(QStringLiteral("KWMessageBox"));
        SetTitle(title);
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 18, 24, 16);
        layout->setSpacing(18);
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("KWMessageBoxText"));
        label->setWordWrap(true);
        label->setMinimumWidth(280);
        label->setMaximumWidth(480);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label, 1);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addStretch(1);
        // True when no flag besides Yes is set. A lone Yes is then captioned "OK" but still
        // returns the Yes code, so callers can test for Yes in both cases.
        const bool single = (buttons & ~KWMessageBox::Yes) == 0;
        bool first = true;
        for (const ButtonInfo& info : kButtons) {
            if (!(buttons & info.code)) continue;
            QString caption = QCoreApplication::translate("RUZAR::KWMessageBox", info.text);
            if (single && info.code == KWMessageBox::Yes)
                caption = QCoreApplication::translate("RUZAR::KWMessageBox", "OK");
            // The first button present in table order gets the primary style and becomes the
            // default: with No | Cancel that is No, with Yes | No it is Yes.
            QPushButton* button = first ? static_cast<QPushButton*>(new KWPushButton(caption, this))
                                        : static_cast<QPushButton*>(new KWSubPushButton(caption, this));
            button->setObjectName(QLatin1String(info.objectName));
            button->setMinimumSize(80, 26);
            if (first) button->setDefault(true);
            first = false;
            const int code = info.code;
            QObject::connect(button, &QPushButton::clicked, this, [this, code] { done(code); });
            row->addWidget(button);
        }
        if (first) {  // no known button in the flags: one OK answering Yes
            auto* button = new KWPushButton(QCoreApplication::translate("RUZAR::KWMessageBox", "OK"), this);
            button->setObjectName(QStringLiteral("btnYes"));
            button->setMinimumSize(80, 26);
            QObject::connect(button, &QPushButton::clicked, this, [this] { done(KWMessageBox::Yes); });
            row->addWidget(button);
        }
        layout->addLayout(row);
    }

protected:
    // Closing the box yields 0, which cannot be confused with a button because a button is built
    // only if its code shares a bit with the flags.
    void OnCloseBtmClicked() override { done(0); }
};

}  // namespace

int KWMessageBox::ShowInformation(QWidget* parent, const QString& title, const QString& text, int buttons,
                                  bool extra)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // Asked from a job: the box is shown on the GUI thread (which runs the wait dialog's loop).
        int answer = 0;
        // Capturing by reference works because the calling thread stays blocked until the lambda
        // has returned. The GUI thread must be processing events meanwhile, or both sides wait
        // forever. The thread test above is needed too, since a blocking queued call to one's own
        // thread deadlocks. The parent is dropped for such calls.
        QMetaObject::invokeMethod(
            app, [&] { answer = ShowInformation(nullptr, title, text, buttons, extra); },
            Qt::BlockingQueuedConnection);
        return answer;
    }
    ScriptState& state = State();
    ScriptHandler handler;
    {
        QMutexLocker lock(&state.mutex);
        // The text is logged before any answer is chosen, so scripted and real boxes both appear
        // in ShownTexts().
        state.shown.append(text);
        if (!state.answers.isEmpty()) return state.answers.dequeue();
        handler = state.handler;
    }
    // Called on a copy after the lock is released, so a handler may itself queue answers or show
    // another box without deadlocking on the mutex.
    if (handler) return handler(title, text, buttons);
    MessageBoxDialog box(parent, title, text, buttons);
    return box.exec();
}

void KWMessageBox::PushScriptedAnswer(int answer)
{
    QMutexLocker lock(&State().mutex);
    State().answers.enqueue(answer);
}

void KWMessageBox::ClearScriptedAnswers()
{
    QMutexLocker lock(&State().mutex);
    State().answers.clear();
}

int KWMessageBox::ScriptedAnswerCount()
{
    QMutexLocker lock(&State().mutex);
    return State().answers.size();
}

// An empty handler brings back the real dialog. A call that has already copied the previous
// handler still finishes with it.
void KWMessageBox::SetScriptHandler(ScriptHandler handler)
{
    QMutexLocker lock(&State().mutex);
    State().handler = std::move(handler);
}

QStringList KWMessageBox::ShownTexts()
{
    QMutexLocker lock(&State().mutex);
    return State().shown;
}

void KWMessageBox::ClearShownTexts()
{
    QMutexLocker lock(&State().mutex);
    State().shown.clear();
}

}  // namespace RUZAR
