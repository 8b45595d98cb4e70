#pragma once

#include "engine/storage/AssetError.h"
#include "engine/storage/JsonRecord.h"

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value inside an authored file, with its file name and JSON path, so that every check
// can name exactly what is wrong. Every failed check throws AssetError. A node points into
// the JsonFileReader that made it and must not outlive it.
class JsonNode {
public:
    JsonNode(const Json& value, const std::string& file, std::string path);

    const Json& Value() const { return *m_value; }
    const std::string& File() const { return *m_file; }
    // "levels[2].waves"; empty at the root.
    const std::string& Path() const { return m_path; }

    bool Has(std::string_view member) const;
    // The member; "missing field" when absent, "expected object" when this is no object.
    JsonNode operator[](std::string_view member) const;
    // The element; "expected array" or "index out of range" otherwise.
    JsonNode operator[](std::size_t index) const;
    // Number of elements of an array.
    std::size_t Size() const;
    std::vector<JsonNode> Items() const;

    bool AsBool() const;
    std::string AsString() const;
    // A string that must not be empty ("must not be empty").
    std::string AsNonEmptyString() const;
    int AsInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float AsFloat(float min = std::numeric_limits<float>::lowest(),
                  float max = std::numeric_limits<float>::max()) const;

    // Reads a record with every declared member required (except optionalMembers) and
    // unknown members refused; the first issue is thrown, with a count of the others.
    template <typename T>
    void ReadRecord(T& record, std::vector<std::string> optionalMembers = {}) const {
        JsonReadOptions options;
        options.requireAllMembers = true;
        options.rejectUnknownMembers = true;
        options.optionalMembers = std::move(optionalMembers);
        ThrowFirst(JsonRecord::FromJson(*m_value, record, std::move(options)));
    }

    // An object whose members are all among known ("unknown field" names the first other).
    void RequireKnownMembers(std::initializer_list<std::string_view> known) const;

    // Throws unless the condition holds: node.Check(max > min, "must be above min").
    void Check(bool condition, std::string_view problem) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void ThrowFirst(const std::vector<JsonIssue>& issues) const;
    std::string Join(const std::string& inner) const;

    const Json* m_value;
    const std::string* m_file;
    std::string m_path;
};

}  // namespace engine
