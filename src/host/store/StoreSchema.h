#pragma once
// The store's schema as a list of migration steps: step N turns schema version N into N + 1.
// Steps only ever append; a released step is never edited.

namespace HoraluxHost {

struct StoreSchema {
    // The number of steps, which is the newest version.
    static int StepCount();
    // The SQL of the step from version `from` to from + 1 (DDL and constant seed rows only).
    static const char* Step(int from);
};

}  // namespace HoraluxHost
