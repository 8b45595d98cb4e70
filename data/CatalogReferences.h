#pragma once

#include <functional>
#include <string_view>

namespace Corvane::Brasswing {

// The names other asset files define that the catalog's records refer to, as the game has
// already loaded them: sprite pictures, pool keys and wave templates. A check left empty is
// not made, for a catalog read on its own.
struct CatalogReferences {
    using NameCheck = std::function<bool(std::string_view name)>;

    NameCheck isKnownPicture;
    // Any pooler's pool id.
    NameCheck isKnownPoolKey;
    // A loaded wave-controller template's name.
    NameCheck isKnownWaveTemplate;
};

}  // namespace Corvane::Brasswing
