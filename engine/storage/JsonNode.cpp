/*
 * Walks a parsed JSON tree and reports mismatches as AssetError with the file and the path
 * reached. Each indexing step gives a new node that points into the same tree and carries a longer
 * path. The typed readers let a codec collect issues in a context, then ThrowFirst raises the
 * first of them under this node's path.
 */
#include "engine/storage/JsonNode.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

// to_chars writes no terminating zero, so the end pointer it returns sets the length.
std::string FloatText(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

}  // namespace

// Only addresses of the value and file name are kept, so both must outlive the node and those
// derived from it.
JsonNode::JsonNode(const Json& value, const std::string& file, std::string path)
    : m_value(&value), m_file(&file), m_path(std::move(path)) {}

// False for a non-object too, where operator[] would throw; a member set to null counts as
// present.
bool JsonNode::Has(std::string_view member) const {
    return m_value->is_object() && m_value->find(member) != m_value->end();
}

JsonNode JsonNode::operator[](std::string_view member) const {
    if (!m_value->is_object()) Fail("expected object, got " + std::string(JsonTypeName(*m_value)));
    const std::string path = m_path.empty() ? std::string(member) : m_path + "." + std::string(member);
    const auto found = m_value->find(member);
    // Thrown directly because Fail would name the parent: a missing "level" in "guns[3]" is
    // reported at "guns[3].level".
    if (found == m_value->end()) throw AssetError(*m_file, path, "missing field");
    return JsonNode(*found, *m_file, path);
}

JsonNode JsonNode::operator[](std::size_t index) const {
    // Size() throws first when the value is not an array.
    if (index >= Size())
        Fail("index " + std::to_string(index) + " out of range (" + std::to_string(Size()) + " elements)");
    return JsonNode((*m_value)[index], *m_file, m_path + "[" + std::to_string(index) + "]");
}

std::size_t JsonNode::Size() const {
    if (!m_value->is_array()) Fail("expected array, got " + std::string(JsonTypeName(*m_value)));
    return m_value->size();
}

std::vector<JsonNode> JsonNode::Items() const {
    std::vector<JsonNode> items;
    const std::size_t count = Size();
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) items.push_back((*this)[i]);
    return items;
}

bool JsonNode::AsBool() const {
    bool value = false;
    JsonReadContext context;
    JsonCodec<bool>::Read(*m_value, value, context);
    ThrowFirst(context.Issues());
    return value;
}

std::string JsonNode::AsString() const {
    std::string value;
    JsonReadContext context;
    JsonCodec<std::string>::Read(*m_value, value, context);
    ThrowFirst(context.Issues());
    return value;
}

std::string JsonNode::AsNonEmptyString() const {
    std::string text = AsString();
    Check(!text.empty(), "must not be empty");
    return text;
}

void JsonNode::RequireKnownMembers(std::initializer_list<std::string_view> known) const {
    Check(m_value->is_object(), "expected object, got " + std::string(JsonTypeName(*m_value)));
    for (const auto& item : m_value->items()) {
        // Stepping into the member puts its own name in the reported path.
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) (*this)[item.key()].Fail("unknown field");
    }
}

int JsonNode::AsInt(int min, int max) const {
    std::int64_t value = 0;
    JsonReadContext context;
    ReadJsonInteger(*m_value, min, max, value, context);
    ThrowFirst(context.Issues());
    return static_cast<int>(value);
}

float JsonNode::AsFloat(float min, float max) const {
    float value = 0;
    JsonReadContext context;
    JsonCodec<float>::Read(*m_value, value, context);
    ThrowFirst(context.Issues());
    // Both bounds are allowed; the message dumps the JSON value, not the float read from it.
    if (value < min || value > max)
        Fail("value " + m_value->dump() + " out of range [" + FloatText(min) + ", " + FloatText(max) + "]");
    return value;
}

void JsonNode::Check(bool condition, std::string_view problem) const {
    if (!condition) Fail(problem);
}

void JsonNode::Fail(std::string_view problem) const { throw AssetError(*m_file, m_path, std::string(problem)); }

// Three issues give the first one's problem plus " (and 2 more problems)".
void JsonNode::ThrowFirst(const std::vector<JsonIssue>& issues) const {
    if (issues.empty()) return;
    std::string problem = issues.front().problem;
    if (issues.size() > 1) problem += " (and " + std::to_string(issues.size() - 1) + " more problems)";
    throw AssetError(*m_file, Join(issues.front().path), problem);
}

// An index attaches without a dot: "guns" and "[3]" give "guns[3]", while "guns[3]" and "level"
// give "guns[3].level".
std::string JsonNode::Join(const std::string& inner) const {
    if (inner.empty()) return m_path;
    if (m_path.empty()) return inner;
    return inner.front() == '[' ? m_path + inner : m_path + "." + inner;
}

}  // namespace engine
