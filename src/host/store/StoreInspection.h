#pragma once
// Looks at the files of an existing store before anything writes to them: the names beside it,
// a journal left by a crash, and the file itself through a read-only connection. A refusal
// comes with a text for the user that names the file and says what to do.

#include <QString>
#include <QStringList>
#include <functional>

namespace HoraluxHost {

class StoreInspection {
public:
    // Called before a check that may take long (a large store after an unclean stop), with a text
    // to show the user meanwhile.
    struct LongCheckNotice {
        std::function<void(const QString&)> notify;
        qint64 fromBytes = 0;  // told only for a store at least this large
    };

    // What the inspection of an existing store found.
    struct Result {
        bool ok = false;
        bool holdsSealedValues = false;  // card, door or issuer passwords sealed with the key
        // A few of those values as stored, for the key to be tried on; empty when none was read.
        QStringList sealedSamples;
        QString error;
    };

    // Before the instance lock or SQLite create anything: refuses a store (or a log or journal of
    // it) that is not a file or is read-only, and a log or journal whose store is missing.
    static bool CheckFiles(const QString& path, QString* error);
    // True when a rollback journal beside the store holds a transaction a crash cut short.
    static bool HasHotJournal(const QString& path);
    // Rolls a hot journal back as any SQLite writer would on opening, so that the store holds its
    // last committed state; false and a text when that fails.
    static bool RollBackHotJournal(const QString& path, QString* error);
    // Looks at an existing store without writing to it: emptiness, header, application id and
    // schema version always, SQLite's quick check when `full`. What the look created beside a
    // refused store (the log and its index) is removed again.
    static Result Inspect(const QString& path, bool full, const LongCheckNotice& notice);
};

}  // namespace HoraluxHost
