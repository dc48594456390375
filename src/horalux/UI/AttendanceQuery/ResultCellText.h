#pragma once
// The cell texts that several result views write the same way.

#include <QCoreApplication>
#include <QString>
#include <cstdint>

namespace Horalux {

class ResultCellText {
    Q_DECLARE_TR_FUNCTIONS(Horalux::ResultCellText)
public:
    // Milliseconds since midnight as "HH:MM", hours not reduced modulo 24 (25:30 after midnight).
    static QString TimeText(int64_t msOfDay);
    // TimeText, or the given text for 0 (no time).
    static QString TimeOrMissing(int64_t msOfDay, const QString& missing);
    // Minutes as hours with two decimals; empty for 0.
    static QString MinutesToHoursText(int64_t minutes);
    // Hours with two decimals; empty when the value is below the double epsilon.
    static QString Hours(double hours);
    // "n/hours" of a count and an hours text; empty when the hours text is.
    static QString TimesHours(uint32_t count, const QString& hoursText);
    // A count in decimal; empty for 0.
    static QString Count(uint32_t count);
};

}  // namespace Horalux
