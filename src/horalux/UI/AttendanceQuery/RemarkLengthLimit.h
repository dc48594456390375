#pragma once
// Keeps a remark within a byte budget of the local 8-bit encoding (UTF-8 here) while it is typed:
// a longer text is cut to its longest leading part that fits, never inside a character, and the
// cursor keeps its place (or goes to the end when that place is gone).

class QTextEdit;

namespace Horalux {

class RemarkLengthLimit {
public:
    static constexpr int kRemarkBytes = 100;
    // Returns true when the text was cut.
    static bool Apply(QTextEdit* edit, int maxBytes = kRemarkBytes);
};

}  // namespace Horalux
