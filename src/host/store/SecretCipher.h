#pragma once
// Protects the secrets of the person tables (card and door passwords): AES-256-GCM with a key
// kept in an owner-only file beside the store. Passwords must be readable back, so they are
// encrypted rather than hashed. Never log what passes through here.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace HoraluxHost {

class SecretCipher {
public:
    // What lies under a key file's name.
    enum class KeyFile { Valid, Missing, Empty, WrongSize, Unreadable };
    static KeyFile Inspect(const QString& keyPath);
    // Writes a fresh random key into a new file (0600) and flushes it to the disk; nothing is left
    // under path on failure. The store's opening renames it into place.
    static bool WriteNewKey(const QString& path);
    // Reads the key file (made owner-only); null and a text naming the file when it is not a key.
    // Never creates one: the store's opening does, before anything can be sealed.
    static std::unique_ptr<SecretCipher> Open(const QString& keyPath, QString* error);
    // True when the key in the file opens one of the sealed texts; the file is only read.
    static bool OpensAny(const QString& keyPath, const QStringList& sealed);

    // An empty text stays empty; anything else becomes "aes1:" and the encoded sealed bytes.
    // A null text when encryption failed.
    QString Seal(const QString& plain) const;
    // Texts without the prefix were written by other tools in the clear and pass unchanged; a
    // sealed text that does not open (another key, damage) gives an empty text.
    QString Open(const QString& stored) const;
    // True when the stored text is sealed and opens with this key.
    bool Opens(const QString& stored) const;

private:
    explicit SecretCipher(QByteArray key) : m_key(std::move(key)) {}
    // Opens a sealed text (after its prefix); false when it is not sealed with this key.
    bool Unseal(const QString& stored, QString* plainText) const;
    QByteArray m_key;
};

}  // namespace HoraluxHost
