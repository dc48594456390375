#pragma once
// The folder the save dialogs propose: the folder of the last file a save dialog gave, while it
// exists, else the user's documents folder (the home folder when there is none). Never the
// working directory, which is the program's resources folder. Kept for the running program.

#include <QString>

namespace Horalux {

class SaveFolder {
public:
    // The folder to propose, absolute.
    static QString Current();
    // The proposed file: the name in the current folder; an absolute path stays as it is.
    static QString Proposal(const QString& fileName);
    // Notes the folder of a path a save dialog gave; an empty path (a cancelled dialog) changes
    // nothing.
    static void Remember(const QString& chosenPath);
    // Notes a folder itself (the report window reports the folder of its export).
    static void RememberFolder(const QString& folder);
};

}  // namespace Horalux
