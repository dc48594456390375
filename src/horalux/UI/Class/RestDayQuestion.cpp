/*
 * Shows the OK/Cancel box and writes the answer into the caller's flag, which is the sole memory
 * here: true skips the box, false brings it up again on the next call.
 */
#include "RestDayQuestion.h"

#include <QCoreApplication>

#include "RUZAR/KWMessageBox.h"

namespace Horalux {

bool RestDayQuestion::Confirm(QWidget* parent, bool& confirmed)
{
    if (confirmed) return true;
    const int answer = RUZAR::KWMessageBox::ShowInformation(
        parent, QCoreApplication::translate("Horalux::RestDayQuestion", "Prompt"),
        QCoreApplication::translate("Horalux::RestDayQuestion",
                                    "There is some day no period, are you sure default to be rest?"),
        RUZAR::KWMessageBox::Ok | RUZAR::KWMessageBox::Cancel);
    confirmed = answer == RUZAR::KWMessageBox::Ok;
    return confirmed;
}

}  // namespace Horalux
