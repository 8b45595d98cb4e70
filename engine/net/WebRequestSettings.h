#pragma once

#include <filesystem>

namespace engine {

// How web requests trust servers. Peer and host verification are always on; the only
// choice is which certificate authorities to trust: the system's (empty) or those of one
// PEM bundle file (tests point it at their own throw-away authority).
struct WebRequestSettings {
    std::filesystem::path caBundle;
};

}  // namespace engine
