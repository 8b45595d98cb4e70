#pragma once

#include <string>
#include <string_view>

namespace engine {

// MD5 digests (OpenSSL). Only for protocols that require it, such as request signatures a
// service checks; never for passwords or anything that must resist forgery on its own.
class Md5 {
public:
    // The digest of the bytes as 32 lowercase hexadecimal digits.
    static std::string Hex(std::string_view bytes);
};

}  // namespace engine
