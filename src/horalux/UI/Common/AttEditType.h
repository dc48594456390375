#pragma once
// Kinds of validated line edit: each decides the input pattern, the text's byte limit and, for
// minutes and days, the value range.

namespace Horalux {

enum AttEditType {
    AttEditName = 1,     // no \ / : * ? " < > |; at most 20 bytes
    AttEditMinutes = 2,  // digits, 0 to 1440
    AttEditDays = 3,     // digits, 1 to 31
    AttEditInteger = 4,  // digits, at most 4 bytes
    AttEditNumber = 5,   // digits, at most 4 bytes
    AttEditDecimal = 6   // digits and ".", at most 4 bytes
};

}  // namespace Horalux
