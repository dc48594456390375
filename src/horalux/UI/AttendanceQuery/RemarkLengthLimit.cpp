/*
 * Trims an edit's text to a byte budget in place.
 */
#include "RemarkLengthLimit.h"

#include <QTextCursor>
#include <QTextEdit>

#include "Lumenkit/CommonFun.h"

namespace Horalux {

bool RemarkLengthLimit::Apply(QTextEdit* edit, int maxBytes)
{
    const QString text = edit->toPlainText();
    const QString fitting = Lumenkit::CommonFun::GetLocal8BitValidByteLenString(text, maxBytes);
    // Fitting text is left alone, which also ends the recursion when a textChanged slot calls
    // this.
    if (fitting == text) return false;
    // Read first, because setPlainText moves the cursor to the start.
    const int position = edit->textCursor().position();
    edit->setPlainText(fitting);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position <= fitting.size() ? position : fitting.size());
    edit->setTextCursor(cursor);
    return true;
}

}  // namespace Horalux
