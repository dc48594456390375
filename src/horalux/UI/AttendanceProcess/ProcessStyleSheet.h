#pragma once
// The processing forms' own style sheets: the file named after the widget's object name plus
// ".qss" in the skin folder "Horalux/Attendance", applied only when it loads.

#include <QString>

class QWidget;

namespace Horalux {

class ProcessStyleSheet {
public:
    // Applies the sheet to the widget; returns the sheet (empty when none loaded).
    static QString Apply(QWidget* widget);
};

}  // namespace Horalux
