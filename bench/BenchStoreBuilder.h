#pragma once
// Fills a fresh store with a company of `persons` persons in ten departments, each on one of four
// weekly shifts (day, split, night, free; weekends are rest days), four punches on every working
// day of the range (and the days around it), and on 2% of the days a day off or a sign-in
// correction as the processing page stores them.

#include <QDate>
#include <cstdint>

namespace HoraluxHost {
class HostStore;
class StoreAccessControl;
class StoreUserDataManager;
}  // namespace HoraluxHost

namespace HoraluxBench {

struct BenchShape {
    int persons = 5000;
    int days = 31;
    QDate first = QDate(2024, 3, 1);
};

// Returns the number of punches stored.
int64_t BuildBenchStore(HoraluxHost::HostStore& store, HoraluxHost::StoreAccessControl& access,
                        HoraluxHost::StoreUserDataManager& users, const BenchShape& shape);

}  // namespace HoraluxBench
