/*
 * Turns a recording into text, one item a line, and back. Write() puts down the header lines and
 * then merges events and checkpoints by frame; Parser takes the same lines in one forward pass
 * through LineReader. The order of the header lines is therefore fixed on both sides and must be
 * changed in both together. Problems in the text surface as a ReplayError that carries a line
 * number. Load() and Save() add the file access, and Save() writes to a neighbouring file before
 * it replaces the real one.
 */
#include "replay/ReplayFile.h"

#include "engine/core/EnumNames.h"
#include "engine/storage/AssetError.h"
#include "engine/storage/TextFile.h"
#include "replay/ReplayError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>

namespace Corvane::Brasswing {
namespace {

using Kind = engine::InputEvent::Kind;

// JSON escapes line breaks inside the text, so the result stays on one line, as the format needs.
// Characters outside ASCII are kept as UTF-8.
std::string Quoted(const std::string& text) {
    // Replacing invalid UTF-8 keeps a stray byte from making the file unwritable.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The file's lines, numbered from 1, read one at a time.
class LineReader {
public:
    // Only a view is kept: the text must outlive the reader and the lines it returns.
    explicit LineReader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_position >= m_text.size(); }
    int number() const { return m_number; }

    // The first word of the next line, without taking it ("" at the end of the file).
    std::string_view PeekWord() const {
        // Stopping at line breaks as well as spaces lets a line of a single word be recognised.
        if (AtEnd()) return {};
        const std::string_view rest = m_text.substr(m_position);
        return rest.substr(0, rest.find_first_of(" \r\n"));
    }

    // The next line without its line break; throws when the file ends first.
    std::string_view Next(std::string_view expected) {
        if (AtEnd())
            throw ReplayError(m_number + 1, fmt::format("the file ends before {} (is it cut short?)", expected));
        const std::size_t stop = m_text.find('\n', m_position);
        std::string_view line =
            m_text.substr(m_position, stop == std::string_view::npos ? m_text.size() - m_position : stop - m_position);
        // A line break at the very end leaves the position at the text's size, so AtEnd() holds
        // and no empty last line appears.
        m_position = stop == std::string_view::npos ? m_text.size() : stop + 1;
        ++m_number;
        // Accepts files whose lines end in a carriage return and a line feed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
    int m_number = 0;
};

// "word rest": the first word and what follows its single space.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view line) {
    // Only the first space splits. "12 press 270 480.5" gives "12" and "press 270 480.5", which
    // ReadItem() and Point() split further.
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// Succeeds only when the whole text is one number that fits the type. "12x", "+5", a leading space
// and an overflowing value are refused, and so is "-1" for an unsigned type.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    if (text.empty()) return false;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size();
}

// Reads one replay from front to back into m_file. Parse() moves m_file out at the end, so a
// Parser is good for a single call.
class Parser {
public:
    explicit Parser(std::string_view text) : m_lines(text) {}

    ReplayFile Parse() {
        if (m_lines.AtEnd()) throw ReplayError(0, "the file is empty");
        ReadMagic();
        m_file.gameVersion = Header("game");
        if (m_file.gameVersion.empty()) Fail("the game version is empty");
        m_file.assetsFingerprint = Header("assets");
        if (!IsHash(m_file.assetsFingerprint)) Fail("the assets' fingerprint must be 16 hexadecimal digits");
        m_file.seed = HeaderNumber<std::uint64_t>("seed", 0, std::numeric_limits<std::uint64_t>::max());
        m_file.scene = Header("scene");
        if (m_file.scene != "level" && m_file.scene != "start") Fail("the scene must be level or start");
        m_file.level = HeaderNumber<int>("level", 0, INT_MAX);
        m_file.sandbox = HeaderFlag("sandbox");
        m_file.autoplay = HeaderFlag("autoplay");
        // Recordings made before campaigns were recorded have no such line.
        if (m_lines.PeekWord() == "campaign") m_file.campaign = HeaderFlag("campaign");
        m_file.firstTime = HeaderFlag("first-time");
        m_file.saveDocument = Text(Header("save"), "the save document");
        ReadClock();
        // Has to be known before the body, because ReadBody() checks each item's frame against it.
        m_file.frames = HeaderNumber<int>("frames", 0, ReplayFile::kMaxFrames);
        ReadBody();
        return std::move(m_file);
    }

private:
    // Blames the line last taken, so a check must run before the next line is read.
    [[noreturn]] void Fail(const std::string& problem) const { throw ReplayError(m_lines.number(), problem); }

    void ReadMagic() {
        const auto [magic, version] = SplitWord(m_lines.Next("its first line"));
        if (magic != ReplayFile::kMagic) Fail("not a Brasswing replay (it should start with 'brasswing-replay')");
        int number = 0;
        if (!ParseNumber(version, number)) Fail("the replay format version is not a number");
        if (number != ReplayFile::kFormatVersion)
            Fail(fmt::format("replay format {} is not known to this game, which reads format {}", number,
                             ReplayFile::kFormatVersion));
    }

