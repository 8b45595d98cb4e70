/*
 * Reads JSON values into C++ scalars and collects mismatches as issues instead of throwing them.
 * One JsonReadContext travels through the nested codec reads: Scope objects lengthen and shorten
 * its single path string, and Report pairs that path with a problem. Each scalar reader assigns
 * its target only after the value has passed its checks, so a refused value leaves the old one in
 * place. Integers and enumerations share ReadJsonInteger, while floats have a matching pair of
 * writer and reader.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/storage/CheckedJson.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

// The order of the result matters, because JsonCodec pairs names with the tied members by index.
// For "a, b,c" the pieces are [0,1), [2,4) and [5,6); start then becomes 7, past the size of 6,
// and the loop ends. An empty list or a trailing comma yields an empty piece, which is dropped.
std::vector<std::string> SplitMemberNames(std::string_view list) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view name = list.substr(start, end - start);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
        if (!name.empty()) names.emplace_back(name);
        start = end + 1;
    }
    return names;
}

std::string JsonIssue::Text() const { return (path.empty() ? std::string("(root)") : path) + ": " + problem; }

// The path is copied into the issue, so it stays correct after the enclosing scopes have shortened
// theirs.
void JsonReadContext::Report(std::string problem) { m_issues.push_back({m_path, std::move(problem)}); }

void JsonReadContext::ReportMember(std::string_view member, std::string problem) {
    Scope scope(*this, member);
    Report(std::move(problem));
}

// The old length is saved before anything is appended. Scopes must end in reverse order of
// creation, or a destructor would cut the path at the wrong place.
JsonReadContext::Scope::Scope(JsonReadContext& context, std::string_view member)
    : m_context(context), m_length(context.m_path.size()) {
    if (!m_context.m_path.empty()) m_context.m_path += '.';
    m_context.m_path += member;
}

JsonReadContext::Scope::Scope(JsonReadContext& context, std::size_t index)
    : m_context(context), m_length(context.m_path.size()) {
    m_context.m_path += '[';
    m_context.m_path += std::to_string(index);
    m_context.m_path += ']';
}

// Cutting back to the saved length undoes one step: "gunStats[3].level" returns to its first 11
// characters, "gunStats[3]".
JsonReadContext::Scope::~Scope() { m_context.m_path.resize(m_length); }

std::string_view JsonTypeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "object";
        case Json::value_t::array:
            return "array";
        case Json::value_t::string:
            return "string";
        case Json::value_t::boolean:
            return "boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "integer";
        case Json::value_t::number_float:
            return "number";
        case Json::value_t::binary:
            return "binary";
        case Json::value_t::discarded:
            return "discarded";
    }
    return "unknown";
}

// A null written here does not read back as a float: JsonCodec<float>::Read reports it and leaves
// the member alone.
Json JsonFloatValue(float value) {
    // JSON has no NaN or infinity; null is what a reader can recognise as "no number".
    if (!std::isfinite(value)) return nullptr;
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    const auto parsed = std::from_chars(buffer, written.ptr, shortest);
    // Going decimal -> double -> float rounds twice; keep the shortest form only when it
    // provably comes back as the same float, otherwise the exact double of the float.
    if (parsed.ec == std::errc() && static_cast<float>(shortest) == value) return shortest;
    return static_cast<double>(value);
}

void JsonCodec<bool>::Read(const Json& in, bool& value, JsonReadContext& context) {
    if (in.is_boolean())
        value = in.get<bool>();
    else
        context.Report("expected boolean, got " + std::string(JsonTypeName(in)));
}

void JsonCodec<std::string>::Read(const Json& in, std::string& value, JsonReadContext& context) {
    if (in.is_string())
        value = in.get<std::string>();
    else
        context.Report("expected string, got " + std::string(JsonTypeName(in)));
}

void JsonCodec<float>::Read(const Json& in, float& value, JsonReadContext& context) {
    if (!in.is_number()) {
        context.Report("expected number, got " + std::string(JsonTypeName(in)));
        return;
    }
    const double read = in.get<double>();
    // Halfway between FLT_MAX and the next power of two is where rounding gives infinity.
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    // The limit itself is refused too, since a tie rounds to even and so up to infinity. Values
    // between FLT_MAX and the limit still round down to FLT_MAX.
    if (std::fabs(read) >= limit) {
        context.Report("value " + Json(read).dump() + " out of range for a float");
        return;
    }
    value = static_cast<float>(read);
}

void JsonCodec<double>::Read(const Json& in, double& value, JsonReadContext& context) {
    if (in.is_number())
        value = in.get<double>();
    else
        context.Report("expected number, got " + std::string(JsonTypeName(in)));
}

// On failure out may already hold the refused number, so callers read into a temporary and copy it
// only on true.
bool ReadJsonInteger(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out, JsonReadContext& context) {
    auto outOfRange = [&](const std::string& text) {
        context.Report("value " + text + " out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
        return false;
    };
    // Unsigned comes first because is_number_integer() is also true for unsigned values. Comparing
    // before the cast stops 18446744073709551615 from turning into -1 and passing as an int.
    if (in.is_number_unsigned()) {
        const std::uint64_t read = in.get<std::uint64_t>();
        if (read > static_cast<std::uint64_t>(max)) return outOfRange(std::to_string(read));
        out = static_cast<std::int64_t>(read);
    } else if (in.is_number_integer()) {
        out = in.get<std::int64_t>();
    } else if (in.is_number_float()) {
        // "3.0" is an integer written by a tool that knows only doubles; 2.5 is not.
        const double read = in.get<double>();
        if (std::trunc(read) != read) {
            context.Report("expected integer, got number " + in.dump());
            return false;
        }
        if (read < static_cast<double>(min) || read > static_cast<double>(max)) return outOfRange(in.dump());
        out = static_cast<std::int64_t>(read);
    } else {
        context.Report("expected integer, got " + std::string(JsonTypeName(in)));
        return false;
    }
    // Catches what the signed branch lets through, such as -1 for a range of [0, 255].
    if (out < min || out > max) return outOfRange(std::to_string(out));
    return true;
}

// Compares the bare member name, not its path, so an optional name is optional in nested records
// as well.
bool IsOptionalMember(const JsonReadOptions& options, std::string_view name) {
    for (const std::string& optional : options.optionalMembers)
        if (optional == name) return true;
    return false;
}

std::string JsonRecord::Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool JsonRecord::Parse(std::string_view text, Json& out, JsonIssue& issue) {
    return CheckedJson::Parse(text, CheckedJson::kStoredDocument, out, issue);
}

}  // namespace engine
