#pragma once

#include "engine/storage/JsonNode.h"

#include <filesystem>
#include <string>

namespace engine {

// Loads one authored JSON file through CheckedJson. A missing, unreadable, oversized or
// too deeply nested file and invalid JSON (with its path, line and column) throw
// AssetError naming the file; Root() then checks the content.
//   JsonFileReader reader(assets / "economy.json");
//   int coins = reader.Root()["startingCoin"].AsInt(0);
class JsonFileReader {
public:
    explicit JsonFileReader(const std::filesystem::path& file);
    JsonFileReader(const JsonFileReader&) = delete;
    JsonFileReader& operator=(const JsonFileReader&) = delete;

    const std::string& File() const { return m_file; }
    JsonNode Root() const { return JsonNode(m_root, m_file, ""); }

private:
    std::string m_file;
    Json m_root;
};

}  // namespace engine
