#pragma once
// AES for texts that travel to attendance display terminals. AES-128-CBC with a fresh random IV and
// PKCS#7 padding; the result text is the Base64 of IV followed by the cipher text. The key is
// exactly 16 bytes (kKeyBytes).

#include <cstddef>
#include <optional>
#include <string>

#include "platform_services_export.h"

namespace CorvSecurity {

constexpr size_t kKeyBytes = 16;

// Encrypts count bytes at data with the 16 key bytes at key. Empty when encryption fails (no key).
PLATFORM_SERVICES_EXPORT std::string AesEncrypt(const void* data, size_t count, const char* key);

// The plain bytes of a text made by AesEncrypt with the same key; none when the text is not one.
PLATFORM_SERVICES_EXPORT std::optional<std::string> AesDecrypt(const std::string& text, const char* key);

}  // namespace CorvSecurity
