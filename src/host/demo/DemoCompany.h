#pragma once
// A sample company for trying the program: departments on two levels below the company, 60
// persons, day, split, night and free periods, daily, weekly and monthly shifts, department and
// person schedules with "Overtime Valid", two holidays, two months of punches up to now, a few
// leave and correction entries. The same seed and instant always give the same company.

#include <QDateTime>
#include <QString>
#include <memory>

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}

namespace HoraluxHost {

class HostServices;

class DemoCompany {
public:
    static constexpr quint32 kDefaultSeed = 20260317;
    static constexpr int kPersons = 60;

    struct Counts {
        int departments = 0;
        int persons = 0;
        int periods = 0;
        int shifts = 0;
        int holidays = 0;
        int punches = 0;
        int leaves = 0;
        int corrections = 0;
    };

    // Fills a store that holds no persons yet, through the host interfaces. False, with a text,
    // when a write was refused.
    static bool Populate(CorvLogic::IAccessControl& access, CorvModel::ACSUserDataManager& users,
                         const QDateTime& now, quint32 seed, Counts* counts, QString* error);

    // Opens the demo store in dataDir with simulated devices; a new store is populated first.
    static std::unique_ptr<HostServices> Open(const QString& dataDir, QString* error);
};

}  // namespace HoraluxHost