    // Takes the next line whatever it holds and fails if its first word is not the name, so a
    // missing, repeated or misplaced header line is an error. A line without a value gives an
    // empty string, left to the caller to judge.
    std::string Header(std::string_view name) {
        const auto [word, rest] = SplitWord(m_lines.Next(fmt::format("its '{}' line", name)));
        if (word != name) Fail(fmt::format("expected the '{}' line, found '{}'", name, word));
        return std::string(rest);
    }

    // Both bounds are allowed values: "frames 2592000" is accepted, "frames 2592001" is not.
    template <typename Number>
    Number HeaderNumber(std::string_view name, Number min, Number max) {
        const std::string text = Header(name);
        Number value{};
        if (!ParseNumber(text, value) || value < min || value > max)
            Fail(fmt::format("'{}' takes a whole number from {} to {} (got '{}')", name, min, max, text));
        return value;
    }

    // A day either side of UTC covers every time zone.
    void ReadClock() {
        const std::string text = Header("clock");
        const auto [start, offset] = SplitWord(text);
        constexpr int kDay = 24 * 60 * 60;
        if (!ParseNumber(start, m_file.clockStartMs) || m_file.clockStartMs < 0 ||
            !ParseNumber(offset, m_file.utcOffsetSeconds) || m_file.utcOffsetSeconds < -kDay ||
            m_file.utcOffsetSeconds > kDay)
            Fail(
                fmt::format("'clock' takes the UTC milliseconds the run began at and the offset from UTC in "
                            "seconds (got '{}')",
                            text));
    }

    bool HeaderFlag(std::string_view name) {
        const std::string text = Header(name);
        if (text != "0" && text != "1") Fail(fmt::format("'{}' is 0 or 1 (got '{}')", name, text));
        return text == "1";
    }

    std::string Text(std::string_view quoted, std::string_view what) const {
        // With exceptions off, malformed JSON gives a discarded value, which is not a string
        // either, so both mistakes end in the same error with its line number.
        const nlohmann::json value = nlohmann::json::parse(quoted, nullptr, false);
        if (!value.is_string()) Fail(fmt::format("{} is not a quoted text", what));
        return value.get<std::string>();
    }

    // Capital letters are refused, in line with the lower-case digits that Write() and
    // AssetsFingerprint produce.
    static bool IsHash(std::string_view text) {
        return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
    }

    void ReadBody() {
        // Starts at the lowest valid frame. Equal frames may follow each other, as one frame can
        // hold several events and a hash: 30 after 30 passes, 29 after 30 fails.
        int lastFrame = 1;
        while (true) {
            const std::string_view line = m_lines.Next("its 'end' line");
            if (line == "end") break;
            const auto [frameText, item] = SplitWord(line);
            int frame = 0;
            if (!ParseNumber(frameText, frame) || frame < 1)
                Fail(fmt::format("an item starts with its frame, a whole number from 1 (got '{}')", frameText));
            if (frame > m_file.frames)
                Fail(fmt::format("frame {} comes after the last frame, {}", frame, m_file.frames));
            if (frame < lastFrame) Fail(fmt::format("frame {} comes after frame {}: out of order", frame, lastFrame));
            lastFrame = frame;
            ReadItem(frame, item);
        }
        if (!m_lines.AtEnd()) {
            // Takes the extra line so that Fail() reports its number and not that of the 'end'
            // line.
            m_lines.Next("");
            Fail("nothing may follow the 'end' line");
        }
    }

    void ReadItem(int frame, std::string_view item) {
        const auto [kind, rest] = SplitWord(item);
        if (kind == "hash") {
            if (!IsHash(rest)) Fail("a hash is 16 hexadecimal digits");
            std::uint64_t hash = 0;
            // The result needs no check: IsHash() has made sure of 16 hexadecimal digits, which
            // exactly fit 64 bits.
            std::from_chars(rest.data(), rest.data() + rest.size(), hash, 16);
            m_file.checkpoints.push_back({frame, hash});
            return;
        }
        engine::InputEvent input;
        // The kind's name comes from the same enum table that WriteEvent() uses, so renaming a
        // kind there changes the file format.
        if (!engine::EnumFromName(kind, input.kind)) Fail(fmt::format("unknown event kind '{}'", kind));
        switch (input.kind) {
            case Kind::PointerDown:
            case Kind::PointerMove:
            case Kind::PointerUp:
                input.point = Point(rest);
                break;
            case Kind::KeyDown:
            case Kind::KeyUp:
                if (!engine::EnumFromName(rest, input.key)) Fail(fmt::format("unknown key '{}'", rest));
                break;
            case Kind::Text:
                input.text = Text(rest, "the typed text");
                break;
            case Kind::ReleaseAll:
                if (!rest.empty()) Fail("focuslost takes nothing after it");
                break;
        }
        m_file.events.push_back({frame, std::move(input)});
    }

