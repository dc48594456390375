#pragma once
// A widget's own style sheet: the file named after its object name plus ".qss" in the skin
// folder "Horalux/Attendance", applied only when it loads.

#include <QString>

class QWidget;

namespace Horalux {

class OwnStyleSheet {
public:
    // Applies the sheet to the widget; returns the sheet (empty when none loaded).
    static QString Apply(QWidget* widget);
};

}  // namespace Horalux
