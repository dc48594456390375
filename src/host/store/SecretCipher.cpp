/*
 * Turns texts into sealed AES-256-GCM strings and back, using a 32-byte key read from a file. A
 * cipher object comes only from the static Open or, for a moment, from OpensAny; both turn away a
 * key of another length, so Seal and Unseal hand m_key to OpenSSL without checking it again.
 * Sealed bytes are laid out as nonce, body, tag, then written as base64 behind the prefix, and
 * Unseal cuts them apart by the same sizes.
 */
#include "store/SecretCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

#include "store/DurableFile.h"

namespace HoraluxHost {

namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
constexpr mode_t kOwnerOnlyFile = 0600;
const QLatin1String kPrefix("aes1:");

QString Tr(const char* text)
{
    return QCoreApplication::translate("HoraluxHost::SecretCipher", text);
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

}  // namespace

// The order of the tests decides the answer: a directory exists but is no file, so it is
// Unreadable, and a file of 0 bytes is Empty before it could count as WrongSize. Valid speaks of
// length and access only; whether the key fits the stored texts is for OpensAny to tell.
SecretCipher::KeyFile SecretCipher::Inspect(const QString& keyPath)
{
    const QFileInfo info(keyPath);
    if (!info.exists()) return KeyFile::Missing;
    if (!info.isFile()) return KeyFile::Unreadable;
    if (info.size() == 0) return KeyFile::Empty;
    if (info.size() != kKeyBytes) return KeyFile::WrongSize;
    QFile file(keyPath);
    return file.open(QIODevice::ReadOnly) ? KeyFile::Valid : KeyFile::Unreadable;
}

bool SecretCipher::WriteNewKey(const QString& path)
{
    std::array<unsigned char, kKeyBytes> bytes{};
    // Without random bytes no file is created at all, so an all-zero key never reaches the disk.
    if (RAND_bytes(bytes.data(), kKeyBytes) != 1) return false;
    const QByteArray key(reinterpret_cast<const char*>(bytes.data()), kKeyBytes);
    return DurableFile::WriteNew(path, key, kOwnerOnlyFile);
}

std::unique_ptr<SecretCipher> SecretCipher::Open(const QString& keyPath, QString* error)
{
    QByteArray key;
    ::chmod(keyPath.toUtf8().constData(), kOwnerOnlyFile);
    QFile file(keyPath);
    if (file.open(QIODevice::ReadOnly)) key = file.readAll();
    // A file that did not open leaves key empty, so this one test covers both a missing file and
    // one of the wrong length.
    if (key.size() != kKeyBytes) {
        if (error) *error = Tr("The key file %1 cannot be read.").arg(QDir::toNativeSeparators(keyPath));
        return nullptr;
    }
    return std::unique_ptr<SecretCipher>(new SecretCipher(key));
}

bool SecretCipher::OpensAny(const QString& keyPath, const QStringList& sealed)
{
    QFile file(keyPath);
    const QByteArray key = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (key.size() != kKeyBytes) return false;
    const SecretCipher cipher(key);
    return std::any_of(sealed.begin(), sealed.end(), [&](const QString& text) { return cipher.Opens(text); });
}

QString SecretCipher::Seal(const QString& plain) const
{
    if (plain.isEmpty()) return plain;
    const QByteArray input = plain.toUtf8();
    // The base64 text is longer than the input: 4 bytes of UTF-8 give 12 + 4 + 16 = 32 bytes, 44
    // characters of base64 and 49 with the prefix.
    QByteArray sealed(kNonceBytes + input.size() + kTagBytes, '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    auto* body = nonce + kNonceBytes;
    auto* tag = body + input.size();
    Context context(EVP_CIPHER_CTX_new());
    int length = 0;
    // Each call draws a new nonce, since GCM must not use one twice with the same key; equal texts
    // therefore seal to different strings. The tag can be fetched only after the final step.
    const bool ok =
        context && RAND_bytes(nonce, kNonceBytes) == 1 &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(m_key.constData()), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), body, &length,
                          reinterpret_cast<const unsigned char*>(input.constData()), input.size()) == 1 &&
        EVP_EncryptFinal_ex(context.get(), body + length, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
    return ok ? kPrefix + QString::fromLatin1(sealed.toBase64()) : QString();
}

QString SecretCipher::Open(const QString& stored) const
{
    if (!stored.startsWith(kPrefix)) return stored;
    QString plain;
    return Unseal(stored, &plain) ? plain : QString("");
}

bool SecretCipher::Opens(const QString& stored) const
{
    QString plain;
    return stored.startsWith(kPrefix) && Unseal(stored, &plain);
}

bool SecretCipher::Unseal(const QString& stored, QString* plainText) const
{
    QByteArray sealed = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    const int bodySize = sealed.size() - kNonceBytes - kTagBytes;
    // Anything under 28 bytes cannot hold both nonce and tag; exactly 28 is an empty body.
    if (bodySize < 0) return false;
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    auto* body = nonce + kNonceBytes;
    auto* tag = body + bodySize;
    QByteArray plain(bodySize + kTagBytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    Context context(EVP_CIPHER_CTX_new());
    const auto* key = reinterpret_cast<const unsigned char*>(m_key.constData());
    int length = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &length, body, bodySize) != 1)
        return false;
    const int total = length;
    // The tag must be set before the final call, which compares it. Until that succeeds the
    // decrypted bytes are unproven, so plainText stays untouched on failure.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + total, &length) != 1)
        return false;  // not sealed with this key, or altered
    *plainText = QString::fromUtf8(plain.constData(), total + length);
    return true;
}

}  // namespace HoraluxHost
