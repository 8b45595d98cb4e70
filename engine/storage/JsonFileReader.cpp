/*
 * Parses the file while constructing, so a failure throws and no reader exists.
 */
#include "engine/storage/JsonFileReader.h"

#include "engine/storage/CheckedJson.h"

namespace engine {

JsonFileReader::JsonFileReader(const std::filesystem::path& file)
    : m_file(file.string()), m_root(CheckedJson::ReadFile(file, CheckedJson::kAuthoredFile)) {}

}  // namespace engine
