#pragma once
// A new store comes into being whole: the database (schema, application id, version, WAL mode)
// and its key are made under temporary names in the data folder, flushed with the folder, then
// renamed into place, the key first. A crash leaves either no store (temporary files that the
// next start removes, perhaps a key already in place, which is kept) or a whole one; never a
// half-made store under the real name.

#include <QString>
#include <QStringList>

namespace HoraluxHost {

class StoreCreation {
public:
    // The key file that seals the secrets of the store at storePath.
    static QString KeyPath(const QString& storePath);
    // Creates the store at path (whose instance lock the caller holds), replacing an empty file
    // that a crash during an older start left there. Keeps a valid key already beside it.
    static bool Create(const QString& path, QString* error);
    // Beside an existing store: true when its key is usable. A missing or empty key is made anew
    // (atomically) when no stored value is sealed; otherwise the store is refused with a text
    // naming the key file, and both files are left as they are. So is a key that opens none of
    // sealedSamples (values of the store as stored): it is another store's.
    static bool EnsureKey(const QString& path, bool holdsSealedValues, const QStringList& sealedSamples,
                          QString* error);
};

}  // namespace HoraluxHost
