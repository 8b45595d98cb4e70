#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Objects keep their members in insertion order, so a record is written in the order it
// declares its members.
using Json = nlohmann::ordered_json;

// Lists a record's serialized members once, inside the class body:
//   struct QuestUserData { int amount = 0; bool isClaimed = false;
//                          ENGINE_JSON_RECORD(amount, isClaimed) };
// A derived record lists the base members first, then its own.
#define ENGINE_JSON_RECORD(...)                                                                 \
    auto JsonMembers() { return std::tie(__VA_ARGS__); }                                        \
    auto JsonMembers() const { return std::tie(__VA_ARGS__); }                                  \
    static const std::vector<std::string>& JsonMemberNames() {                                  \
        static const std::vector<std::string> names = ::engine::SplitMemberNames(#__VA_ARGS__); \
        return names;                                                                           \
    }

// Splits "a, b,c" into {"a", "b", "c"}.
std::vector<std::string> SplitMemberNames(std::string_view list);

template <typename T>
concept JsonRecordType = requires(T& record) {
    record.JsonMembers();
    T::JsonMemberNames();
};

// One problem found while reading: where it is ("gunStats[3].level") and what it is.
struct JsonIssue {
    std::string path;
    std::string problem;

    // "gunStats[3].level: expected integer, got string"; "(root): ..." for the top value.
    std::string Text() const;
};

struct JsonReadOptions {
    // Authored files: a declared member that is absent is an issue ("missing field"),
    // unless its name is in optionalMembers. Save documents leave absent members alone.
    bool requireAllMembers = false;
    std::vector<std::string> optionalMembers;
    // Authored files: a member the record does not declare is an issue (catches typos).
    bool rejectUnknownMembers = false;
};

// Tracks the path being read and collects the issues found on it.
class JsonReadContext {
public:
    explicit JsonReadContext(JsonReadOptions options = {}) : m_options(std::move(options)) {}

    const JsonReadOptions& Options() const { return m_options; }
    void Report(std::string problem);
    void ReportMember(std::string_view member, std::string problem);
    const std::vector<JsonIssue>& Issues() const { return m_issues; }
    std::vector<JsonIssue> TakeIssues() { return std::move(m_issues); }

    // Extends the current path for as long as it lives.
    class Scope {
    public:
        Scope(JsonReadContext& context, std::string_view member);
        Scope(JsonReadContext& context, std::size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& m_context;
        std::size_t m_length;
    };

private:
    JsonReadOptions m_options;
    std::string m_path;
    std::vector<JsonIssue> m_issues;
};

// "string", "integer", "number", "boolean", "null", "array", "object".
std::string_view JsonTypeName(const Json& value);

// A float as the shortest decimal that reads back as the same float (0.3f is written as
// 0.3, not as the double 0.30000001192092896).
Json JsonFloatValue(float value);

// How one C++ type is written and read. Read reports a mismatch to the context and leaves
// the value as it was. Specialise it for types of your own (a picture written by name).
template <typename T>
struct JsonCodec;

template <>
struct JsonCodec<bool> {
    static void Write(Json& out, bool value) { out = value; }
    static void Read(const Json& in, bool& value, JsonReadContext& context);
};

template <>
struct JsonCodec<std::string> {
    static void Write(Json& out, const std::string& value) { out = value; }
    static void Read(const Json& in, std::string& value, JsonReadContext& context);
};

template <>
struct JsonCodec<float> {
    static void Write(Json& out, float value) { out = JsonFloatValue(value); }
    static void Read(const Json& in, float& value, JsonReadContext& context);
};

template <>
struct JsonCodec<double> {
    static void Write(Json& out, double value) { out = value; }
    static void Read(const Json& in, double& value, JsonReadContext& context);
};

// Reads an integer that must lie in [min, max]; false (and an issue) otherwise.
bool ReadJsonInteger(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& out, JsonReadContext& context);

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonCodec<T> {
    static void Write(Json& out, T value) { out = value; }
    static void Read(const Json& in, T& value, JsonReadContext& context) {
        static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>,
                      "64-bit unsigned members are not supported");
        std::int64_t read = 0;
        if (ReadJsonInteger(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), read, context))
            value = static_cast<T>(read);
    }
};

// Enumerations are stored as their integer; with a name table the value must be one of it.
template <typename T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(Json& out, T value) { out = static_cast<std::int64_t>(value); }
    static void Read(const Json& in, T& value, JsonReadContext& context) {
        std::int64_t min = std::numeric_limits<Underlying>::min();
        std::int64_t max = std::numeric_limits<Underlying>::max();
        if constexpr (HasEnumNames<T>::value) {
            min = 0;
            max = static_cast<std::int64_t>(EnumNames<T>::names.size()) - 1;
        }
        std::int64_t read = 0;
        if (ReadJsonInteger(in, min, max, read, context)) value = static_cast<T>(read);
    }
};

