#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, with its "=" padding, no line breaks), from OpenSSL.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
};

}  // namespace engine
