#pragma once
// The store's schema as a list of migration steps: step N turns schema version N into N + 1.
// Steps only ever append; a released step is never edited.

struct sqlite3;

namespace HoraluxHost {

struct StoreSchema {
    // The number of steps, which is the newest version.
    static int StepCount();
    // The SQL of the step from version `from` to from + 1 (DDL and constant seed rows only).
    static const char* Step(int from);
    // Inside the caller's write transaction: runs the steps from the file's user_version to the
    // newest and stamps the version and applicationId. False at the first failure.
    static bool Apply(sqlite3* db, int applicationId);
};

}  // namespace HoraluxHost
