#pragma once
// The note of a clean stop, kept in the store's lock file. Written only after the store's
// connection closed cleanly (its log checkpointed and removed), and it names the file as it was
// left (device, inode, size, change time), so that a crash, a copy put in its place or a change by
// another program all read as "not clean". It is cleared at every opening before anything is
// written, so an unclean stop can never look clean; a torn note reads as not clean.

#include <QByteArray>
#include <QString>

namespace HoraluxHost {

class CleanStopMarker {
public:
    // The note the lock file (descriptor) holds; empty when none.
    static QByteArray Read(int lockFd);
    // True when the note tells of a clean stop of exactly the file at storePath, as it is now,
    // and no log or journal lies beside it.
    static bool ShowsCleanStop(const QByteArray& note, const QString& storePath);
    // Removes the note and flushes the lock file; false when that failed (then the store must not
    // be written: a crash could later look like a clean stop).
    static bool Clear(int lockFd);
    // Puts back a note read at opening, when the store was refused: it is checked against the
    // file again at the next opening, so it cannot make a changed store look clean.
    static void Restore(int lockFd, const QByteArray& note);
    // Notes a clean stop of the file at storePath; call only after its connection closed cleanly.
    static void Record(int lockFd, const QString& storePath);
};

}  // namespace HoraluxHost
