#pragma once
// The form side of one sub-period (times of day as QTime) with the defaults of every new
// sub-period, and the same sub-period laid on instants for the order checks.

#include <QCoreApplication>
#include <QDateTime>
#include <QTime>
#include <string>

namespace Horalux {

struct SubPeriodFormData {
    Q_DECLARE_TR_FUNCTIONS(Horalux::AttPeriodListMaintenance)

public:
    static constexpr double kDefaultHours = 8.0;
    static constexpr int kDefaultBreakMinutes = 15;

    double hours = kDefaultHours;
    QTime workBegin{8, 30};
    QTime workEnd{17, 30};
    QTime signInBegin{6, 0};
    QTime signInEnd{9, 0};
    bool mustCheckIn = true;
    QTime signOutBegin{17, 0};
    QTime signOutEnd{20, 30};
    bool mustCheckOut = true;
    bool breakEnabled = false;
    int32_t breakMinutes = kDefaultBreakMinutes;
    QTime breakBegin{10, 0};
    QTime breakEnd{10, 30};
    std::string name = tr("SubPeriod").toStdString();

    // The work end lies on the next day.
    bool CrossesMidnight() const { return workBegin > workEnd; }
};

// Instants of a sub-period. The checks only compare instants, so the day they are laid on is a
// fixed day in UTC: no daylight-saving change can shift one of them.
struct SubPeriodDateTimes {
    QDateTime workBegin, workEnd, signInBegin, signInEnd;
    bool mustCheckIn = false;
    QDateTime signOutBegin, signOutEnd;
    bool mustCheckOut = false;
    bool breakEnabled = false;
    int32_t breakMinutes = 0;
    QDateTime breakBegin, breakEnd;
    std::string name;

    static QDateTime Today(const QTime& time) { return QDateTime(ReferenceDay(), time, Qt::UTC); }
    static QDateTime Tomorrow(const QTime& time)
    {
        return QDateTime(ReferenceDay().addDays(1), time, Qt::UTC);
    }

private:
    static QDate ReferenceDay() { return QDate(2000, 1, 3); }
};

}  // namespace Horalux