// A list is replaced as a whole. An element that cannot be read is reported and kept at
// its default, so the other elements keep their indices (ids are indices).
template <typename T>
struct JsonCodec<std::vector<T>> {
    static void Write(Json& out, const std::vector<T>& values) {
        out = Json::array();
        for (const T& element : values) {
            Json item;
            JsonCodec<T>::Write(item, element);
            out.push_back(std::move(item));
        }
    }
    static void Read(const Json& in, std::vector<T>& values, JsonReadContext& context) {
        if (!in.is_array()) {
            context.Report("expected array, got " + std::string(JsonTypeName(in)));
            return;
        }
        std::vector<T> read(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            JsonReadContext::Scope scope(context, i);
            JsonCodec<T>::Read(in[i], read[i], context);
        }
        values = std::move(read);
    }
};

// Event members carry listeners wired in code, never player data: written as an empty
// list, ignored on reading.
template <typename... Args>
struct JsonCodec<Event<Args...>> {
    static void Write(Json& out, const Event<Args...>&) { out = Json::array(); }
    static void Read(const Json&, Event<Args...>&, JsonReadContext&) {}
};

bool IsOptionalMember(const JsonReadOptions& options, std::string_view name);

template <JsonRecordType T>
struct JsonCodec<T> {
    static void Write(Json& out, const T& record) {
        out = Json::object();
        const auto& names = T::JsonMemberNames();
        std::size_t index = 0;
        std::apply(
            [&](const auto&... members) {
                ((JsonCodec<std::decay_t<decltype(members)>>::Write(out[names[index++]], members)), ...);
            },
            record.JsonMembers());
    }

    // Overwrites the members present and leaves the others as they are.
    static void Read(const Json& in, T& record, JsonReadContext& context) {
        if (!in.is_object()) {
            context.Report("expected object, got " + std::string(JsonTypeName(in)));
            return;
        }
        const auto& names = T::JsonMemberNames();
        std::size_t index = 0;
        std::apply([&](auto&... members) { (ReadMember(in, names[index++], members, context), ...); },
                   record.JsonMembers());
        if (context.Options().rejectUnknownMembers) ReportUnknownMembers(in, names, context);
    }

private:
    template <typename M>
    static void ReadMember(const Json& in, const std::string& name, M& member, JsonReadContext& context) {
        const auto found = in.find(name);
        if (found == in.end()) {
            if (context.Options().requireAllMembers && !IsOptionalMember(context.Options(), name))
                context.ReportMember(name, "missing field");
            return;
        }
        JsonReadContext::Scope scope(context, name);
        JsonCodec<M>::Read(*found, member, context);
    }

    static void ReportUnknownMembers(const Json& in, const std::vector<std::string>& names, JsonReadContext& context) {
        for (const auto& item : in.items()) {
            bool known = false;
            for (const std::string& name : names) known = known || name == item.key();
            if (!known) context.ReportMember(item.key(), "unknown field");
        }
    }
};

// Writes records to JSON and reads them back, reporting instead of throwing.
class JsonRecord {
public:
    template <typename T>
    static Json ToJson(const T& record) {
        Json out;
        JsonCodec<T>::Write(out, record);
        return out;
    }

    // One compact object, no whitespace, members in declaration order.
    template <typename T>
    static std::string Write(const T& record) {
        return Dump(ToJson(record));
    }

    template <typename T>
    static std::vector<JsonIssue> FromJson(const Json& in, T& record, JsonReadOptions options = {}) {
        JsonReadContext context(std::move(options));
        JsonCodec<T>::Read(in, record, context);
        return context.TakeIssues();
    }

    // Parses the text and reads it into the record. Invalid JSON gives one issue with its
    // line and column and leaves the record untouched.
    template <typename T>
    static std::vector<JsonIssue> Read(std::string_view text, T& record, JsonReadOptions options = {}) {
        Json parsed;
        JsonIssue parseIssue;
        if (!Parse(text, parsed, parseIssue)) return {parseIssue};
        return FromJson(parsed, record, std::move(options));
    }

    // Compact text; invalid UTF-8 in strings is replaced rather than thrown.
    static std::string Dump(const Json& value);
    // False with the issue ("invalid JSON at line 2, column 5: ...") when the text is not JSON,
    // nests too deeply or is larger than a stored document may be (see CheckedJson).
    static bool Parse(std::string_view text, Json& out, JsonIssue& issue);
};

}  // namespace engine
