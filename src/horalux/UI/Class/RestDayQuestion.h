#pragma once
// The question every cycle table asks once before it collects days without a period as rest days.

class QWidget;

namespace Horalux {

class RestDayQuestion {
public:
    // True when empty days may become rest days: confirmed already, or the user answers OK now
    // (then confirmed is set).
    static bool Confirm(QWidget* parent, bool& confirmed);

private:
    RestDayQuestion() = delete;
};

}  // namespace Horalux