    engine::Vector2 Point(std::string_view text) const {
        const auto [xText, yText] = SplitWord(text);
        float x = 0.0f;
        float y = 0.0f;
        // The finite test is needed because from_chars also reads "inf" and "nan" as numbers.
        if (!ParseNumber(xText, x) || !ParseNumber(yText, y) || !std::isfinite(x) || !std::isfinite(y))
            Fail(fmt::format("a pointer event takes two finite numbers, x and y (got '{}')", text));
        return {x, y};
    }

    LineReader m_lines;
    ReplayFile m_file;
};

// Writes one line in the form ReadItem() takes. Coordinates get the shortest decimal form that
// reads back as the same float, so a replayed pointer lands exactly where it was recorded.
// ReleaseAll has nothing after its kind and falls through to the last return.
std::string WriteEvent(const ReplayFile::Event& event) {
    const engine::InputEvent& input = event.input;
    const std::string_view kind = engine::EnumName(input.kind);
    switch (input.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            return fmt::format("{} {} {} {}\n", event.frame, kind, input.point.x, input.point.y);
        case Kind::KeyDown:
        case Kind::KeyUp:
            return fmt::format("{} {} {}\n", event.frame, kind, engine::EnumName(input.key));
        case Kind::Text:
            return fmt::format("{} {} {}\n", event.frame, kind, Quoted(input.text));
        case Kind::ReleaseAll:
            break;
    }
    return fmt::format("{} {}\n", event.frame, kind);
}

}  // namespace

std::string ReplayFile::Write() const {
    std::string text = fmt::format("{} {}\n", kMagic, kFormatVersion);
    text += fmt::format("game {}\nassets {}\nseed {}\nscene {}\nlevel {}\n", gameVersion, assetsFingerprint, seed,
                        scene, level);
    text += fmt::format("sandbox {:d}\nautoplay {:d}\n", sandbox, autoplay);
    // Only a campaign run has the line, so every other recording reads as before.
    if (campaign) text += "campaign 1\n";
    text += fmt::format("first-time {:d}\n", firstTime);
    text +=
        fmt::format("save {}\nclock {} {}\nframes {}\n", Quoted(saveDocument), clockStartMs, utcOffsetSeconds, frames);
    // Events and hashes of one frame: the events first, as the hash is taken at its end.
    std::size_t nextCheckpoint = 0;
    const auto writeCheckpointsBefore = [&](int frame) {
        // The strict comparison holds back a hash until an event of a later frame comes. With a
        // hash at 30 and events at 30 and 40, the event at 30 is written first, then the hash,
        // then the event at 40. Both lists must already be in frame order.
        for (; nextCheckpoint < checkpoints.size() && checkpoints[nextCheckpoint].frame < frame; ++nextCheckpoint) {
            const Checkpoint& checkpoint = checkpoints[nextCheckpoint];
            text += fmt::format("{} hash {:016x}\n", checkpoint.frame, checkpoint.hash);
        }
    };
    for (const Event& event : events) {
        writeCheckpointsBefore(event.frame);
        text += WriteEvent(event);
    }
    // Writes the hashes left after the last event, or the whole list when there are no events.
    writeCheckpointsBefore(INT_MAX);
    text += "end\n";
    return text;
}

ReplayFile ReplayFile::Parse(std::string_view text) { return Parser(text).Parse(); }

ReplayFile ReplayFile::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = engine::TextFile::Read(file, kMaxBytes);
    } catch (const engine::AssetError& error) {
        // Passed on as a ReplayError, so a caller handles an unreadable file like a malformed one.
        throw ReplayError(0, error.Problem());
    }
    return Parse(text);
}

void ReplayFile::Save(const std::filesystem::path& file) const {
    const std::string text = Write();
    std::filesystem::path partial = file;
    // Appends to the name itself, so "run.txt" becomes "run.txt.partial" in the same folder and
    // the rename stays within one directory.
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the test because buffered bytes may be written only now, and a failure
        // here must count too.
        out.close();
        if (!out) {
            std::error_code ignored;
            // The error_code overload does not throw, so a failed clean-up cannot take the place
            // of the error reported below.
            std::filesystem::remove(partial, ignored);
            throw std::runtime_error("cannot write the replay to " + file.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw std::runtime_error("cannot write the replay to " + file.string());
    }
}

// The version is compared first, so if both differ the version is the one reported. kGameLine and
// kAssetsLine must follow the header lines if those ever move.
void ReplayFile::CheckMadeBy(std::string_view version, std::string_view fingerprint) const {
    if (gameVersion != version)
        throw ReplayError(kGameLine,
                          fmt::format("recorded by game version {}; this is version {}", gameVersion, version));
    if (assetsFingerprint != fingerprint)
        throw ReplayError(kAssetsLine, fmt::format("recorded with other assets (fingerprint {}; these assets are {})",
                                                   assetsFingerprint, fingerprint));
}

}  // namespace Corvane::Brasswing
