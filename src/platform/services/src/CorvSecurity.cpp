/*
 * Encrypts bytes to Base64 text and back with AES-128 in CBC mode, through OpenSSL. The binary
 * form is a 16-byte IV followed by the padded cipher blocks, so the text carries all that
 * decryption needs except the key. Both directions check their input first and give an empty
 * result on failure.
 */
#include "CorvSecurity/CorvSecurity.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <memory>

namespace CorvSecurity {

namespace {

constexpr int kBlockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext()
{
    return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

const unsigned char* Bytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

}  // namespace

// The key must point to at least 16 readable bytes; AES-128 takes exactly that many, and a
// terminating NUL is not looked for. An empty string means failure, since even empty data yields
// an IV and one padding block.
std::string AesEncrypt(const void* data, size_t count, const char* key)
{
    // The limit keeps IV, data and padding within int, which the QByteArray size and the OpenSSL
    // lengths use.
    if (!key || (count > 0 && !data) || count > static_cast<size_t>(INT32_MAX - 2 * kBlockBytes)) return {};
    QByteArray out(kBlockBytes + static_cast<int>(count) + kBlockBytes, '\0');
    auto* iv = reinterpret_cast<unsigned char*>(out.data());
    if (RAND_bytes(iv, kBlockBytes) != 1) return {};
    CipherContext context = NewContext();
    int written = 0;
    int last = 0;
    auto* cipher = iv + kBlockBytes;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), iv) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher, &written, static_cast<const unsigned char*>(data),
                          static_cast<int>(count)) != 1 ||
        EVP_EncryptFinal_ex(context.get(), cipher + written, &last) != 1)
        return {};
    // Cuts the spare room. Five bytes of data give 16 + 0 + 16 = 32 bytes, or 44 Base64
    // characters; 16 bytes of data give 48, because padding then adds a whole block.
    out.resize(kBlockBytes + written + last);
    return out.toBase64().toStdString();
}

std::optional<std::string> AesDecrypt(const std::string& text, const char* key)
{
    if (!key) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& raw = *decoded;
    // IV plus at least one cipher block, in whole blocks: 32 bytes pass, 16 or 40 do not.
    if (!decoded || raw.size() < 2 * kBlockBytes || raw.size() % kBlockBytes != 0) return std::nullopt;
    const auto* iv = reinterpret_cast<const unsigned char*>(raw.constData());
    QByteArray plain(raw.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    CipherContext context = NewContext();
    int written = 0;
    int last = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), iv) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &written, iv + kBlockBytes, raw.size() - kBlockBytes) != 1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &last) != 1)
        return std::nullopt;
    // The length leaves out the padding. Encrypted empty data comes back as an empty string,
    // distinct from nullopt.
    return std::string(plain.constData(), static_cast<size_t>(written + last));
}

}  // namespace CorvSecurity
