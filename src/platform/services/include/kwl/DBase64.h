#pragma once
// The maker's Base64 (the standard alphabet, "=" padding, no line breaks), as the fingerprint
// templates are written: the encoded characters are written into a caller's buffer.

#include <QByteArray>
#include <cstring>

namespace kwl {

class DBase64 {
public:
    // The characters needed for length bytes (without a terminating NUL).
    static constexpr int EncodedLength(int length) { return length > 0 ? (length + 2) / 3 * 4 : 0; }

    // Encodes length bytes of source into target (capacity bytes; a NUL follows the characters
    // when there is room for it). The number of characters written; 0 when there is nothing to
    // encode or the characters do not fit, and then target is left as it was.
    static int Encode(const unsigned char* source, int length, char* target, int capacity)
    {
        const int needed = EncodedLength(length);
        if (!source || !target || needed == 0 || needed > capacity) return 0;
        const QByteArray text =
            QByteArray::fromRawData(reinterpret_cast<const char*>(source), length).toBase64();
        std::memcpy(target, text.constData(), static_cast<size_t>(needed));
        if (needed < capacity) target[needed] = '\0';
        return needed;
    }
};

}  // namespace kwl
