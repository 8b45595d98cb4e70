#pragma once

#include "engine/storage/JsonRecord.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

// How much outside JSON text may ask of the game.
struct JsonLimits {
    std::size_t maxBytes;
    // Arrays and objects inside one another; a scalar at the top is depth 0.
    std::size_t maxDepth;
};

// The one way in for JSON that comes from outside the program: the stored document,
// authored files, recipes. It never throws on bad text and never lets the text decide how
// deep the program recurses or how much it allocates: nesting is counted while parsing and
// refused before a deep value exists (copying or destroying one recurses once per level),
// text over the size cap is refused unread, and every problem nlohmann reports (syntax,
// invalid UTF-8, a number out of a double's range) comes back with its JSON path and its
// line and column.
class CheckedJson {
public:
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr JsonLimits kStoredDocument{std::size_t{4} << 20, kMaxDepth};
    static constexpr JsonLimits kAuthoredFile{std::size_t{16} << 20, kMaxDepth};

    // False with the issue when the text is too large, too deep or not JSON; out is then
    // left as it was.
    static bool Parse(std::string_view text, const JsonLimits& limits, Json& out, JsonIssue& issue);
    // Reads and parses a regular file; AssetError naming file, path and problem otherwise.
    static Json ReadFile(const std::filesystem::path& file, const JsonLimits& limits = kAuthoredFile);
};

}  // namespace engine
