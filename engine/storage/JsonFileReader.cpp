#include "engine/storage/JsonFileReader.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

JsonFileReader::JsonFileReader(const std::filesystem::path& file) : m_file(file.string()) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) throw AssetError(m_file, "", "file not found");
    if (std::filesystem::is_directory(file, error)) throw AssetError(m_file, "", "is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(m_file, "", "cannot be opened for reading");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw AssetError(m_file, "", "read error");
    JsonIssue issue;
    if (!JsonRecord::Parse(text, m_root, issue)) throw AssetError(m_file, "", issue.problem);
}

}  // namespace engine
