#include "engine/storage/CheckedJson.h"

#include "engine/storage/AssetError.h"
#include "engine/storage/TextFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

namespace {

using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// Builds the value through nlohmann's own builder while keeping the path to the current
// value and refusing to open a container past the depth limit. Parsing stops at the first
// problem, which is kept with the byte offset where it was found.
class LimitedBuilder {
public:
    LimitedBuilder(Json& out, std::size_t maxDepth) : m_builder(out, false), m_maxDepth(maxDepth) {}

    bool null() { return Value(m_builder.null()); }
    bool boolean(bool value) { return Value(m_builder.boolean(value)); }
    bool number_integer(Json::number_integer_t value) { return Value(m_builder.number_integer(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(m_builder.number_unsigned(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Value(m_builder.number_float(value, text));
    }
    bool string(Json::string_t& value) { return Value(m_builder.string(value)); }
    bool binary(Json::binary_t& value) { return Value(m_builder.binary(value)); }
    bool start_object(std::size_t length) { return Open(false) && m_builder.start_object(length); }
    bool key(Json::string_t& name) {
        m_frames.back().key = name;
        m_frames.back().hasKey = true;
        return m_builder.key(name);
    }
    bool end_object() { return Close(m_builder.end_object()); }
    bool start_array(std::size_t length) { return Open(true) && m_builder.start_array(length); }
    bool end_array() { return Close(m_builder.end_array()); }
    bool parse_error(std::size_t offset, const std::string&, const Json::exception& error) {
        m_offset = offset;
        m_problem = error.what();
        m_isSyntax = dynamic_cast<const Json::parse_error*>(&error) != nullptr;
        return false;
    }

    // Where the problem was found ("levels[2].waves"), and what it is; empty when none.
    std::string Path() const {
        std::string path;
        for (const Frame& frame : m_frames) {
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else if (frame.hasKey) {
                if (!path.empty()) path += '.';
                path += frame.key;
            }
        }
        return path;
    }
    const std::string& Problem() const { return m_problem; }
    std::size_t Offset() const { return m_offset; }
    bool DepthExceeded() const { return m_depthExceeded; }
    // A syntax error can come after the last value read, so the path would mislead; its
    // line and column say where it is.
    bool IsSyntaxError() const { return m_isSyntax; }

private:
    struct Frame {
        bool isArray = false;
        bool hasKey = false;
        std::size_t index = 0;
        std::string key;
    };

    bool Open(bool isArray) {
        if (m_frames.size() >= m_maxDepth) {
            m_problem = "nested deeper than " + std::to_string(m_maxDepth) + " levels";
            m_depthExceeded = true;
            return false;
        }
        m_frames.push_back({isArray, false, 0, {}});
        return true;
    }
    bool Close(bool accepted) {
        m_frames.pop_back();
        return Value(accepted);
    }
    // One value of the enclosing array is complete.
    bool Value(bool accepted) {
        if (!m_frames.empty() && m_frames.back().isArray) ++m_frames.back().index;
        return accepted;
    }

    DomBuilder m_builder;
    std::size_t m_maxDepth;
    std::vector<Frame> m_frames;
    std::string m_problem;
    std::size_t m_offset = 0;
    bool m_depthExceeded = false;
    bool m_isSyntax = false;
};

// "[json.exception.out_of_range.406] number overflow parsing '1e999'" -> the text after
// the id; nlohmann's parse errors also drop their "parse error at line L, column C: ".
std::string Describe(std::string what) {
    if (what.rfind("[json.exception.", 0) == 0) {
        const auto close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    if (what.rfind("parse error", 0) == 0) {
        const auto colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
    }
    return what;
}

std::string LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? offset : offset - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool CheckedJson::Parse(std::string_view text, const JsonLimits& limits, Json& out, JsonIssue& issue) {
    if (text.size() > limits.maxBytes) {
        issue = {"", "the text is " + std::to_string(text.size()) + " bytes, more than the " +
                         std::to_string(limits.maxBytes) + " allowed"};
        return false;
    }
    Json parsed;
    LimitedBuilder builder(parsed, limits.maxDepth);
    bool accepted = false;
    try {
        accepted = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& error) {
        builder.parse_error(text.size(), "", error);
    }
    if (accepted) {
        out = std::move(parsed);
        return true;
    }
    issue = {builder.IsSyntaxError() ? std::string() : builder.Path(), ""};
    if (builder.DepthExceeded()) {
        issue.problem = builder.Problem();
    } else {
        issue.problem = "invalid JSON at " + LineAndColumn(text, builder.Offset()) + ": " + Describe(builder.Problem());
    }
    return false;
}

Json CheckedJson::ReadFile(const std::filesystem::path& file, const JsonLimits& limits) {
    const std::string text = TextFile::Read(file, limits.maxBytes);
    Json parsed;
    JsonIssue issue;
    if (!Parse(text, limits, parsed, issue)) throw AssetError(file.string(), issue.path, issue.problem);
    return parsed;
}

}  // namespace engine
