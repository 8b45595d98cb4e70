/*
 * Turns bytes into Base64 text with one OpenSSL call; empty or oversized input gives an empty
 * string.
 */
#include "engine/platform/Base64.h"

#include <openssl/evp.h>

#include <climits>

namespace engine {

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // EVP_EncodeBlock counts in int, so the longer encoded text must fit as well.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) return {};
    // Four bytes need 4 * (6 / 3) = 8 characters.
    std::string encoded(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock writes a terminating NUL after the text.
    encoded.push_back('\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    encoded.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
    return encoded;
}

}  // namespace engine
