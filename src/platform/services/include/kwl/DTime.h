#pragma once
// Times as the devices hand them over: local calendar fields.

#include <QDateTime>
#include <cstdint>

namespace kwl {

class DTime {
public:
    // Local year, month, day, hour, minute, second as ms since the epoch; 0 for fields that name
    // no time.
    static int64_t MakeTime(int year, int month, int day, int hour, int minute, int second)
    {
        const QDateTime time(QDate(year, month, day), QTime(hour, minute, second));
        return time.isValid() ? time.toMSecsSinceEpoch() : 0;
    }
};

}  // namespace kwl
